// Achievements facade, as the game calls it. Until the games service is wired
// this is a stand-in that records the counts the game reports.
#pragma once

#include <string>
#include <vector>

namespace odlet {

class AchievementsManager {
public:
    // The progress milestones the game reports; the facade decides which
    // achievements they unlock.
    static void CompleteAchievementOwnPatternPacks(int nb);
    static void CompleteAchievementCompletedObjective(int nb);
    static void CompleteAchievementReachedRank(int rank);

    // "OwnPatternPacks 3", "CompletedObjective 1"... since the last clear.
    static const std::vector<std::string>& RecordedCalls();
    static void ClearRecordedCalls();
};

} // namespace odlet
