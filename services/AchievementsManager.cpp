// The recording stand-in of the achievements facade.
#include "services/AchievementsManager.h"

namespace odlet {

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

} // namespace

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
