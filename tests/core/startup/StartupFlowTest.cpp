// From the first frame to the menu: the loading bar, the terms consent and
// the hand-over to the menu scene.
#include "StartupFixture.h"
#include "audio/SoundManager.h"
#include "core/config/SettingsSO.h"
#include "engine/app/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace startup_test {
namespace {

// A fresh data folder holds no accepted version, so the loading scene stops at the consent panel.
// The test follows the whole path: panel, click, menu, stored version, then a second start over
// the same folder that has to reach the menu without a click.
TEST_F(StartupTest, FirstStartAsksForConsentAndTheMenuWaitsForIt) {
    StartApp();
    ASSERT_TRUE(RunUntil([] { return Loading() && Loading()->IsDisplayingConsentDialog(); }));
    EXPECT_FALSE(Loading()->IsProgressBarShown()) << "the bar gives way to the consent panel";
    // These extra frames give a menu that does not wait time to show up. A check right after the
    // panel appears would pass even if the scene change were just a few frames away.
    app->RunFrames(120);
    EXPECT_FALSE(IsMenuActive()) << "the menu waits for the acceptance";
    EXPECT_TRUE(Loading()->IsDisplayingConsentDialog());

    Loading()->OnAcceptTOSButtonClick();
    ASSERT_TRUE(RunUntil(IsMenuActive));
    // The menu can be active while the loading scene's unload is still pending, so two more frames
    // run before its absence is checked.
    app->RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Loading)) << "the loading scene is gone";
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Global));
    int latest = odlet::ConfigRegistry::Settings->LatestTermsOfServiceVersion;
    // The fallback of -1 stands for a key that was not written.
    EXPECT_EQ(engine::PreferenceStore::GetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, -1),
              latest);

    // The next start remembers the acceptance.
    QuitApp();
    // StartApp resets the process state, so the acceptance has to come from the saved preferences
    // and not from memory.
    StartApp();
    ASSERT_TRUE(RunUntil(IsMenuActive));
}

TEST_F(StartupTest, ReadTheTermsOpensThePageShippedWithTheGame) {
    std::vector<std::string> opened;
    // This takes the place of the system's browser: it keeps the URL for the checks below and
    // reports success.
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    StartApp();
    ASSERT_TRUE(RunUntil([] { return Loading() && Loading()->IsDisplayingConsentDialog(); }));
    Loading()->OnTOSLinkButtonClick();
    engine::Application::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 1u);
    // The URL is compared as text, so the path is made absolute and its dot segments are folded
    // first: "/a/b/../terms" becomes "/a/terms".
    std::string page = std::filesystem::absolute(engine::Paths::AssetsPath() + "/terms/terms.html").lexically_normal();
    EXPECT_EQ(opened[0], "file://" + page);
    EXPECT_TRUE(engine::Files::Exists(page));
    EXPECT_TRUE(Loading()->IsDisplayingConsentDialog()) << "reading the terms is not accepting them";
}

