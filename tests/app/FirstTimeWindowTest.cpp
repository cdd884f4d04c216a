// A first-time player in a real window (under Xvfb), from an empty data
// folder to the end of the tutorial, by taps at screen positions only: the
// terms, the four tutorial games with their cards, strip messages and finger
// dot demonstrations, then the menu's lessons, each spotlight tapped where
// its hole is, and the games those lessons ask for, until main step 6.
// Every card, message, toast, demonstration and spotlight is photographed
// into the build folder's screenshots/ as first_time_NN_<what>.png, and a
// pixel or two of each shows the overlay really drawn.
#include "board/BoardSettings.h"
#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "board/view/PatchworkView.h"
#include "board/view/TutorialDotController.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/app/Time.h"
#include "engine/base/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "menu/MenuInputModeEnum.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/Tutorial.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"
#include "services/view/SignInPromptUIController.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using engine::Vec2;
using odlet::MenuInputModeEnum;
using odlet::ShapeController;
using Filter = odlet::ShapeselectionInputModeEnum;
using window_run::Rgb;

const char* ModeName(MenuInputModeEnum mode) {
    switch (mode) {
    case MenuInputModeEnum::NoFilter: return "no_filter";
    case MenuInputModeEnum::StartNewGameOnly: return "play";
    case MenuInputModeEnum::OpenPatternPanelOnly: return "open_pattern_panel";
    case MenuInputModeEnum::BrowseCollectionOnly: return "browse_collection";
    case MenuInputModeEnum::SelectNewlyBoughtPackOnly: return "select_bought_pack";
    case MenuInputModeEnum::SelectFirstDeckSlotOnly: return "select_first_slot";
    case MenuInputModeEnum::ClosePatternPanelOnly: return "close_pattern_panel";
    case MenuInputModeEnum::OpenPanelViaNewSlotOnly: return "open_via_new_slot";
    case MenuInputModeEnum::SelectFirstOwnedPackOnly: return "select_first_owned_pack";
    case MenuInputModeEnum::RedeemObjectiveRewardOnly: return "redeem_reward";
    case MenuInputModeEnum::OpenGoldChestOnly: return "open_gold_chest";
    }
    return "unknown";
}

// A rectangle on screen, in pixels from the bottom left.
struct ScreenRect {
    Vec2 Low, High;
    Vec2 Centre() const { return {(Low.x + High.x) / 2, (Low.y + High.y) / 2}; }
    float Width() const { return High.x - Low.x; }
};

