// Achievements over the local games service: the first-time sign-in prompt and
// the remembered choice, the thresholds, the catch-up's order, unlocks while
// signed out, unknown and repeated ids, and a damaged unlock file.
#include "ServicesFixture.h"
#include "engine/base/Files.h"
#include "engine/base/PreferenceStore.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace services_test {
namespace {

using odlet::AchievementEnum;
using odlet::AchievementsManager;
using V = std::vector<std::string>;

// Gives the id form used in the expected lists: Rank2 becomes "ach.rank2". The lambda takes
// unsigned char because std::tolower is undefined for negative values other than EOF.
std::string IdOf(AchievementEnum achievement) {
    std::string id = "ach." + std::string(odlet::ToString(achievement));
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id;
}

class AchievementsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Wire();
    }

    // What the composition root hands over; the process reset forgets it.
    void Wire() {
        // The store argument is ignored, so an achievement has the same id for each store.
        AchievementsManager::IdLookup = [](AchievementEnum a, odlet::StoreWithAchievementEnum) { return IdOf(a); };
        // This hook and the next read the fixture's members when they are called, so a test may
        // still change known or progress after Wire.
        AchievementsManager::KnownIds = [this] { return known; };
        AchievementsManager::ProgressSource = [this] { return progress; };
        // The answer is given before the prompt returns. The count lets a test tell a remembered
        // choice from a new question.
        AchievementsManager::SignInPrompt = [this](std::function<void(bool)> answer) {
            ++prompts;
            answer(acceptPrompt);
        };
        AchievementsManager::OnAuthenticateEvent.Subscribe(
            [this](const void*, const odlet::BoolEventArgs& args) { signIns.push_back(args.Value); });
        // Relies on the names standing in the order of the enum's values. Since known is a set,
        // wiring again adds no duplicates, but it does put back an id that a test erased, so erase
        // after the last Wire.
        for (size_t i = 0; i < odlet::AchievementNames.size(); ++i) known.insert(IdOf(static_cast<AchievementEnum>(i)));
    }

    // A new run on the same data folder.
    void Restart() {
        // The reset drops the process state, while the same folder keeps what was saved, as when
        // the game is closed and opened. Wiring comes last because the reset would undo it.
        // signIns starts empty for the new run, but prompts keeps counting across runs.
        engine::ProcessState::Reset();
        temp->UseAsDataFolder();
        signIns.clear();
        Wire();
    }

    // Init alone delivers no outcome; the step lets the dispatcher raise the event. The check
    // wants exactly one success since the last Restart, so call this once per run.
    void SignIn() {
        AchievementsManager::Init();
        app->Step();
        ASSERT_EQ(signIns, std::vector<bool>{true});
    }

    std::set<std::string> known;
    odlet::AchievementProgress progress;
    bool acceptPrompt = true;
    int prompts = 0;
    std::vector<bool> signIns;
};

TEST_F(AchievementsTest, TheFirstSignInAsksAndTheChoiceIsRemembered) {
    AchievementsManager::Init();
    EXPECT_TRUE(signIns.empty()) << "the outcome comes through the dispatcher";
    app->Step();
    EXPECT_EQ(signIns, std::vector<bool>{true});
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(AchievementsManager::IsActivated());

    // The second run signs in from the stored choice: signIns was cleared and gets a new true,
    // while prompts stays at the 1 of the first run.
    Restart();
    AchievementsManager::Init();
    app->Step();
    EXPECT_EQ(signIns, std::vector<bool>{true});
    EXPECT_EQ(prompts, 1) << "a player who said yes is not asked again";
}

TEST_F(AchievementsTest, ARefusedOrFailedSignInIsNotTriedAgainAtStart) {
    // The two ways to fail: the player says no, or says yes and the sign-in itself fails. Both
    // must leave the same trace.
    struct Case {
        const char* name;
        bool accept;
        bool force;
    } cases[] = {{"refused", false, false}, {"forced failure", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Wipes the 0 stored by the previous case, which would otherwise keep Init from trying at
        // all.
        engine::PreferenceStore::DeleteAll();
        acceptPrompt = c.accept;
        AchievementsManager::ForceSignInFailure = c.force;
        engine::LogCapture log;
        AchievementsManager::Init();
        app->Step();
        EXPECT_EQ(signIns, std::vector<bool>{false});
        EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "(AchievementsManager) NOT Authenticated"));
        // The default of -1 tells a stored 0 from a choice that was never stored.
        EXPECT_EQ(engine::PreferenceStore::GetInt(AchievementsManager::GAMES_SERVICE_AUTH_PREFERENCE_KEY, -1), 0);
        Restart();
        AchievementsManager::Init();
        app->Step();
        EXPECT_TRUE(signIns.empty()) << "no attempt until the player asks";
    }
}

