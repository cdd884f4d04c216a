// Whole games in a real window (under Xvfb), played by taps at the shapes'
// screen positions the way a player would: from the menu's Play through the
// mode choice to the results panel and back to the menu. The player knows
// where the Odlet is and taps it twice; some games also spoil an Odlet,
// pause, or let the clock run out. The gauge, each popup, the rush and the
// results are photographed into the build folder's screenshots/.
#include "app/GameScenes.h"
#include "app/WindowGameLog.h"
#include "board/BoardGeometry.h"
#include "board/BoardSettings.h"
#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "board/view/GameViewController.h"
#include "board/view/PatchworkView.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "engine/app/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/Level.h"
#include "progress/LevelCollection.h"
#include "services/view/ShareChooserUIController.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/GameLogChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using engine::Vec2;

// How a scripted game goes.
struct Script {
    const char* Name;
    const char* ModeButton;
    int DeckPacks;
    bool Spoil;
    bool Pause;
    bool TimeOver;
    // Odlets claimed before the player quits through the pause popup (0: all, to the results).
    int QuitAfterClaims = 0;
    // The next normal game of the deck's level is in hard mode.
    bool Hard = false;
    // The skipper stock is empty: a time over leads to the no-skipper panel.
    bool NoSkippers = false;
};

class ScriptedGamesTest : public window_run::WindowTest<::testing::TestWithParam<Script>> {
protected:
    void SetUp() override {
        UseFreshFolder(std::string("scripted-games-") + GetParam().Name);
        // The same boards on every run.
        engine::Random::SeedAll(1913);
        AcceptTermsAndDeclineGamesService();
        // A player past the tutorial, with the script's packs in the deck.
        auto adjust = GetParam().Hard         ? &PastTutorialAtTheHardBeat
                      : GetParam().NoSkippers ? &PastTutorialWithoutSkippers
                                              : &PastTutorial;
        ASSERT_TRUE(SeedPlayer(adjust, GetParam().DeckPacks));
        engine::Random::SeedAll(1913);

        OpenWindow(SteadyClock());
        // The game writes its log into the build folder, as the bot games do.
        std::string logs = std::string(ODLET_BUILD_DIR) + "/game-logs";
        engine::Files::CreateDirectories(logs);
        _logPath = logs + "/scripted-" + std::string(GetParam().Name) + ".jsonl";
        std::remove(_logPath.c_str());
        odlet::GameScenes::SetGameLogPath(_logPath);
        LoadTheGame("game-");
    }

    void TearDown() override {
        odlet::GameScenes::SetGameLogPath("");
        engine::Time::SetTimeScale(1);
        WindowTest::TearDown();
    }

    void Photograph(const std::string& name) { WindowTest::Photograph(std::string(GetParam().Name) + "-" + name); }

    bool ReachScene(const char* name) { return window_run::ReachScene(*app, name, 900); }

    // Every lesson of the game screen already learned.
    static void PastTutorial(odlet::GameCompletion& record) {
        odlet::Tutorial& tutorial = record.Tuto();
        tutorial.HasLearnedAboutOdletRush = true;
        tutorial.HasLearnedAboutCrazyFlip = true;
        tutorial.HasLearnedAboutTemporaryFlip = true;
        tutorial.HasBeenRemindedOfFlip = true;
    }

    // The same, with the deck's level at a game counter whose next normal game is hard.
    static void PastTutorialAtTheHardBeat(odlet::GameCompletion& record) {
        PastTutorial(record);
        for (int i = 0; i < 12; ++i) {
            const odlet::Level* level = record.LevelCollection().CurrentDeckLevel();
            if (level && level->HasReachedHardMode()) return;
            record.LevelCollection().IncreaseCurrentDeckGameCounter(0, 0);
        }
        ADD_FAILURE() << "the deck's level never reaches hard mode";
    }

    // The same, with every skipper spent (their countdown saved apart).
    static void PastTutorialWithoutSkippers(odlet::GameCompletion& record) {
        PastTutorial(record);
        record.SkipperStock().ConsumeSkippers(record.SkipperStock().CurrentStock());
        EXPECT_TRUE(odlet::UserDataManager::SaveSkipperStockDateTimes());
    }

    // On the no-skipper panel: a rewarded video watched to its end readies the
    // continue, which fills the gauge.
    void ContinueByVideo() {
        ASSERT_TRUE(IsShown("WatchAdsButton"));
        Tap("WatchAdsButton");
        ASSERT_TRUE(app->RunUntil([] { return IsShown("AdvertCanvas"); }, 600)) << "the advert plays";
        ASSERT_TRUE(app->RunUntil([] { return IsShown("ContinueAfterTimeOverButton"); }, 30) == false)
            << "nothing is granted before the advert closes";
        app->RunFrames(int(6 * 60));
        Tap("CloseButton");
        ASSERT_TRUE(app->RunUntil([] { return IsShown("ContinueAfterTimeOverButton"); }, 120));
        app->RunFrames(20);
        Tap("ContinueAfterTimeOverButton");
    }

