// The menu's core, started for real, headless: the start sequence through
// the tutorial's steps, the gate in every mode, the back key, the one-time
// requests, and the settings and rating panels.
#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/LinksSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/widgets/SmallVisuals.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/AchievementsButtonUIController.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuWidgets.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace menu_test {
namespace {

using odlet::MenuInputModeEnum;

// Starts the real game up to the menu for each test, then stands in for the player by calling the
// controllers' click handlers and injecting the back key. Handlers start routines and slides that
// advance with the frames, so tests step the app before they look at the outcome. Links go to a
// recording opener instead of a browser, and the opener is taken out again before the base fixture
// tears down. Panels are reached through the current menu controller, so a test must have reached
// the menu before it asks for one.
class MenuCoreTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::Application::SetUrlOpener([this](const std::string& url) {
            _opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener captures this fixture, so it is replaced before the base teardown runs. Left
        // in place, it would write into _opened after the fixture is gone.
        engine::Application::SetUrlOpener({});
        MenuSceneTest::TearDown();
    }

    // Looks the menu up anew at each call, so it stays right after a scene change. Menu() can be
    // null and is not tested here: call this after StartAtMenu has returned true.
    static odlet::SettingsPanelUIController* Settings() { return Menu()->Panels().Settings; }
    static odlet::RateGamePanelUIController* Rating() { return Menu()->Panels().RateGame; }
    // With no transition controller the answer is false, so a check that nothing is transitioning
    // also passes when there is none.
    static bool Transitioning() {
        auto* transition = odlet::PersistenceManager::TransitionUIController();
        return transition && transition->IsDoingATransition();
    }
    // The scene's name is not enough, since it can already be the active one while the transition
    // still runs. Waiting for both keeps a test from pressing in the middle of the change.
    static bool IsActive(const char* scene) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->Name() == scene && !Transitioning();
    }
    // The key is injected before the step so that this very frame reads it. One call is one press.
    void PressBack() {
        engine::Input::InjectBackKey();
        app->Step();
    }

    // The addresses asked for, in order, since the fixture was made or the list was last cleared.
    std::vector<std::string> _opened;
};

TEST_F(MenuCoreTest, AtTheLaterTutorialStepsWithNothingToTeachTheGateOpensInNoFilter) {
    // The start sequence runs once per start, so each step needs a whole start of its own with its
    // record written before.
    for (int step : {4, 5}) {
        SeedRecord({}, step, 3);
        ASSERT_TRUE(StartAtMenu()) << "step " << step;
        EXPECT_EQ(Menu()->UserInputFilter(), MenuInputModeEnum::NoFilter) << "step " << step;
        EXPECT_TRUE(Menu()->HasFinishedStartSequence()) << "step " << step;
        EXPECT_FALSE(odlet::UserDataManager::GameCompletion().UserHasBeenAskedForRating())
            << "the requests wait for the end of the tutorial";
        StopApp();
        // Must follow the stop and come before the next round's SeedRecord, which writes the
        // record that round starts from.
        _temp->UseAsDataFolder();
    }
}

TEST_F(MenuCoreTest, TheSettingsButtonPassesOnlyInNoFilterAndNeverWhileTheGateIsClosed) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    odlet::MenuUIController* menu = Menu();
    // Walks the modes by number, so it relies on NoFilter being 0 and OpenGoldChestOnly being the
    // last value. A mode added after it would not be covered.
    for (int mode = 0; mode <= int(MenuInputModeEnum::OpenGoldChestOnly); ++mode) {
        menu->SetUserInputFilter(MenuInputModeEnum(mode));
        menu->OnSettingsButtonClick();
        RunSeconds(0.5f);
        EXPECT_EQ(menu->IsSettingsShown(), mode == 0) << "mode " << mode;
        // Called in the refusing modes too, where nothing is shown: discarding a hidden panel must
        // leave it hidden. In NoFilter it clears the panel away for the next round.
        menu->OnDiscardSettingsPopupButtonClick();
        RunSeconds(0.5f);
        EXPECT_FALSE(menu->IsSettingsShown());
    }
    // Back to the mode that lets both buttons pass, so that the closed gate is the one thing left
    // that can refuse the presses.
    menu->SetUserInputFilter(MenuInputModeEnum::NoFilter);
    menu->SetListenToUserInput(false);
    menu->OnSettingsButtonClick();
    menu->OnPlayButtonClick();
    RunSeconds(0.5f);
    EXPECT_FALSE(menu->IsSettingsShown()) << "a closed gate ignores the press";
    EXPECT_FALSE(Transitioning());
}

