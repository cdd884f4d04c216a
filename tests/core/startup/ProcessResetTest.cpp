// The one process reset over the whole game: every static owner is
// registered, and after a run to the menu one call leaves the process as a
// new one would find it.
#include "StartupFixture.h"
#include "audio/SoundManager.h"
#include "core/startup/StartupData.h"
#include "engine/app/Time.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace startup_test {
namespace {

// This checks that each listed name is present, not that the lists are equal. An additional owner
// passes unnoticed, so a new class with static state has to be added here by hand to be covered.
TEST(ProcessReset, EveryStaticOwnerOfTheGameAndTheEngineIsRegistered) {
    const std::vector<std::string> owners = engine::ProcessState::Owners();
    for (const char* owner : {"engine::SceneManager",
                              "engine::Input",
                              "engine::UISystem",
                              "engine::TweenManager",
                              "engine::RoutineScheduler",
                              "engine::Time",
                              "engine::Screen",
                              "engine::PreferenceStore",
                              "engine::WallClock",
                              "engine::Localization",
                              "odlet::ConfigRegistry",
                              "odlet::UserDataManager",
                              "odlet::SaveGameHelper",
                              "odlet::AnalyticsManager",
                              "odlet::AchievementsManager",
                              "odlet::progress_context",
                              "odlet::RealTimeClock",
                              "odlet::SoundManager",
                              "odlet::PersistenceManager",
                              "odlet::StartupData",
                              "odlet::DebugHelper"}) {
        EXPECT_NE(std::find(owners.begin(), owners.end(), owner), owners.end()) << owner;
    }
    // The order of the list matters here, not just its content: an owner registered ahead of the
    // scene manager would fail this check.
    EXPECT_EQ(owners.front(), "engine::SceneManager") << "scenes go first, while every owner is still there";
}

TEST_F(StartupTest, AfterARunToTheMenuOneResetLeavesANewProcess) {
    RememberTermsAccepted();
    StartApp();
    ASSERT_TRUE(RunUntil(IsMenuActive));
    // Starting music and asserting the state below makes the later checks meaningful. If these
    // values were already empty before the reset, finding them empty afterwards would prove
    // nothing.
    odlet::PersistenceManager::SoundManager()->PlayMusic();
    ASSERT_NE(odlet::ConfigRegistry::Settings, nullptr);
    ASSERT_TRUE(odlet::SaveGameHelper::IsInitialized());
    ASSERT_NE(odlet::PersistenceManager::GlobalControllers(), nullptr);
    ASSERT_FALSE(odlet::StartupData::AssetLoaders().empty());

    // Destroying the app skips the quit path, so the static state is still filled when Reset is
    // called. The app must go first, because Reset clears the state it runs on.
    app.reset(); // stopped without quitting, as a test or a crash leaves it
    engine::ProcessState::Reset();

    EXPECT_EQ(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Global));
    EXPECT_EQ(engine::Time::FrameCount(), 0u);
    EXPECT_EQ(odlet::ConfigRegistry::Settings, nullptr);
    EXPECT_EQ(odlet::ConfigRegistry::GameConfig, nullptr);
    EXPECT_FALSE(odlet::SaveGameHelper::IsInitialized());
    EXPECT_EQ(odlet::PersistenceManager::GlobalControllers(), nullptr);
    EXPECT_TRUE(odlet::StartupData::AssetLoaders().empty());
    // Undoes the PlayMusic call made before the reset; a flag left set would carry over into the
    // next run.
    EXPECT_FALSE(odlet::SoundManager::HasMusicStarted());
    EXPECT_FALSE(odlet::AnalyticsManager::IsInitialized());
    EXPECT_TRUE(odlet::AnalyticsManager::RecordedCalls().empty());

    // And the next run starts as the first did.
    StartApp();
    // Reaching the menu again shows that the reset left the owners usable and not merely empty.
    EXPECT_TRUE(RunUntil(IsMenuActive));
}

} // namespace
} // namespace startup_test
