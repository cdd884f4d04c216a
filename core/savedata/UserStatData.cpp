// Statistics and what they report.
#include "core/savedata/UserStatData.h"

#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"

namespace odlet {

void UserStatData::IncreaseCompletedObjectiveCounter() {
    // Raised before the reports, so both carry the new total: from 4, both get 5.
    ++CompletedObjectiveCounter;
    AchievementsManager::CompleteAchievementCompletedObjective(CompletedObjectiveCounter);
    AnalyticsManager::SetUserProperty("nb_completed_objectives", CompletedObjectiveCounter);
}

void UserStatData::UpdateLastKnownRank(int rank) {
    // A repeated rank reports nothing, and neither does rank 0 on a fresh record, which starts at
    // 0.
    if (rank == LastKnownRank) return;
    LastKnownRank = rank;
    AchievementsManager::CompleteAchievementReachedRank(rank);
}

} // namespace odlet