TEST_F(MenuCoreTest, PlayPassesInStartNewGameOnlyAndThePhyllotaxisButtonStartsThatBoard) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    odlet::MenuUIController* menu = Menu();
    for (MenuInputModeEnum refused : {MenuInputModeEnum::OpenPatternPanelOnly, MenuInputModeEnum::OpenGoldChestOnly}) {
        menu->SetUserInputFilter(refused);
        menu->OnPlayPhyllotaxiePatchworkButtonClick();
        // One frame is a long enough wait: the accepted press further down shows its transition
        // after the same single step.
        app->Step();
        EXPECT_FALSE(Transitioning()) << int(refused);
    }
    // Set to the other board first, so that finding Phyllotaxie afterwards proves the press wrote
    // it.
    odlet::UserDataManager::LastChosenPatchworkType = odlet::PatchworkTypeEnum::RegularTriangles;
    menu->SetUserInputFilter(MenuInputModeEnum::StartNewGameOnly);
    menu->OnPlayPhyllotaxiePatchworkButtonClick();
    app->Step();
    EXPECT_TRUE(Transitioning());
    EXPECT_EQ(odlet::UserDataManager::LastChosenPatchworkType, odlet::PatchworkTypeEnum::Phyllotaxie);
}

TEST_F(MenuCoreTest, TheMainPlayButtonAlwaysStartsRegularTriangles) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    // The opposite choice is planted as the last one, to show that this button overwrites it
    // rather than resuming it.
    odlet::UserDataManager::LastChosenPatchworkType = odlet::PatchworkTypeEnum::Phyllotaxie;
    Menu()->OnPlayButtonClick();
    app->Step();
    EXPECT_EQ(odlet::UserDataManager::LastChosenPatchworkType, odlet::PatchworkTypeEnum::RegularTriangles);
}

TEST_F(MenuCoreTest, TheBackKeyHidesTheSettingsFirstThenQuits) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnSettingsButtonClick();
    RunSeconds(0.5f);
    ASSERT_TRUE(Menu()->IsSettingsShown());
    // A switch is pressed inside the panel before the back key, which must still close the panel
    // rather than quit.
    Settings()->OnMusicButtonClick();
    PressBack();
    RunSeconds(0.5f);
    EXPECT_FALSE(Menu()->IsSettingsShown());
    // Being hidden and being inactive are two states: the object is switched off when its slide
    // ends, hence the half second before this check.
    EXPECT_FALSE(Settings()->GetGameObject()->ActiveSelf()) << "inactive once slid out";
    EXPECT_TRUE(app->IsRunning());
    PressBack();
    // One more frame after the press, so that the quit has taken effect when the app is asked
    // whether it runs.
    app->Step();
    EXPECT_FALSE(app->IsRunning()) << "with nothing shown the back key quits";
}

TEST_F(MenuCoreTest, WhileTheRatingShowsTheBackKeyDoesNothing) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    // Shown directly, without the level condition that makes the start sequence ask for a rating.
    Rating()->DisplayPanel();
    RunSeconds(0.5f);
    PressBack();
    RunSeconds(0.2f);
    EXPECT_TRUE(app->IsRunning());
    EXPECT_TRUE(Menu()->IsRatingShown());
    // The panel's own cancel button still closes it after the back key was ignored.
    Rating()->OnCancelButtonClick();
    RunSeconds(0.5f);
    EXPECT_FALSE(Menu()->IsRatingShown());
}