ScreenRect RectOf(const engine::RectTransform* rect) {
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

int Brightest(Rgb c) { return std::max({c.r, c.g, c.b}); }

class FirstTimeWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("first-time");
        // The same boards on every run.
        engine::Random::SeedAll(1913);
        StartTheGame("first_time_", SteadyClock());
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1);
        WindowTest::TearDown();
    }

    // --- what is on screen ----------------------------------------------------------

    static odlet::GameController* Game() { return window_run::Game(); }
    static odlet::TutorialStartOrContinuePanelUIController* Card() {
        return Screen() ? Screen()->ScreenPanels().TutorialCard : nullptr;
    }
    // The strip of the screen in front: the game's or the menu's.
    static odlet::TutorialBottomPanelUIController* Strip() {
        if (Screen()) return Screen()->ScreenPanels().TutorialMessage;
        return Menu() ? Menu()->Panels().TutorialMessage : nullptr;
    }
    static odlet::TutorialDotController* Dot() {
        engine::GameObject* object = engine::SceneManager::Find("TutorialDot");
        return object && object->ActiveInHierarchy() ? object->GetComponent<odlet::TutorialDotController>() : nullptr;
    }
    static int MainStep() { return odlet::UserDataManager::GameCompletion().Tuto().Step(); }
    template <typename T>
    static T* Global() {
        engine::GameObject* global = odlet::PersistenceManager::GlobalControllers();
        return global ? global->GetComponent<T>() : nullptr;
    }

    // The tutorial term whose text is shown ("find_tap_odlet" for "tuto/find_tap_odlet").
    std::string TermOf(const std::string& text) {
        if (_terms.empty())
            for (const std::string& key : engine::Localization::Main().Table().Keys())
                if (key.rfind("tuto/", 0) == 0) _terms[engine::Localization::Main().Translate(key)] = key.substr(5);
        auto found = _terms.find(text);
        return found == _terms.end() ? "other" : found->second;
    }

    // --- photographs ------------------------------------------------------------------

    // The next frame as first_time_NN_<what>.png.
    const engine::CapturedImage& Shoot(const std::string& what) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d_", ++_shots);
        return CheckedPhotograph(number + what);
    }

    // Photographs what the tutorial shows as it settles: a strip message
    // once up, a toast, the finger dot once faded in and each of its taps.
    void WatchTheOverlays() {
        if (odlet::TutorialBottomPanelUIController* strip = Strip();
            strip && strip->GetGameObject()->ActiveInHierarchy()) {
            std::string text = strip->Message();
            bool up =
                !strip->IsSwitching() && std::abs(strip->MessagePanel()->AnchoredPosition.y - strip->ShownY()) < 1;
            if (up && !text.empty() && text != _lastStripText) {
                _lastStripText = text;
                std::string name = "strip_" + TermOf(text);
                if (_photographed.insert(name).second) {
                    const engine::CapturedImage& picture = Shoot(name);
                    // The strip's accent bar, at its left end, shows over whatever is behind.
                    ScreenRect panel = RectOf(strip->MessagePanel());
                    Vec2 accent{panel.Low.x + panel.Width() * 26 / 1020, panel.Centre().y};
                    EXPECT_TRUE(window_run::PixelNear(picture, accent, {255, 194, 59}, 24)) << name;
                    EXPECT_GE(panel.Low.y, 0) << name << ": the strip stands on screen";
                }
            }
        } else {
            _lastStripText.clear();
        }

        if (auto* box = odlet::PersistenceManager::MessageBoxUIController()) {
            if (box->ToastState() == odlet::MessageBoxUIController::ToastStateEnum::Toasted) {
                std::string name = "toast_" + TermOf(box->ToastText());
                if (_photographed.insert(name).second) Shoot(name);
            }
        }

        odlet::TutorialDotController* dot = Dot();
        if (!dot) {
            _dotShown = _dotTouching = false;
            return;
        }
        std::string demo = MainStep() == 0 ? "mistake" : "flip";
        const odlet::SettingsSO& settings = odlet::BoardSettings();
        if (!_dotShown && dot->PositionAlpha() >= settings.TutorialDotPositionAlpha * 0.98f) {
            _dotShown = true;
            _photographed.insert("dot_" + demo);
            const engine::CapturedImage& picture = Shoot("dot_" + demo);
            // The dot is a pale disc over the board.
            engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(dot->PositionTransform()->Position());
            Rgb c = window_run::PixelAt(picture, {at.x, at.y});
            EXPECT_GT(Brightest(c), 170) << "the finger dot shows: " << c.r << ", " << c.g << ", " << c.b;
        }
        if (!_dotTouching && dot->TouchAlpha() >= settings.TutorialDotTouchAlpha * 0.9f) {
            _dotTouching = true;
            _photographed.insert("dot_touch_" + demo);
            Shoot("dot_touch_" + demo);
        } else if (_dotTouching && dot->TouchAlpha() < 0.05f) {
            _dotTouching = false;
        }
    }

    // What the screen shows, for a failure's message.
    std::string Situation() {
        std::string s = "main step " + std::to_string(MainStep()) + ", scene " + ActiveScene() +
                        (app->IsRunning() ? "" : ", the game has quit");
        if (odlet::GameUIController* screen = Screen()) {
            s += ", listening " + std::to_string(screen->IsListening()) + ", filter " +
                 std::to_string(int(screen->SelectionFilter())) + ", card " +
                 std::to_string(Card() && Card()->IsShown());
            if (Strip()) s += ", strip '" + Strip()->Message() + "' blocking " + std::to_string(Strip()->IsBlocking());
            for (const char* panel : {"ChooseGameModePanel", "PreviewBoosterPanel", "EndOfGamePanel", "SkipOdletPanel",
                                      "NoSkipperAvailablePanel", "OdletRushPanel", "PausePanel", "SpoilOdletPanel"})
                if (IsShown(panel)) s += std::string(", ") + panel;
            s += ", odlet " + std::to_string(FindShape(odlet::UniquenessEnum::TrueOdlet, true) != nullptr) +
                 ", false odlet " + std::to_string(FindShape(odlet::UniquenessEnum::FalseOdlet, true) != nullptr);
        }
        if (odlet::MenuUIController* menu = Menu())
            s += ", menu listening " + std::to_string(menu->ListenToUserInput()) + ", mode " +
                 ModeName(menu->UserInputFilter());
        return s;
    }

    // --- running ---------------------------------------------------------------------

    // Frames until the condition holds, watching the overlays meanwhile.
    bool Run(const std::function<bool()>& until, int frames) {
        for (int i = 0; i < frames; ++i) {
            // What the last frame showed is photographed before the player acts on it.
            WatchTheOverlays();
            if (until()) return true;
            if (!app->Step()) return false;
        }
        return until();
    }
    void RunFrames(int frames) {
        Run([] { return false; }, frames);
    }

    void TapAt(Vec2 at) {
        WindowTest::TapAt(at);
        RunFrames(4);
    }
    void TapCentreOf(engine::GameObject* object) { TapAt(CentreOf(object)); }

    // --- the board -------------------------------------------------------------------

    static Vec2 ScreenPointOf(const ShapeController& shape) { return window_run::ScreenPointOf(shape); }
    // A shape in play in that state, where a finger can reach it (clear of the strip and the bars).
    static ShapeController* FindShape(odlet::UniquenessEnum state, bool anywhere = false) {
        return window_run::ReachableShape([state](const ShapeController& shape) { return shape.Uniqueness() == state; },
                                          190, anywhere);
    }

    // --- the player -------------------------------------------------------------------

    // One move of a player who knows where everything is: whatever the screen
    // asks for, tapped once. False when nothing was there to tap.
    bool PlayOneMove() {
        if (auto* prompt = Global<odlet::SignInPromptUIController>(); prompt && prompt->IsDisplayed()) {
            RunFrames(20);
            if (_photographed.insert("sign_in_prompt").second) Shoot("sign_in_prompt");
            TapCentreOf(prompt->GetViews().NoButton->GetGameObject());
            return true;
        }
        std::string scene = ActiveScene();
        if (scene == odlet::SceneNames::Game && Screen()) return PlayOneGameMove();
        if (scene == odlet::SceneNames::Menu && Menu()) return PlayOneMenuMove();
        return false;
    }

    bool PlayOneGameMove() {
        odlet::GameUIController* screen = Screen();
        if (odlet::TutorialStartOrContinuePanelUIController* card = Card(); card && card->IsShown()) {
            if (std::abs(card->Panel()->AnchoredPosition.y - card->ShownY()) > 0.5f) return false;
            RunFrames(10);
            std::string name =
                std::string("card_") + odlet::TutorialStartOrContinuePanelUIController::ModeName(card->Mode());
            const engine::CapturedImage& picture = Shoot(name);
            ScreenRect panel = RectOf(card->Panel());
            // The card's paper, just inside its left edge half-way up.
            EXPECT_TRUE(window_run::PixelNear(picture, {panel.Low.x + 20, panel.Centre().y}, {252, 247, 237}, 12))
                << name;
            EXPECT_TRUE(card->SubPanel(card->Mode())->ActiveSelf()) << name;
            _cards.push_back(card->Mode());
            TapCentreOf(card->GoButton()->GetGameObject());
            return true;
        }
        if (IsShown("ChooseGameModePanel")) {
            RunFrames(40);
            engine::GameObject* normal = engine::SceneManager::Find("ChooseNormalModeButton");
            if (!normal || !normal->ActiveInHierarchy()) return false;
            TapCentreOf(normal);
            RunFrames(4);
            return true;
        }
        if (IsShown("PreviewBoosterPanel")) {
            auto* preview = screen->ScreenPanels().PreviewBooster;
            if (preview && preview->IsSliding()) return false;
            RunFrames(20);
            if (_photographed.insert("booster_preview_step_" + std::to_string(MainStep())).second)
                Shoot("booster_preview_step_" + std::to_string(MainStep()));
            Tap("ValidatePreviewBoosterButton");
            return true;
        }
        if (IsShown("ValidateOdletRushButton")) {
            auto* rush = screen->ScreenPanels().OdletRush;
            if (!rush || !rush->CanValidate()) return false;
            if (_photographed.insert("rush").second) Shoot("rush");
            Tap("ValidateOdletRushButton");
            return true;
        }
        if (IsShown("SkipOdletPanel") && IsShown("SkipButton")) {
            RunFrames(20);
            Tap("SkipButton");
            return true;
        }
        if (IsShown("EndOfGamePanel")) {
            auto* results = screen->ScreenPanels().EndOfGame;
            if (results->SkippableState() != odlet::EndOfGameSkippableStateEnum::AcceptSkipToClose) return false;
            RunFrames(10);
            Shoot("results_game_" + std::to_string(++_games));
            Tap("SkipArea");
            RunFrames(30);
            return true;
        }
        // The player reads each message before going on.
        if (!screen->IsListening() || (Strip() && (Strip()->IsBlocking() || Strip()->IsSwitching()))) return false;
        return PlayOneTap();
    }

    // A tap on the board as the selection filter asks.
    bool PlayOneTap() {
        odlet::GameUIController* screen = Screen();
        ShapeController* selected = screen->SelectedShape();
        switch (screen->SelectionFilter()) {
        case Filter::FalseOdletSelectionOnly: {
            ShapeController* decoy = FindShape(odlet::UniquenessEnum::FalseOdlet, true);
            if (!decoy) return false;
            TapAt(ScreenPointOf(*decoy));
            return true;
        }
        case Filter::DoublonSelectionOnly: {
            if (selected && selected->Doublon) {
                TapAt(ScreenPointOf(*selected->Doublon));
                return true;
            }
            ShapeController* doublon = FindShape(odlet::UniquenessEnum::Doublon);
            if (!doublon || !doublon->Doublon) return false;
            TapAt(ScreenPointOf(*doublon));
            return true;
        }
        default: break;
        }
        // The first game's first tap misses, to see the refusal.
        if (MainStep() == 0 && !_triedAMiss) {
            if (ShapeController* doublon = FindShape(odlet::UniquenessEnum::Doublon)) {
                _triedAMiss = true;
                TapAt(ScreenPointOf(*doublon));
                RunFrames(30);
                return true;
            }
        }
        ShapeController* odlet = FindShape(odlet::UniquenessEnum::TrueOdlet, true);
        if (!odlet) return false;
        // A tap selects it, a second claims it.
        TapAt(ScreenPointOf(*odlet));
        if (selected != odlet) RunFrames(8);
        return true;
    }

    // The menu: the spotlight's control when a lesson runs, otherwise Play.
    bool PlayOneMenuMove() {
        odlet::MenuUIController* menu = Menu();
        // A gift (a level's, a reward's reveal) waits for a tap on its backdrop.
        odlet::ReceiveGiftPanelUIController* queue = menu->Panels().ReceiveGift;
        auto* gift =
            queue ? dynamic_cast<odlet::BaseGiftPanelUIController*>(queue->CurrentGiftPanelUIController()) : nullptr;
        if (gift && gift->IsWaitingForTap()) {
            RunFrames(10);
            Shoot("gift_step_" + std::to_string(MainStep()));
            TapCentreOf(engine::SceneManager::Find("GiftBackdrop"));
            return true;
        }
        if (IsShown("ChoosePackPanel") && IsShown("PackEntry0")) {
            // A shard's choice of pack: the first, then taken.
            RunFrames(60);
            if (engine::GameObject* entry = engine::SceneManager::Find("PackEntry0")) TapCentreOf(entry);
            RunFrames(30);
            if (engine::GameObject* pick = engine::SceneManager::Find("PickPackButton")) TapCentreOf(pick);
            return true;
        }
        if (!menu->ListenToUserInput()) return false;
        MenuInputModeEnum mode = menu->UserInputFilter();
        if (mode == MenuInputModeEnum::NoFilter) {
            RunFrames(30);
            if (!menu->ListenToUserInput() || menu->UserInputFilter() != MenuInputModeEnum::NoFilter) return true;
            if (_photographed.insert("menu_step_" + std::to_string(MainStep())).second)
                Shoot("menu_step_" + std::to_string(MainStep()));
            engine::GameObject* play = engine::SceneManager::Find("PlayButton");
            if (!play) return false;
            TapCentreOf(play);
            Run([] { return ActiveScene() != odlet::SceneNames::Menu; }, 600);
            return true;
        }
        if (mode == MenuInputModeEnum::BrowseCollectionOnly && menu->IsBrowserShown()) {
            // The browser opened on the pack to buy: its buy button.
            RunFrames(40);
            if (!menu->IsBrowserShown() || !IsShown("BuyPatternPackButton")) return false;
            Shoot("browser");
            Tap("BuyPatternPackButton");
            RunFrames(60);
            if (menu->UserInputFilter() == MenuInputModeEnum::BrowseCollectionOnly) {
                // Refused: the player cannot leave the lesson, nor play to earn what is missing.
                auto* box = odlet::PersistenceManager::MessageBoxUIController();
                ADD_FAILURE() << "the pack of the buy lesson cannot be bought (\"" << (box ? box->ToastText() : "")
                              << "\", gold " << odlet::UserDataManager::GameCompletion().GoldStock() << ", tokens "
                              << odlet::UserDataManager::GameCompletion().PatternPackTokenStock()
                              << "): the tutorial stalls";
                // What is missing is handed over, to follow the lessons beyond.
                odlet::CompletionOffset topUp;
                topUp.WoodOffset = topUp.GoldOffset = 200;
                odlet::UserDataManager::GameCompletion().ApplyCompletionOffset(topUp);
                if (auto* browser = menu->Panels().BrowseCollection) browser->RefreshPrices();
                RunFrames(10);
                Tap("BuyPatternPackButton");
                RunFrames(60);
            }
            return true;
        }
        odlet::TutorialMaskUIController* mask = menu->TutorialMask(mode);
        engine::RectTransform* target = menu->TutorialTarget(mode);
        // Once the ring pulses and the dark layer has faded all the way in.
        if (!mask || !target || !mask->GetGameObject()->ActiveInHierarchy() || !mask->IsPulsing() ||
            mask->DarkLayerAlpha() < odlet::TutorialMaskUIController::DarkAlpha - 0.01f)
            return false;
        if (Strip() && (Strip()->IsSwitching() || Strip()->IsBlocking())) return false;
        RunFrames(10);
        ExpectSpotlightOver(*mask, *target,
                            std::string("spotlight_") + ModeName(mode) + "_step_" + std::to_string(MainStep()));
        // A lesson that comes back, with no game between, after its control was tapped is stuck.
        bool again = !_lessons.empty() && _lessons.back() == mode && _gamesAtLastLesson == _games;
        _sameLessonTaps = again ? _sameLessonTaps + 1 : 0;
        _gamesAtLastLesson = _games;
        _lessons.push_back(mode);
        if (_sameLessonTaps >= 3) {
            ADD_FAILURE() << ModeName(mode) << ": the lesson does not move on when its control is tapped";
            _reachedTheLastLesson = true;
            return true;
        }
        // The tutorial's last lesson leads to Play at main step 6: the end of the run.
        if (mode == MenuInputModeEnum::StartNewGameOnly && MainStep() == odlet::Tutorial::LastStep) {
            _reachedTheLastLesson = true;
            return true;
        }
        TapAt(RectOf(target).Centre());
        RunFrames(20);
        return true;
    }

    // The spotlight photographed: its hole on its control, the dark layer
    // away from it and the ring around it.
    void ExpectSpotlightOver(odlet::TutorialMaskUIController& mask, engine::RectTransform& target,
                             const std::string& name) {
        const engine::CapturedImage& picture = Shoot(name);
        engine::Transform* ringRoot = mask.GetGameObject()->GetTransform()->FindChild("MaskRing");
        ASSERT_NE(ringRoot, nullptr);
        ScreenRect hole = RectOf(ringRoot->GetGameObject()->GetComponent<engine::RectTransform>());
        ScreenRect control = RectOf(&target);
        Vec2 centre = control.Centre();
        EXPECT_NEAR(hole.Centre().x, centre.x, 4) << name << ": the hole is on its control";
        EXPECT_NEAR(hole.Centre().y, centre.y, 4) << name << ": the hole is on its control";
        float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
        // Even over the white pattern panel the dark layer leaves at most about a third of the light.
        Vec2 far{centre.x < w / 2 ? w - 12 : 12, centre.y < h / 2 ? h - 60 : 60};
        EXPECT_LE(Brightest(window_run::PixelAt(picture, far)), 90) << name << ": the dark layer away from the hole";
        // The ring's bright band lies at nearly the whole radius of its picture.
        engine::Transform* ring = ringRoot->FindChild("Ring");
        ASSERT_NE(ring, nullptr);
        float radius = RectOf(ring->GetGameObject()->GetComponent<engine::RectTransform>()).Width() / 2;
        int brightest = 0;
        for (float f = 0.8f; f <= 0.96f; f += 0.02f)
            for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                Vec2 at{hole.Centre().x + d.x * radius * f, hole.Centre().y + d.y * radius * f};
                if (at.x < 0 || at.y < 0 || at.x >= w || at.y >= h) continue;
                Rgb c = window_run::PixelAt(picture, at);
                if (c.r > 180 && c.g > 140) brightest = std::max(brightest, c.r + c.g);
            }
        EXPECT_GT(brightest, 0) << name << ": the golden ring shows around the hole";
    }

    int _shots = 0;
    int _games = 0;
    bool _triedAMiss = false;
    bool _reachedTheLastLesson = false;
    int _sameLessonTaps = 0;
    int _gamesAtLastLesson = -1;
    bool _dotShown = false;
    bool _dotTouching = false;
    std::string _lastStripText;
    std::set<std::string> _photographed;
    std::map<std::string, std::string> _terms;
    std::vector<odlet::TutorialStartOrContinuePanelModeEnum> _cards;
    std::vector<MenuInputModeEnum> _lessons;
};