TEST_F(StartupTest, AcceptedTermsGoStraightToTheMenuThroughTheBarSteps) {
    RememberTermsAccepted();
    StartApp();
    // The loading scene is still there (its unload waits behind the menu)
    // until the frame the menu comes in.
    app->Step();
    odlet::LoadingScreen* loading = Loading();
    ASSERT_NE(loading, nullptr);
    std::vector<float> targets;
    // -1 lies outside the bar's range, so the last check fails if the menu came before a single
    // sample was taken.
    float barWhenMenuCame = -1;
    ASSERT_TRUE(RunUntil([&] {
        // This check has to come first: once the menu is active the loading screen may be gone,
        // and the cached pointer must not be used again. The two locals then keep the last sample
        // from before that frame.
        if (IsMenuActive()) return true;
        targets = loading->ProgressTargets();
        barWhenMenuCame = loading->ProgressBarValue();
        EXPECT_FALSE(loading->IsDisplayingConsentDialog());
        return false;
    }));
    // The four targets are exact binary fractions, so plain equality works without a tolerance.
    EXPECT_EQ(targets, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(barWhenMenuCame, 1.0f) << "the bar is full before the menu shows";
}

TEST_F(StartupTest, BackKeyQuitsOnlyWhileTheConsentShows) {
    RememberTermsAccepted();
    StartApp();
    engine::Input::InjectBackKey();
    app->Step();
    EXPECT_TRUE(app->IsRunning()) << "the back key does nothing on the loading bar";
    QuitApp();

    // The first half ran with accepted terms. Deleting and saving takes the acceptance out of the
    // stored preferences too, so the next start shows the panel again.
    engine::PreferenceStore::DeleteAll();
    engine::PreferenceStore::Save();
    StartApp();
    ASSERT_TRUE(RunUntil([] { return Loading() && Loading()->IsDisplayingConsentDialog(); }));
    engine::Input::InjectBackKey();
    // The short limit of five frames ties the quit to the key press rather than to something later
    // in the start-up.
    EXPECT_TRUE(RunUntil([this] { return !app->IsRunning(); }, 5));
}

TEST_F(StartupTest, GettersGiveNothingBeforeTheGlobalControllersAreFound) {
    // No app exists yet at this point, so the getters have no object to look into and must answer
    // null rather than fail.
    odlet::PersistenceManager::SetGlobalControllers(nullptr);
    EXPECT_EQ(odlet::PersistenceManager::Main(), nullptr);
    EXPECT_EQ(odlet::PersistenceManager::MessageBoxUIController(), nullptr);
    EXPECT_EQ(odlet::PersistenceManager::TransitionUIController(), nullptr);
    RememberTermsAccepted();
    StartApp();
    app->Step();
    EXPECT_NE(odlet::PersistenceManager::Main(), nullptr);
    EXPECT_NE(odlet::PersistenceManager::SoundManager(), nullptr);
    StopApp();
    EXPECT_EQ(odlet::PersistenceManager::GlobalControllers(), nullptr) << "no pointer outlives the object";
}

} // namespace
} // namespace startup_test

namespace {

using startup_test::StartupTest;

TEST_F(StartupTest, TheClipsMadeBehindTheFirstPictureAreAllThereWhenTheMenuComes) {
    RememberTermsAccepted();
    engine::Mixer::Main().SetRecording(true);
    engine::Mixer::Main().ClearPlays();
    engine::LogCapture log;
    // As the game's executable does.
    StartApp();
    odlet::SoundManager::SetClipsInBackgroundByDefault(true);
    // The first frame shows the loading screen before Main has loaded anything.
    app->Step();
    ASSERT_NE(odlet::PersistenceManager::Main(), nullptr);
    EXPECT_FALSE(odlet::PersistenceManager::Main()->IsLoaded());
    // A sound asked for while the clips are still being made.
    bool asked = false;
    // Headless frames are quicker than the workers: a generous number of them.
    ASSERT_TRUE(RunUntil(
        [&] {
            odlet::SoundManager* sound = odlet::PersistenceManager::SoundManager();
            // The sound is requested once, and just while clips are still in the making. If the
            // workers finish before this is seen, asked stays false, which is why the play count
            // below is conditional.
            if (!asked && sound && sound->IsMakingClips()) {
                sound->PlayButtonSound();
                asked = true;
            }
            // The nap gives the worker threads time to run. At 200 microseconds a frame, the limit
            // of 1000000 frames allows for at least 200 seconds of waiting.
            if (!IsMenuActive()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            return IsMenuActive();
        },
        1000000));
    odlet::SoundManager* sound = odlet::PersistenceManager::SoundManager();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->IsMakingClips());
    // The count shows that no clip is missing; the loop after it shows that each effect can also
    // be found under its name.
    EXPECT_EQ(sound->Clips().Count(), odlet::ClipLibrary::TotalCount());
    for (const auto& name : odlet::ClipLibrary::EffectNames()) EXPECT_NE(sound->Clips().Find(name), nullptr) << name;
    app->RunFrames(5);
    if (asked) {
        size_t buttons = 0;
        // The comparison yields 0 or 1, so the sum is the number of recorded "Button" plays.
        for (const auto& play : engine::Mixer::Main().Plays()) buttons += play.Clip == "Button";
        EXPECT_LE(buttons, 1u) << "played once when its clip came, or dropped";
    }
    EXPECT_FALSE(log.Contains(engine::LogKind::Warning, "Sound is null"));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
    engine::Mixer::Main().SetRecording(false);
}

} // namespace