TEST_F(MenuCoreTest, APlayerWhoStartsWaitingIsAskedForNotificationsAtTheNextVisitAndOnlyOnce) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    // A reference, read again after each trip to the game, so it relies on the record object
    // staying in place while scenes are swapped.
    odlet::GameCompletion& record = odlet::UserDataManager::GameCompletion();
    ASSERT_FALSE(record.UserHasBeenAskedToAllowNotifications());
    // Skippers spent in a game: back at the menu the player waits for them.
    record.SkipperStock().ConsumeSkippers(4);
    // The first return must set the flag and the second must find it still set.
    for (int visit = 0; visit < 2; ++visit) {
        Menu()->OnPlayButtonClick();
        ASSERT_TRUE(RunUntil([] { return IsActive(odlet::SceneNames::Game); }, 1200));
        auto* transition = odlet::PersistenceManager::TransitionUIController();
        // Returns without going through the game's own screens. The routine runs on the transition
        // controller, because it has to carry on while the game scene is being replaced.
        transition->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene(odlet::SceneNames::Menu));
        // Waits for the open gate and not just for the scene: by the time the player can press,
        // the request must have been recorded. The limit of 1200 frames is 20 seconds at the 60
        // frames a second RunSeconds counts with.
        ASSERT_TRUE(
            RunUntil([] { return IsActive(odlet::SceneNames::Menu) && Menu() && Menu()->ListenToUserInput(); }, 1200));
        EXPECT_TRUE(record.UserHasBeenAskedToAllowNotifications()) << "visit " << visit;
    }
}

TEST_F(MenuCoreTest, APlayerWhoWaitsForNothingIsNotAskedForNotificationsYet) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    const odlet::GameCompletion& record = odlet::UserDataManager::GameCompletion();
    // A full stock is what waiting for nothing means here. Were it not full, the check below would
    // be testing another case.
    ASSERT_EQ(record.SkipperStock().CurrentStock(), record.SkipperStock().StockSize());
    EXPECT_FALSE(record.UserHasBeenAskedToAllowNotifications());
}

TEST_F(MenuCoreTest, AtTheLevelPastHalfItsBoundTheRatingIsAskedOnce) {
    // Three packs in the deck: level 3, past the asking level 2.
    SeedRecord([](odlet::GameCompletion& record) {
        const odlet::Level* level = record.LevelCollection().CurrentDeckLevel();
        // A failed ASSERT leaves just this lambda, not the test, so the start would still go on
        // with the record as it was.
        ASSERT_NE(level, nullptr);
        // The bound belongs to the level the deck is at, found through its index. Six tenths is
        // past the half that triggers the request yet short of the bound: with a bound of 100 it
        // would give 60, so the level is not completed.
        float bound = float(odlet::ConfigRegistry::GameConfig->LevelConfigs[size_t(level->Index())].XPBound);
        record.TransacEndOfNormalGame(bound * 0.6f, 0, nullptr, false, 0);
    });
    ASSERT_TRUE(StartAtMenu());
    EXPECT_TRUE(odlet::UserDataManager::GameCompletion().UserHasBeenAskedForRating());
    EXPECT_TRUE(Menu()->IsRatingShown());
    Rating()->OnRateButtonClick();
    RunSeconds(0.5f);
    // An ASSERT, since the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(_opened.size(), 1u);
    EXPECT_EQ(_opened[0], odlet::ConfigRegistry::Links->StorePageURL);
    EXPECT_FALSE(Menu()->IsRatingShown());

    // The next visit does not ask again.
    StopApp();
    // No SeedRecord here: the new start has to read the record saved by the first run, with its
    // flag set. Seeding again would wipe what is being tested.
    _temp->UseAsDataFolder();
    ASSERT_TRUE(StartAtMenu());
    EXPECT_FALSE(Menu()->IsRatingShown());
}

TEST_F(MenuCoreTest, AFreshLevelIsNotAskedForARating) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    // The same start as above but without the added experience, so neither the flag nor the panel
    // may appear.
    EXPECT_FALSE(odlet::UserDataManager::GameCompletion().UserHasBeenAskedForRating());
    EXPECT_FALSE(Menu()->IsRatingShown());
}