TEST_F(FirstTimeWindowTest, AFreshPlayerTapsFromTheTermsThroughEveryLessonToTheTutorialsEnd) {
    // The terms come first, before any game.
    ASSERT_TRUE(app->RunUntil(
        [] {
            engine::GameObject* object = engine::SceneManager::Find("LoadingScreen");
            auto* loading = object ? object->GetComponent<odlet::LoadingScreen>() : nullptr;
            return loading && loading->IsDisplayingConsentDialog();
        },
        600));
    Shoot("terms");
    Tap("AcceptTOSButton");

    // The four tutorial games, to the menu lessons.
    using Mode = odlet::TutorialStartOrContinuePanelModeEnum;
    ASSERT_TRUE(Run(
        [&] {
            if (MainStep() >= 4) return true;
            PlayOneMove();
            return false;
        },
        60 * 60 * 6))
        << "the tutorial games end; " << Situation();
    EXPECT_EQ(_cards, (std::vector<Mode>{Mode::FirstStart, Mode::ExplainMistake, Mode::FirstStartWithTimer,
                                         Mode::FirstStartWithFlip, Mode::FirstStartWithBooster}));
    for (const char* shown :
         {"strip_find_tap_odlet", "toast_this_is_not_the_odlet", "strip_explain_odlet_generation", "dot_mistake",
          "strip_explain_mistake_playerhaslearned", "dot_flip", "strip_explain_flip_playerhaslearned"})
        EXPECT_TRUE(_photographed.count(shown)) << shown << " was photographed";

    // Then the menu's lessons and the games they ask for, to the Play that
    // follows the third pack at main step 6.
    ASSERT_TRUE(Run(
        [&] {
            if (_reachedTheLastLesson) return true;
            PlayOneMove();
            return false;
        },
        60 * 60 * 30))
        << "the menu's lessons end; " << Situation();
    // The lessons other than Play, in order. The second objective's reward
    // has its own lesson unless the chest's opening redeemed it at once.
    std::vector<std::string> lessons;
    for (MenuInputModeEnum mode : _lessons)
        if (mode != MenuInputModeEnum::StartNewGameOnly) lessons.push_back(ModeName(mode));
    std::vector<std::string> packLessons{"open_pattern_panel",      "browse_collection",   "select_bought_pack",
                                         "select_first_slot",       "close_pattern_panel", "open_via_new_slot",
                                         "select_first_owned_pack", "close_pattern_panel"};
    std::vector<std::string> redeemedAtOnce{"redeem_reward", "open_gold_chest"}, redeemedLater = redeemedAtOnce;
    redeemedAtOnce.insert(redeemedAtOnce.end(), packLessons.begin(), packLessons.end());
    redeemedLater.push_back("redeem_reward");
    redeemedLater.insert(redeemedLater.end(), packLessons.begin(), packLessons.end());
    EXPECT_TRUE(lessons == redeemedAtOnce || lessons == redeemedLater) << ::testing::PrintToString(lessons);
    for (const char* shown :
         {"strip_explain_goldcollected_openchest", "strip_explain_newpack_play", "strip_explain_twopacks_play"})
        EXPECT_TRUE(_photographed.count(shown)) << shown << " was photographed";
    const odlet::Tutorial& tutorial = odlet::UserDataManager::GameCompletion().Tuto();
    EXPECT_TRUE(tutorial.HasLearnedToOpenGoldChest);
    EXPECT_TRUE(tutorial.HasLearnedToSwapPackInDeck);
    EXPECT_TRUE(tutorial.HasLearnedToAddPackInDeck);
}

} // namespace
