// The user-data half of the progress context: the store, unless a stand-in is installed.
#include "progress/ProgressContext.h"

#include "core/savedata/UserDataManager.h"

namespace odlet::progress_context {

namespace {

UserDataPort* g_port = nullptr;

} // namespace

void SetUserDataPort(UserDataPort* port) { g_port = port; }

GameCompletion& LoadedGameCompletion() {
    return g_port ? g_port->LoadedGameCompletion() : UserDataManager::GameCompletion();
}

int NbFilledDeckItem() { return g_port ? g_port->NbFilledDeckItem() : UserDataManager::NbFilledDeckItem(); }

int OwnedPackCount() { return g_port ? g_port->OwnedPackCount() : UserDataManager::OwnedPackCount(); }

void SaveGameCompletion() {
    if (g_port) {
        g_port->SaveGameCompletion();
        return;
    }
    // A refused or failed write has been logged and reported by the save system.
    UserDataManager::SaveGameCompletion();
}

void ResetDailyUnlimitedFlipTokenGiftCounter() {
    if (g_port) {
        g_port->ResetDailyUnlimitedFlipTokenGiftCounter();
        return;
    }
    UserDataManager::Dailies().SetUnlimitedFlipTokenGiftCounter(0);
}

void IncreaseCompletedObjectiveCounter() {
    if (g_port) {
        g_port->IncreaseCompletedObjectiveCounter();
        return;
    }
    UserDataManager::UserStatData().IncreaseCompletedObjectiveCounter();
}

} // namespace odlet::progress_context