TEST_F(MenuCoreTest, TheSwitchesToggleAndFollowTheSoundManager) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    odlet::SoundManager* sound = odlet::PersistenceManager::SoundManager();
    ASSERT_NE(sound, nullptr);
    // Displays the panel first, so that the comparisons below see switches already filled from the
    // sound manager.
    Menu()->OnSettingsButtonClick();
    app->Step();
    odlet::SettingsPanelUIController* settings = Settings();
    EXPECT_EQ(settings->MusicShownOn(), sound->IsMusicOn());
    EXPECT_EQ(settings->SoundShownOn(), sound->IsSoundOn());
    // Two presses cover both directions whatever the starting state, and leave music and sound as
    // they were found.
    for (int press = 0; press < 2; ++press) {
        bool music = sound->IsMusicOn(), effects = sound->IsSoundOn();
        settings->OnMusicButtonClick();
        settings->OnSoundButtonClick();
        EXPECT_NE(sound->IsMusicOn(), music);
        EXPECT_NE(sound->IsSoundOn(), effects);
        EXPECT_EQ(settings->MusicShownOn(), sound->IsMusicOn());
        EXPECT_EQ(settings->SoundShownOn(), sound->IsSoundOn());
    }
}

TEST_F(MenuCoreTest, APlayerWhoOptedOutSeesTheSwitchOnAndTheChoiceStoredAtTheNextDisplay) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    // The stored choice must start off, or finding it on later would prove nothing.
    ASSERT_FALSE(odlet::UserDataManager::UserPreferences().IsDataPrivacyEnabled);
    // Sets the opt-out on the analytics side alone. Displaying the panel must then carry it to
    // both the switch and the stored preference.
    odlet::AnalyticsManager::SetEngineOptOut(true);
    Menu()->OnSettingsButtonClick();
    app->Step();
    EXPECT_TRUE(Settings()->DataPrivacyShownOn());
    EXPECT_TRUE(odlet::UserDataManager::UserPreferences().IsDataPrivacyEnabled);
    // This state is static and outlives the app, so it is put back for the tests that follow. The
    // checks above are EXPECTs, so a failing one still gets here.
    odlet::AnalyticsManager::SetEngineOptOut(false);
}

TEST_F(MenuCoreTest, TheLinksOpenTheirConfiguredPagesThroughTheBrowserAndLogTheWebsiteEvent) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnSettingsButtonClick();
    app->Step();
    odlet::SettingsPanelUIController* s = Settings();
    const odlet::LinksSO& links = *odlet::ConfigRegistry::Links;
    struct Case {
        // The handler to press, as a member pointer, so one loop can serve all the links.
        void (odlet::SettingsPanelUIController::*Press)();
        std::string Expected;
        bool LogsWebsite;
    };
    // The instructions page depends on the language, so the expected address is built from the one
    // in use.
    std::string language = engine::Localization::Main().CurrentLanguageCode();
    const Case cases[] = {
        {&odlet::SettingsPanelUIController::OnWebsiteButtonClick, links.WebsiteURL, true},
        {&odlet::SettingsPanelUIController::OnSocialPage1ButtonClick, links.SocialPage1URL, true},
        {&odlet::SettingsPanelUIController::OnSocialPage2ButtonClick, links.SocialPage2URL, true},
        {&odlet::SettingsPanelUIController::OnSocialPage3ButtonClick, links.SocialPage3URL, true},
        {&odlet::SettingsPanelUIController::OnSocialPage4ButtonClick, links.SocialPage4URL, true},
        {&odlet::SettingsPanelUIController::OnInstructionsButtonClick, links.HowToPlayURL(language), true},
        {&odlet::SettingsPanelUIController::OpenStorePage, links.StorePageURL, false},
        {&odlet::SettingsPanelUIController::OnRateButtonClick, links.StorePageURL, false},
        {&odlet::SettingsPanelUIController::OnPrivacyPolicyButtonClick, links.PrivacyPolicyURL, false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the single entry checked below comes from this press.
        _opened.clear();
        // The count adds up over the cases, so the difference made by this press is compared and
        // not the total.
        int before = odlet::AnalyticsManager::CountCalls("LogEvent", "open_website");
        (s->*c.Press)();
        ASSERT_EQ(_opened.size(), 1u) << c.Expected;
        EXPECT_EQ(_opened[0], c.Expected);
        EXPECT_EQ(odlet::AnalyticsManager::CountCalls("LogEvent", "open_website") - before, c.LogsWebsite ? 1 : 0)
            << c.Expected;
    }
    // Two cases lead to the store page. At least one event is asked for, without fixing how many
    // of them log it.
    EXPECT_GE(odlet::AnalyticsManager::CountCalls("LogEvent", "open_store_page_the_odlet"), 1);
}