    static odlet::GameController* Game() { return window_run::Game(); }
    static Vec2 ScreenPointOf(const odlet::ShapeController& shape) { return window_run::ScreenPointOf(shape); }

    static odlet::ShapeController* Find(bool trueOdlet) {
        // A twin is picked where a finger can reach it; the Odlet wherever it is.
        return window_run::ReachableShape(
            [trueOdlet](const odlet::ShapeController& shape) {
                return trueOdlet ? shape.IsTrueOdlet() : shape.IsDoublon();
            },
            150, trueOdlet);
    }

    // Claims the current Odlet by two taps on it.
    bool ClaimOdlet() {
        odlet::ShapeController* odlet = Find(true);
        if (!odlet) return false;
        Vec2 at = ScreenPointOf(*odlet);
        TapAt(at);
        app->RunFrames(12);
        TapAt(at);
        return true;
    }

    // Until the game listens again and the panels that made way have slid out.
    bool WaitListening(int frames = 900) {
        bool listening = app->RunUntil([] { return Screen() && Screen()->IsListening(); }, frames);
        app->RunFrames(20);
        return listening;
    }

    // A rectangle on screen, in pixels from the bottom left.
    struct ScreenRect {
        Vec2 Low, High;
    };
    static ScreenRect RectOf(const char* objectName) {
        engine::GameObject* object = engine::SceneManager::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        if (!object) return {};
        engine::Vec3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
    }
    // The board as the camera frames it, with its margin, on screen.
    static ScreenRect FramedBoardOnScreen() {
        engine::Camera* camera = engine::Camera::Main();
        auto* view = camera->GetGameObject()->GetComponent<odlet::GameViewController>();
        engine::GameObject* zone = engine::SceneManager::Find("GameZone");
        engine::Transform* container = zone->GetComponent<odlet::PatchworkView>()->ShapeContainer();
        Vec2 size{view->BoundsX().y - view->BoundsX().x, view->BoundsY().y - view->BoundsY().x};
        Vec2 margin = odlet::BoardSettings().CameraBoardMarginPct;
        Vec2 extra{size.x * margin.x / 2, size.y * margin.y / 2};
        engine::Vec3 low = camera->WorldToScreenPoint(container->TransformPoint({-extra.x, -extra.y, 0}));
        engine::Vec3 high =
            camera->WorldToScreenPoint(container->TransformPoint({size.x + extra.x, size.y + extra.y, 0}));
        return {{low.x, low.y}, {high.x, high.y}};
    }
    // The framed board leaves the gauge and the bottom bar uncovered and stays on screen.
    static void ExpectBoardClearOfThePanels() {
        ScreenRect board = FramedBoardOnScreen();
        EXPECT_LT(board.High.y - board.Low.y, float(engine::Screen::Height())) << "a board is framed";
        if (IsShown("TimerPanel")) {
            EXPECT_LE(board.High.y, RectOf("TimerPanel").Low.y + 1) << "the board's top row under the gauge";
        }
        if (IsShown("BottomPanel")) {
            EXPECT_GE(board.Low.y, RectOf("BottomPanel").High.y - 1) << "the board's bottom row under the bar";
        }
        EXPECT_GE(board.Low.x, -1);
        EXPECT_LE(board.High.x, engine::Screen::Width() + 1);
    }

    // The game's log, once the game scene is gone: well formed as the bot's,
    // scored by the scoring rules, and ended by the player's quit or (null)
    // by the results.
    void ExpectWellFormedLog(const char* quitReason) const {
        std::ifstream in(_logPath);
        ASSERT_TRUE(in) << _logPath;
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> problems;
        std::vector<testing_support::json> lines = testing_support::ParseLines(text.str(), problems);
        testing_support::CheckLog(lines, odlet::WindowGameLog::FrameStep, problems);
        if (lines.size() >= 2) {
            testing_support::CheckScore(lines.front(), lines.back(), problems);
            if (quitReason)
                EXPECT_EQ(lines.back().value("why", ""), quitReason);
            else
                EXPECT_TRUE(lines.back().contains("end_mode")) << "the results' score ends the log";
        }
        EXPECT_TRUE(problems.empty()) << _logPath << ": " << problems.size()
                                      << " problems, the first: " << (problems.empty() ? "" : problems.front());
    }

    std::string _logPath;
};

