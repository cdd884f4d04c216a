// The user-data half of the progress context: a stand-in when one is
// installed, else the store's port, else a record in memory.
#include "core/util/DebugHelper.h"
#include "engine/base/ProcessState.h"
#include "progress/GameCompletion.h"
#include "progress/ProgressContext.h"

namespace odlet::progress_context {

namespace {

UserDataPort* g_port = nullptr;
UserDataPort* g_storePort = nullptr;

// Without the store (a tool that links only the progress code), a fresh
// record in memory serves, and nothing is saved.
class InMemoryUserData final : public UserDataPort {
public:
    GameCompletion& LoadedGameCompletion() override {
        Warn();
        return _record;
    }
    int NbFilledDeckItem() override { return 0; }
    int OwnedPackCount() override { return static_cast<int>(_record.SavedOwnedPatternPackIds().size()); }
    void SaveGameCompletion() override { Warn(); }
    void ResetDailyUnlimitedFlipTokenGiftCounter() override {}
    void IncreaseCompletedObjectiveCounter() override {}

private:
    void Warn() {
        if (_warned) return;
        _warned = true;
        DebugHelper::LogError("(ProgressContext) No user-data store: the progress record is kept in memory only");
    }

    GameCompletion _record;
    bool _warned = false;
};

UserDataPort& Port() {
    if (g_port) return *g_port;
    if (g_storePort) return *g_storePort;
    static InMemoryUserData inMemory;
    return inMemory;
}

[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::progress_context", [] { g_port = nullptr; });

} // namespace

void SetUserDataPort(UserDataPort* port) { g_port = port; }

void SetStoreUserDataPort(UserDataPort* port) { g_storePort = port; }

GameCompletion& LoadedGameCompletion() { return Port().LoadedGameCompletion(); }

int NbFilledDeckItem() { return Port().NbFilledDeckItem(); }

int OwnedPackCount() { return Port().OwnedPackCount(); }

void SaveGameCompletion() { Port().SaveGameCompletion(); }

void ResetDailyUnlimitedFlipTokenGiftCounter() { Port().ResetDailyUnlimitedFlipTokenGiftCounter(); }

void IncreaseCompletedObjectiveCounter() { Port().IncreaseCompletedObjectiveCounter(); }

} // namespace odlet::progress_context
