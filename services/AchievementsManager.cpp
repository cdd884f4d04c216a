// The recording stand-in of the achievements facade.
#include "services/AchievementsManager.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/base/ProcessState.h"

namespace odlet {

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::AchievementsManager", [] { Calls().clear(); });

} // namespace

engine::Event<BoolEventArgs> AchievementsManager::OnAuthenticateEvent;

void AchievementsManager::Init() {
    engine::Log::Info("(AchievementsManager) Stand-in: no games service, the sign-in fails");
    engine::MainThreadDispatcher::Post([] { OnAuthenticateEvent.Raise(nullptr, BoolEventArgs(false)); });
}

void AchievementsManager::Exit() { engine::Log::Info("(AchievementsManager) Exit"); }

void AchievementsManager::CheckForAlreadyCompletedAchievements() {
    engine::Log::Info("(AchievementsManager) Stand-in: nothing to unlock without a games service");
}

void AchievementsManager::CompleteAchievementOwnPatternPacks(int nb) {
    Calls().push_back("OwnPatternPacks " + std::to_string(nb));
}

void AchievementsManager::CompleteAchievementCompletedObjective(int nb) {
    Calls().push_back("CompletedObjective " + std::to_string(nb));
}

void AchievementsManager::CompleteAchievementReachedRank(int rank) {
    Calls().push_back("ReachedRank " + std::to_string(rank));
}

const std::vector<std::string>& AchievementsManager::RecordedCalls() { return Calls(); }

void AchievementsManager::ClearRecordedCalls() { Calls().clear(); }

} // namespace odlet