TEST_F(AchievementsTest, EachCountUnlocksTheThresholdsItReachesInOrder) {
    // packs chooses which of the two counters nb goes to. Thresholds are inclusive and one call
    // unlocks all those reached: 8 packs pass 3 and 6 but not 9, 25 objectives reach both 10 and
    // 25, and 9 objectives reach none.
    struct Case {
        bool packs;
        int nb;
        V unlocked;
    } cases[] = {
        {true, 2, {}},
        {true, 3, {"ach.completed3patternpacks"}},
        {true, 8, {"ach.completed3patternpacks", "ach.completed6patternpacks"}},
        {true,
         12,
         {"ach.completed3patternpacks", "ach.completed6patternpacks", "ach.completed9patternpacks",
          "ach.completed12patternpacks"}},
        {false, 9, {}},
        {false, 25, {"ach.completed10objectives", "ach.completed25objectives"}},
        {false,
         100,
         {"ach.completed10objectives", "ach.completed25objectives", "ach.completed50objectives",
          "ach.completed100objectives"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nb);
        Restart();
        // Restart keeps the folder, so the unlocks of the previous case would still be listed
        // without this.
        std::filesystem::remove(temp->File(odlet::LocalGamesService::FileName));
        engine::PreferenceStore::DeleteAll();
        SignIn();
        if (c.packs) {
            AchievementsManager::CompleteAchievementOwnPatternPacks(c.nb);
        } else {
            AchievementsManager::CompleteAchievementCompletedObjective(c.nb);
        }
        EXPECT_EQ(AchievementsManager::UnlockedIds(), c.unlocked);
    }
}

TEST_F(AchievementsTest, TheCatchUpUnlocksRanksThenPacksThenObjectives) {
    // Rank, packs and objectives, in that order. Rank 11 already gives Rank12, so rank 12 adds
    // nothing; 8 packs give two ids and 25 objectives two more, which makes 15 with the eleven
    // ranks.
    progress = {12, 8, 25};
    SignIn();
    // Cleared after the sign-in so that the first recorded call is the report of the first unlock.
    odlet::AnalyticsManager::ClearRecordedCalls();
    AchievementsManager::CheckForAlreadyCompletedAchievements();
    V expected;
    for (int rank = 2; rank <= 12; ++rank) expected.push_back("ach.rank" + std::to_string(rank));
    for (const char* id : {"ach.completed3patternpacks", "ach.completed6patternpacks", "ach.completed10objectives",
                           "ach.completed25objectives"})
        expected.push_back(id);
    EXPECT_EQ(AchievementsManager::UnlockedIds(), expected) << "the platinum rank unlocks nothing of its own";
    EXPECT_EQ(odlet::AnalyticsManager::RecordedCalls().front(),
              (odlet::AnalyticsCall{"LogUnlockAchievementEvent", "Rank2", "", ""}));
    AchievementsManager::CheckForAlreadyCompletedAchievements();
    EXPECT_EQ(AchievementsManager::UnlockedIds(), expected) << "asked again, nothing twice";
}

TEST_F(AchievementsTest, UnlocksWhileSignedOutAreDroppedAndTheCatchUpRecoversThem) {
    // No sign-in has happened yet, so this unlock is lost and not queued. The catch-up later
    // rebuilds it from progress, not from this call.
    AchievementsManager::CompleteAchievementReachedRank(3);
    EXPECT_TRUE(AchievementsManager::UnlockedIds().empty());
    progress = {3, 0, 0};
    SignIn();
    AchievementsManager::CheckForAlreadyCompletedAchievements();
    EXPECT_EQ(AchievementsManager::UnlockedIds(), (V{"ach.rank2", "ach.rank3", "ach.rank4"})) << "rank r is Rank(r+1)";
}

TEST_F(AchievementsTest, AnIdTheCatalogueDoesNotKnowFails) {
    // Only the catalogue loses the id; the lookup still returns it, so the failure comes from the
    // check against the known ids.
    known.erase("ach.askedafriend");
    SignIn();
    engine::LogCapture log;
    AchievementsManager::CompleteAchievement(AchievementEnum::AskedAFriend);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "Achievement 'AskedAFriend' was UNSUCCESSFULLY unlocked"));
    EXPECT_TRUE(AchievementsManager::UnlockedIds().empty());
}

TEST_F(AchievementsTest, ADamagedUnlockFileIsSetAsideAndStartedAgain) {
    // The closing brace is missing, so the text cannot be parsed. It is written before the
    // sign-in, and the log capture starts before it too, so the warning is caught whether the file
    // is read at sign-in or at the first unlock.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(temp->File(odlet::LocalGamesService::FileName), "{\"unlocked\": 3"));
    engine::LogCapture log;
    SignIn();
    AchievementsManager::CompleteAchievement(AchievementEnum::Rank2);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "is damaged"));
    EXPECT_EQ(AchievementsManager::UnlockedIds(), V{"ach.rank2"});
}

} // namespace
} // namespace services_test
