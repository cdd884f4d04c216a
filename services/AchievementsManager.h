// Achievements facade, as the game calls it. Until the games service is wired
// this is a stand-in that records the counts the game reports.
#pragma once

#include "core/util/BoolEventArgs.h"
#include "engine/base/Event.h"

#include <string>
#include <vector>

namespace odlet {

class AchievementsManager {
public:
    // Life cycle, driven by start-up. Init starts the games-service sign-in,
    // whose outcome arrives on the main loop through OnAuthenticateEvent; the
    // stand-in has no games service, so its sign-in always fails.
    static void Init();
    static void Exit();
    static engine::Event<BoolEventArgs> OnAuthenticateEvent;
    // After a sign-in: unlock what the record already deserves.
    static void CheckForAlreadyCompletedAchievements();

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