TEST_F(MenuCoreTest, TheLanguageButtonCyclesAndTheShownTextsFollow) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::Localization& localization = engine::Localization::Main();
    // Pins the starting language, as the expected order is counted from English.
    ASSERT_TRUE(localization.SetCurrentLanguageCode("en"));
    Menu()->OnSettingsButtonClick();
    app->Step();
    engine::GameObject* name = engine::SceneManager::Find("LanguageName");
    ASSERT_NE(name, nullptr);
    Settings()->OnLanguageButtonClick();
    app->Step();
    EXPECT_EQ(localization.CurrentLanguageCode(), "fr");
    EXPECT_EQ(name->GetComponent<engine::TextLabel>()->GetText(), "Français");
    // With two languages the second press wraps round: en, fr, en. A third language would change
    // what is expected here.
    Settings()->OnLanguageButtonClick();
    app->Step();
    EXPECT_EQ(localization.CurrentLanguageCode(), "en") << "from the last language back to the first";
    EXPECT_EQ(name->GetComponent<engine::TextLabel>()->GetText(), "English");
}

TEST_F(MenuCoreTest, TheSettingsPanelShowsTheVersionAndHidesTheFeedbackButtonWhenTheFormIsOff) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnSettingsButtonClick();
    app->Step();
    const auto& v = Settings()->GetViews();
    EXPECT_EQ(v.VersionText->GetText(), std::string("Version ") + engine::Application::Version());
    EXPECT_FALSE(v.UserFeedbackButton->ActiveSelf()) << "the shipped remote value keeps the form off";
    EXPECT_TRUE(v.TheOdletButton->ActiveSelf());
}

// A plain TEST, because the positions come from a static function of the count and need no running
// app.
TEST(SettingsLinkGrid, TheShownButtonsFillTwoColumnsAndALastOneAloneIsCentred) {
    using S = odlet::SettingsPanelUIController;
    // Taken from the panel's own constants, so a change of spacing does not break the test. Rows
    // go down by subtracting the step: of five buttons the fifth is alone in the third row, at x 0
    // and top - 2 * step, while a sixth sends both to the columns.
    const float l = -S::LinkGridColumnX, r = S::LinkGridColumnX, top = S::LinkGridTopY, step = S::LinkGridRowStep;
    struct Case {
        int NbShown;
        std::vector<engine::Vec2> Positions;
    };
    const Case cases[] = {
        {0, {}},
        {1, {{0, top}}},
        {2, {{l, top}, {r, top}}},
        {5, {{l, top}, {r, top}, {l, top - step}, {r, top - step}, {0, top - 2 * step}}},
        {6, {{l, top}, {r, top}, {l, top - step}, {r, top - step}, {l, top - 2 * step}, {r, top - 2 * step}}},
    };
    for (const Case& c : cases) EXPECT_EQ(S::LinkButtonPositions(c.NbShown), c.Positions) << c.NbShown << " shown";
}

