// Temporary stand-in for the user-data store.
#pragma once
#include <functional>
namespace odlet { class GameCompletion; }
namespace odlet::progress_context {
// Groups settable values and counters that start at zero, reached through Testing(); Record starts
// null and OwnedPackCount empty.
struct TestingStore {
    GameCompletion* Record = nullptr;
    int NbFilledDeckItem = 1;
    std::function<int()> OwnedPackCount;
    int NbSaves = 0;
    int NbDailyResets = 0;
    int NbCompletedObjectives = 0;
};
TestingStore& Testing();
}
