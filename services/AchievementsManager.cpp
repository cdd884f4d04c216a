// The achievements facade: sign-in, unlocks by catalogue id, thresholds and
// the catch-up.
#include "services/AchievementsManager.h"

#include "core/util/DebugHelper.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "services/AnalyticsManager.h"
#include "services/LocalServiceFiles.h"

#include <array>
#include <utility>

namespace odlet {

namespace {

// Turns sign-in answers and progress milestones into unlocks in the local games service. Init
// picks the store and may start a sign-in; the answer is posted to the main loop, where it sets
// the activation flag, is saved as a preference and is raised as an event. Milestone methods
// record their call, choose achievements and pass them to CompleteAchievement, which drops them
// while signed out. The catch-up replays the player's progress through those same methods, so it
// has to run after a successful sign-in. Everything shares one state object, besides the static
// wiring that must be set before Init.
struct State {
    bool IsActivated = false;
    std::optional<StoreWithAchievementEnum> Store;
    LocalGamesService Service;
    std::vector<std::string> Calls;
};

// Built on first use, so code that runs during static initialisation can reach it whatever the
// order of the source files.
State& S() {
    static State state;
    return state;
}

// Each threshold in order, stopping at the first the count does not reach.
template <size_t N>
void CompleteUpTo(int nb, const std::array<std::pair<int, AchievementEnum>, N>& thresholds) {
    // The table must be in ascending order because the first unreached threshold ends the walk.
    // With 3, 6, 9 and 12, a count of 7 completes 3 and 6 and returns at 9. Lower thresholds are
    // submitted again on each report, which gives an unlock missed while signed out another
    // chance.
    for (const auto& [threshold, achievement] : thresholds) {
        if (nb < threshold) return;
        AchievementsManager::CompleteAchievement(achievement);
    }
}

// The constant exists so that the registration runs during static initialisation; nothing reads
// it.
[[maybe_unused]] const bool kProcessReset =
    engine::ProcessState::RegisterReset(engine::ResetStageEnum::GameOwners, "odlet::AchievementsManager", [] {
        // Replaces the service, the store and the recorded calls together. The wiring below is
        // emptied too, so it has to be set again before the next Init.
        S() = State{};
        AchievementsManager::IdLookup = {};
        AchievementsManager::KnownIds = {};
        AchievementsManager::ProgressSource = {};
        AchievementsManager::SignInPrompt = {};
        AchievementsManager::ListDisplay = {};
        AchievementsManager::ForceSignInFailure = false;
        AchievementsManager::OnAuthenticateEvent.Clear();
    });

} // namespace

std::function<std::optional<std::string>(AchievementEnum, StoreWithAchievementEnum)> AchievementsManager::IdLookup;
std::function<std::set<std::string>()> AchievementsManager::KnownIds;
std::function<std::optional<AchievementProgress>()> AchievementsManager::ProgressSource;
std::function<void(std::function<void(bool)>)> AchievementsManager::SignInPrompt;
std::function<void()> AchievementsManager::ListDisplay;
bool AchievementsManager::ForceSignInFailure = false;
engine::Event<BoolEventArgs> AchievementsManager::OnAuthenticateEvent;

void AchievementsManager::Init() {
    S().IsActivated = false;
    // Set before any sign-in, since GetAchievementID finds no id without a store.
    S().Store = StoreWithAchievementEnum::Local;
    DebugHelper::Log("(AchievementsManager) Local games service: unlocks in " +
                         LocalServiceFiles::InDataFolder(LocalGamesService::FileName),
                     true);
    // The default of 1 makes a player with no stored answer go through sign-in. A stored 0 skips
    // it here, but a direct call to TryAuthenticate still tries.
    if (engine::PreferenceStore::GetInt(GAMES_SERVICE_AUTH_PREFERENCE_KEY, 1) == 1) TryAuthenticate();
}

// Copies the current wiring into the service on each attempt, so a change made to the static
// members counts from the next attempt on.
void AchievementsManager::TryAuthenticate() {
    LocalGamesService& service = S().Service;
    service.Path = LocalServiceFiles::InDataFolder(LocalGamesService::FileName);
    // Calling an empty std::function throws, hence the empty set when no source is wired.
    service.KnownIds = KnownIds ? KnownIds() : std::set<std::string>{};
    service.ForceSignInFailure = ForceSignInFailure;
    service.Prompt = SignInPrompt;
    service.SignIn([](bool signedIn) {
        // The answer is handled on the main loop, as a platform service's would be.
        engine::MainThreadDispatcher::Post([signedIn] {
            // Set before the event is raised, so a listener can run the catch-up at once without
            // CompleteAchievement turning it away.
            S().IsActivated = signedIn;
            engine::PreferenceStore::SetInt(GAMES_SERVICE_AUTH_PREFERENCE_KEY, signedIn ? 1 : 0);
            engine::PreferenceStore::Save();
            if (!signedIn) DebugHelper::LogWarning("(AchievementsManager) NOT Authenticated");
            OnAuthenticateEvent.Raise(nullptr, BoolEventArgs(signedIn));
        });
    });
}

void AchievementsManager::Exit() {
    // With no stored answer nothing is written, which keeps the default of 1 for the next Init.
    // Otherwise the service's own sign-in state is saved, not the IsActivated flag.
    if (engine::PreferenceStore::HasKey(GAMES_SERVICE_AUTH_PREFERENCE_KEY)) {
        engine::PreferenceStore::SetInt(GAMES_SERVICE_AUTH_PREFERENCE_KEY, S().Service.IsSignedIn() ? 1 : 0);
        engine::PreferenceStore::Save();
    }
    DebugHelper::Log("(AchievementsManager) Exit", true);
}

bool AchievementsManager::IsActivated() { return S().IsActivated; }

// Gives nullopt before Init, without a lookup, or when the catalogue has no entry for this store.
std::optional<std::string> AchievementsManager::GetAchievementID(AchievementEnum achievement) {
    if (!IdLookup || !S().Store) return std::nullopt;
    return IdLookup(achievement, *S().Store);
}

// A call made while signed out is dropped, not queued; CheckForAlreadyCompletedAchievements makes
// up for it later.
void AchievementsManager::CompleteAchievement(AchievementEnum achievement) {
    if (!S().IsActivated) return;
    std::optional<std::string> id = GetAchievementID(achievement);
    std::string name(ToString(achievement));
    // The id is tested first, so Unlock is not called without one. A missing id and a refused
    // unlock both end in the warning below. Analytics receives the enumerator's name, not the
    // catalogue id.
    if (id && S().Service.Unlock(*id)) {
        AnalyticsManager::LogUnlockAchievementEvent(name);
        return;
    }
    DebugHelper::LogWarning("(AchievementsManager) Achievement '" + name + "' was UNSUCCESSFULLY unlocked");
}

void AchievementsManager::CheckForAlreadyCompletedAchievements() {
    std::optional<AchievementProgress> progress = ProgressSource ? ProgressSource() : std::nullopt;
    if (!progress) return;
    // Ranks are replayed one at a time because CompleteAchievementReachedRank unlocks a single
    // achievement. A GlobalRank of 3 requests Rank2, Rank3 and Rank4. The two counts below need
    // one call each, as CompleteUpTo covers the lower thresholds.
    for (int rank = 1; rank <= progress->GlobalRank; ++rank) CompleteAchievementReachedRank(rank);
    CompleteAchievementOwnPatternPacks(progress->NbOwnedPatternPacks);
    CompleteAchievementCompletedObjective(progress->NbCompletedObjectives);
}

void AchievementsManager::CompleteAchievementOwnPatternPacks(int nb) {
    // Recorded ahead of the sign-in test, so the milestone shows up even when nothing is unlocked.
    S().Calls.push_back("OwnPatternPacks " + std::to_string(nb));
    using A = AchievementEnum;
    // The size is spelled out because a braced list does not let the compiler deduce it.
    CompleteUpTo<4>(nb, {{{3, A::Completed3PatternPacks},
                          {6, A::Completed6PatternPacks},
                          {9, A::Completed9PatternPacks},
                          {12, A::Completed12PatternPacks}}});
}

void AchievementsManager::CompleteAchievementCompletedObjective(int nb) {
    S().Calls.push_back("CompletedObjective " + std::to_string(nb));
    using A = AchievementEnum;
    CompleteUpTo<4>(nb, {{{10, A::Completed10Objectives},
                          {25, A::Completed25Objectives},
                          {50, A::Completed50Objectives},
                          {100, A::Completed100Objectives}}});
}

void AchievementsManager::CompleteAchievementReachedRank(int rank) {
    S().Calls.push_back("ReachedRank " + std::to_string(rank));
    // Reaching rank 1 gives value 0, Rank2, and rank 11 gives value 10, Rank12. The upper bound
    // matters: rank 12 would give 11, which is Completed3PatternPacks.
    if (rank >= 1 && rank <= 11) CompleteAchievement(static_cast<AchievementEnum>(rank - 1));
}

void AchievementsManager::DisplayAchievementsList() {
    if (ListDisplay) ListDisplay();
}

std::vector<std::string> AchievementsManager::UnlockedIds() { return S().Service.UnlockedIds(); }

// Refers to the live list, so later milestones and ClearRecordedCalls change what the caller sees;
// copy it to keep a snapshot.
const std::vector<std::string>& AchievementsManager::RecordedCalls() { return S().Calls; }

void AchievementsManager::ClearRecordedCalls() { S().Calls.clear(); }

} // namespace odlet