TEST_F(MenuCoreTest, WithoutTheFeedbackFormTheOtherLinkButtonsCloseUpTheGrid) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnSettingsButtonClick();
    app->Step();
    const auto& v = Settings()->GetViews();
    // The list holds the feedback button even when it is hidden: six entries, five of them shown.
    ASSERT_EQ(v.LinkButtons.size(), 6u);
    ASSERT_FALSE(v.UserFeedbackButton->ActiveSelf());
    std::vector<engine::Vec2> shown;
    // Keeps the list's order, since the n-th shown button must stand at the n-th place.
    for (engine::RectTransform* button : v.LinkButtons)
        if (button->GetGameObject()->ActiveSelf()) shown.push_back(button->AnchoredPosition);
    EXPECT_EQ(shown, odlet::SettingsPanelUIController::LinkButtonPositions(5))
        << "the store page's button takes the last row alone, the feedback's place is not left empty";
}

TEST_F(MenuCoreTest, DisplayingTheSettingsTwiceRestartsTheSlideFromWhereTheContentIs) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    odlet::SettingsPanelUIController* s = Settings();
    Menu()->OnSettingsButtonClick();
    // Six frames, short enough to catch the content between its two ends. The slide goes upwards,
    // from ParkedY to the greater ShownY.
    RunSeconds(0.1f);
    float midway = s->Content()->AnchoredPosition.y;
    EXPECT_GT(midway, s->ParkedY());
    EXPECT_LT(midway, s->ShownY());
    // Calls the panel itself while its first slide still runs. A restart from the parked place
    // would drop the content below midway at the next frame.
    s->DisplayPanel();
    app->Step();
    EXPECT_GE(s->Content()->AnchoredPosition.y, midway) << "no jump back to the parked place";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(s->Content()->AnchoredPosition.y, s->ShownY());
}

TEST_F(MenuCoreTest, TheAchievementsButtonShowsTheSignInPictureWhileSignedOut) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    odlet::AchievementsButtonUIController* button = Menu()->Panels().Achievements;
    ASSERT_NE(button, nullptr);
    // Compared with the service's own state and not with a fixed value, so the check holds signed
    // in or out.
    EXPECT_EQ(button->ShowsSignedIn(), odlet::AchievementsManager::IsActivated());
}

TEST_F(MenuCoreTest, ThePlayButtonBeatsForAMomentThenRestsSoAStillMenuDrawsNothing) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    odlet::BumpingController* bump = Menu()->Panels().PlayBump;
    ASSERT_NE(bump, nullptr);
    app->Step();
    EXPECT_TRUE(bump->IsEnabled()) << "the open menu calls for play";
    RunSeconds(4);
    EXPECT_FALSE(bump->IsEnabled());
    engine::Vec3 scale = Menu()->Panels().PlayButton->GetTransform()->LocalScale();
    // Exactly 1, not nearly: when the beat stops it must put the scale back, not leave it where
    // the last frame had it.
    EXPECT_EQ(scale.x, 1);
    EXPECT_EQ(scale.y, 1);
    // Counts the tweens of the whole app, so anything else still animating on the menu fails this
    // too.
    EXPECT_EQ(engine::TweenManager::NbPlayingTweens(), 0) << "nothing left moving on the still menu";
    // A lesson that asks for play keeps it beating.
    Menu()->SetUserInputFilter(MenuInputModeEnum::StartNewGameOnly);
    // The same four seconds that put the beat to rest above must not stop it in this mode.
    RunSeconds(4);
    EXPECT_TRUE(bump->IsEnabled());
}

TEST_F(MenuCoreTest, TheTipIsOneOfTheAuthoredTipsInTheCurrentLanguage) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::GameObject* tip = engine::SceneManager::Find("Tip");
    ASSERT_NE(tip, nullptr);
    auto* display = tip->GetComponent<odlet::RandomTipDisplayUIController>();
    ASSERT_NE(display, nullptr);
    std::vector<std::string> keys = odlet::RandomTipDisplayUIController::AuthoredTipKeys();
    EXPECT_GE(keys.size(), 10u);
    // The tip is picked at random, so the test asks whether its key is among the authored ones,
    // not which one it is.
    EXPECT_NE(std::find(keys.begin(), keys.end(), display->ShownKey()), keys.end());
    EXPECT_EQ(tip->GetComponent<engine::TextLabel>()->GetText(),
              engine::Localization::Main().Translate(display->ShownKey()));
}

} // namespace
} // namespace menu_test