TEST_P(ScriptedGamesTest, APlayerTapsThroughAWholeGameToItsResults) {
    const Script& script = GetParam();
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 900));
    Tap("PlayButton");
    ASSERT_TRUE(ReachScene(odlet::SceneNames::Game));
    ASSERT_TRUE(app->RunUntil([] { return IsShown("ChooseGameModePanel"); }, 900));
    app->RunFrames(40);
    Photograph("mode-choice");
    Tap(script.ModeButton);
    Tap(script.ModeButton); // a second press while it slides out does nothing
    // The booster preview names the mode before it starts.
    ASSERT_TRUE(app->RunUntil([] { return IsShown("PreviewBoosterPanel"); }, 600));
    app->RunFrames(40);
    Photograph("booster-preview");
    Tap("ValidatePreviewBoosterButton");
    Tap("ValidatePreviewBoosterButton"); // acts once
    ASSERT_TRUE(WaitListening()) << "the game starts";
    EXPECT_EQ(Game()->NormalIsHard(), script.Hard);
    // The camera settles on the board framed above the bottom bar.
    app->RunFrames(70);
    Photograph("play");
    EXPECT_TRUE(IsShown("BottomPanel"));
    ExpectBoardClearOfThePanels();

    if (script.Spoil && odlet::UserDataManager::GameCompletion().TimeFreezeBoostStock() == 0) {
        // A booster with an empty stock: its greyed picture rises and fades, nothing is spent.
        Tap("BoosterTimeFreeze");
        app->RunFrames(15);
        Photograph("notice-no-more-booster");
        EXPECT_TRUE(Screen()->IsListening());
        EXPECT_EQ(Screen()->TimeFreezeCounter(), 0);
        app->RunFrames(60);
    }
    if (script.Pause) {
        Tap("PauseButton");
        app->RunFrames(40);
        EXPECT_TRUE(IsShown("PausePanel"));
        EXPECT_FALSE(Screen()->IsListening());
        Photograph("pause");
        Tap("AbandonButton");
        app->RunFrames(40);
        EXPECT_TRUE(IsShown("ConfirmQuitPanel"));
        Photograph("confirm-quit");
        engine::Input::InjectBackKey(); // the back key closes the confirmation
        app->RunFrames(30);
        EXPECT_FALSE(IsShown("ConfirmQuitPanel"));
        Tap("ResumeButton");
        ASSERT_TRUE(WaitListening());
    }
    if (script.Spoil) {
        // A pair of the Odlet and a shape with a twin spoils the Odlet.
        odlet::ShapeController* odlet = Find(true);
        odlet::ShapeController* other = Find(false);
        ASSERT_TRUE(odlet && other);
        TapAt(ScreenPointOf(*odlet));
        app->RunFrames(10);
        TapAt(ScreenPointOf(*other));
        // The flip the pair spent rises from the bar.
        app->RunFrames(20);
        Photograph("notice-minus-one-flip");
        ASSERT_TRUE(app->RunUntil([] { return IsShown("SpoilOdletPanel"); }, 600));
        app->RunFrames(40);
        Photograph("spoil");
        Tap("ValidateSpoilButton");
        ASSERT_TRUE(WaitListening());
    }
    if (script.TimeOver) {
        // The clock runs out on an Odlet nobody taps.
        engine::Time::SetTimeScale(6);
        ASSERT_TRUE(
            app->RunUntil([] { return IsShown("SkipOdletPanel") || IsShown("NoSkipperAvailablePanel"); }, 6000));
        engine::Time::SetTimeScale(1);
        app->RunFrames(40);
        Photograph("time-over");
        if (IsShown("SkipOdletPanel")) {
            Tap("SkipButton");
        } else {
            // Asking a friend readies the continue control, which gives 5 s.
            Photograph("no-skipper");
            Tap("AskAFriendButton");
            ASSERT_TRUE(app->RunUntil([] { return IsShown("ContinueAfterTimeOverButton"); }, 120));
            // The share sheet opens over the game; the player closes it.
            if (app->RunUntil([] { return IsShown("ShareChooserCanvas"); }, 120)) {
                app->RunFrames(10);
                Photograph("share-sheet");
                auto* chooser =
                    odlet::PersistenceManager::GlobalControllers()->GetComponent<odlet::ShareChooserUIController>();
                ASSERT_NE(chooser, nullptr);
                TapAt(window_run::CentreOf(chooser->GetViews().CancelButton->GetGameObject()));
                ASSERT_TRUE(app->RunUntil([] { return !IsShown("ShareChooserCanvas"); }, 60));
            }
            app->RunFrames(10);
            Photograph("no-skipper-continue");
            Tap("ContinueAfterTimeOverButton");
        }
        ASSERT_TRUE(WaitListening());
        if (script.NoSkippers) {
            // Today's friend is asked: the next time over is continued by a video.
            engine::Time::SetTimeScale(6);
            ASSERT_TRUE(app->RunUntil([] { return IsShown("NoSkipperAvailablePanel"); }, 6000));
            engine::Time::SetTimeScale(1);
            app->RunFrames(40);
            auto* askAFriend = engine::SceneManager::Find("AskAFriendButton")->GetComponent<engine::Button>();
            EXPECT_FALSE(askAFriend->Interactable) << "a friend is asked once a day";
            ContinueByVideo();
            ASSERT_TRUE(WaitListening());
            EXPECT_EQ(Screen()->ContinueCounter(), 1) << "the video's continue counts, the friend's does not";
        }
    }

    // Then every Odlet is found, through the rush when one comes, to the results.
    bool photographedRush = false, photographedRushPlay = false;
    int claims = 0;
    ASSERT_TRUE(app->RunUntil(
        [&] {
            if (IsShown("EndOfGamePanel")) return true;
            if (IsShown("ValidateOdletRushButton")) {
                // The button waits until the announcement has settled.
                auto* rush =
                    engine::SceneManager::Find("OdletRushPanel")->GetComponent<odlet::OdletRushPanelUIController>();
                EXPECT_TRUE(app->RunUntil([rush] { return rush->CanValidate(); }, 300));
                if (!photographedRush) Photograph("rush");
                photographedRush = true;
                Tap("ValidateOdletRushButton");
                return false;
            }
            if (script.QuitAfterClaims > 0 && claims >= script.QuitAfterClaims) return true;
            // A short clock may run out between two finds: the player skips.
            if (IsShown("SkipOdletPanel") && IsShown("SkipButton")) {
                app->RunFrames(20);
                Tap("SkipButton");
                return false;
            }
            // Without skippers the player watches a video to go on.
            if (IsShown("NoSkipperAvailablePanel") && !IsShown("AdvertCanvas")) {
                app->RunFrames(30);
                ContinueByVideo();
                return false;
            }
            if (Screen() && Screen()->IsListening() && Find(true)) {
                if (photographedRush && !photographedRushPlay) {
                    app->RunFrames(30);
                    Photograph("rush-play");
                    photographedRushPlay = true;
                }
                ClaimOdlet();
                ++claims;
            }
            return false;
        },
        6000))
        << "the results come after " << claims << " claims; listening " << Screen()->IsListening() << ", Odlet "
        << (Find(true) != nullptr) << ", skip " << IsShown("SkipOdletPanel") << ", no skipper "
        << IsShown("NoSkipperAvailablePanel") << ", spoil " << IsShown("SpoilOdletPanel");
    if (script.QuitAfterClaims > 0) {
        // Leaving through the pause popup costs the quit's skippers.
        ASSERT_TRUE(WaitListening());
        int skippers = odlet::UserDataManager::GameCompletion().SkipperStock().CurrentStock();
        Tap("PauseButton");
        app->RunFrames(30);
        Tap("AbandonButton");
        app->RunFrames(30);
        Tap("ConfirmQuitButton");
        Tap("ConfirmQuitButton"); // acts once
        ASSERT_TRUE(ReachScene(odlet::SceneNames::Menu));
        EXPECT_EQ(odlet::UserDataManager::GameCompletion().SkipperStock().CurrentStock(), std::max(skippers - 2, 0));
        ExpectWellFormedLog("quit");
        return;
    }
    engine::Time::SetTimeScale(1);
    auto* results = engine::SceneManager::Find("EndOfGamePanel")->GetComponent<odlet::EndOfGamePanelUIController>();
    EXPECT_TRUE(app->RunUntil(
        [results] { return results->SkippableState() == odlet::EndOfGameSkippableStateEnum::AcceptSkipToClose; }, 600))
        << "the counts end";
    app->RunFrames(10);
    Photograph("results");
    Tap("SkipArea");
    ASSERT_TRUE(ReachScene(odlet::SceneNames::Menu)) << "a tap on the results leads back to the menu";
    ExpectWellFormedLog(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ScriptedGamesTest,
    ::testing::Values(Script{"normal", "ChooseNormalModeButton", 2, true, true, false},
                      Script{"unlimited-flip", "ChooseUnlimitedFlipModeButton", 4, false, false, false, 5},
                      Script{"unlimited-time", "ChooseUnlimitedTimeModeButton", 4, false, false, false},
                      Script{"time-over", "ChooseNormalModeButton", 3, false, false, true},
                      Script{"hard-mode", "ChooseNormalModeButton", 5, false, false, false, 0, true},
                      Script{"no-skipper", "ChooseNormalModeButton", 3, false, false, true, 0, false, true}),
    [](const ::testing::TestParamInfo<Script>& info) {
        std::string name = info.param.Name;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

} // namespace
