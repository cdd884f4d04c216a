// Temporary: the user-data half of the progress context until the store lands.
#include "progress/ProgressContext.h"
#include "progress/ProgressContextTesting.h"

namespace odlet::progress_context {

TestingStore& Testing() {
    static TestingStore store;
    return store;
}

GameCompletion& LoadedGameCompletion() { return *Testing().Record; }
int NbFilledDeckItem() { return Testing().NbFilledDeckItem; }
int OwnedPackCount() { return Testing().OwnedPackCount ? Testing().OwnedPackCount() : 0; }
void SaveGameCompletion() { ++Testing().NbSaves; }
void ResetDailyUnlimitedFlipTokenGiftCounter() { ++Testing().NbDailyResets; }
void IncreaseCompletedObjectiveCounter() { ++Testing().NbCompletedObjectives; }

} // namespace odlet::progress_context
