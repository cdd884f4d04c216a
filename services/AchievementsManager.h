// Achievements facade, as the game calls it, over the local games service
// (LocalGamesService: sign-in by a first-time prompt, unlocks in
// achievements.json in the data folder). The catalogue's ids and the record's
// progress come from the composition root. The facade also keeps the
// milestones the game reports, in order, for tests to read.
#pragma once

#include "core/util/BoolEventArgs.h"
#include "engine/base/Event.h"
#include "services/AchievementEnum.h"
#include "services/LocalGamesService.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace odlet {

// What the catch-up reads from the player's record.
struct AchievementProgress {
    int GlobalRank = 0;
    int NbOwnedPatternPacks = 0;
    int NbCompletedObjectives = 0;
};

class AchievementsManager {
public:
    static constexpr const char* GAMES_SERVICE_AUTH_PREFERENCE_KEY = "Games_Auth_Preference";

    // Wiring: the catalogue's id of an achievement for a store (nullopt: no
    // entry), every id it knows, the record's progress, and the first-time
    // sign-in prompt.
    static std::function<std::optional<std::string>(AchievementEnum, StoreWithAchievementEnum)> IdLookup;
    static std::function<std::set<std::string>()> KnownIds;
    static std::function<std::optional<AchievementProgress>()> ProgressSource;
    static std::function<void(std::function<void(bool)>)> SignInPrompt;
    // The service's achievements screen (the in-game list).
    static std::function<void()> ListDisplay;
    // Setting: every sign-in fails.
    static bool ForceSignInFailure;

    // Life cycle, driven by start-up. Init signs in unless the player said no
    // before; the outcome arrives on the main loop through OnAuthenticateEvent.
    static void Init();
    static void Exit();
    static void TryAuthenticate();
    static bool IsActivated();
    static engine::Event<BoolEventArgs> OnAuthenticateEvent;
    // After a sign-in: unlock what the record already deserves.
    static void CheckForAlreadyCompletedAchievements();

    static void CompleteAchievement(AchievementEnum achievement);
    static std::optional<std::string> GetAchievementID(AchievementEnum achievement);
    // The progress milestones the game reports; the facade decides which
    // achievements they unlock.
    static void CompleteAchievementOwnPatternPacks(int nb);
    static void CompleteAchievementCompletedObjective(int nb);
    static void CompleteAchievementReachedRank(int rank);

    // Opens the service's achievements screen.
    static void DisplayAchievementsList();
    // The ids unlocked in the local service, for its list.
    static std::vector<std::string> UnlockedIds();

    // "OwnPatternPacks 3", "CompletedObjective 1"... since the last clear.
    static const std::vector<std::string>& RecordedCalls();
    static void ClearRecordedCalls();
};

} // namespace odlet
