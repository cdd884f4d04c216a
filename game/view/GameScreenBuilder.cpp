// The game screen's layout.
#include "game/view/GameScreenBuilder.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/SafeAreaCanvasUIController.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace style = game_style;

constexpr const char* Panel = "round_panel";
constexpr float TopBarHeight = 150;
constexpr float BottomBarHeight = 250;

UIPlacement At(Vec2 anchor, Vec2 position, Vec2 size) {
    UIPlacement p;
    p.AnchorMin = p.AnchorMax = p.Pivot = anchor;
    p.Position = position;
    p.Size = size;
    return p;
}

engine::TextLabel* Text(engine::Transform* parent, const std::string& name, Vec2 position, Vec2 size,
                        const std::string& key, const std::string& text, float fontSize, engine::Color colour) {
    engine::TextLabel* label = UIBuilder::CreateLabel(name, parent, UIPlacement::Centered(position, size), text,
                                                      fontSize, TextAnchorEnum::MiddleCenter, colour);
    if (!key.empty()) LocalizedText::Bind(label, key);
    return label;
}

engine::Image* Icon(engine::Transform* parent, const std::string& name, Vec2 position, float side,
                    const std::string& sprite, engine::Color colour) {
    engine::Image* image =
        UIBuilder::CreateImage(name, parent, UIPlacement::Centered(position, {side, side}), colour, sprite);
    image->PreserveAspect = true;
    image->RaycastTarget = false;
    return image;
}

int SkipperCost() { return ConfigRegistry::Settings ? ConfigRegistry::Settings->NbSkipperConsumedDefault : 2; }

} // namespace

GameScreenBuilder::GameScreenBuilder(engine::Transform* parent) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("GameCanvas", parent, UISortOrder::Screen + 1);
    engine::Transform* root = canvas->GetTransform();
    engine::Transform* safe = SafeAreaCanvasUIController::CreateFitted(root, "SafeArea");
    BuildTop(safe);
    BuildBottomBar(safe);

    engine::Image* vignette =
        UIBuilder::CreateImage("Vignette", root, UIPlacement::FullScreen(), {0.05f, 0.03f, 0.1f, 0.45f});
    vignette->RaycastTarget = false;
    vignette->GetGameObject()->SetActive(false);
    _panels.Vignette = vignette->GetGameObject();
    engine::Image* backdrop =
        UIBuilder::CreateImage("ChevronsBackPanel", root, UIPlacement::FullScreen(), {0.07f, 0.05f, 0.14f, 0.62f});
    backdrop->GetGameObject()->SetActive(false);
    _panels.Backdrop = backdrop->GetGameObject();

    // The popups draw over the backdrop.
    engine::Transform* popups = SafeAreaCanvasUIController::CreateFitted(root, "SafeArea");
    BuildModeChoice(popups);
    BuildSkip(popups);
    BuildSpoil(popups);
    BuildRush(popups);
    BuildPause(popups);
    BuildConfirmQuit(popups);
    BuildNoSkipper(popups);
    BuildResults(popups);
}

template <typename P, typename... Args>
P* GameScreenBuilder::Finish(engine::Transform* rect, Args&&... args) {
    // Made active so the panel parks itself, then hidden until shown.
    P* panel = rect->GetGameObject()->AddComponent<P>(std::forward<Args>(args)...);
    rect->GetGameObject()->SetActive(false);
    return panel;
}

engine::Button* GameScreenBuilder::AddButton(engine::Transform* parent, const std::string& name, Vec2 position,
                                             Vec2 size, const std::string& key, const std::string& caption,
                                             void (GameUIController::*handler)(), engine::Color colour) {
    engine::Button* button = UIBuilder::CreateButton(name, parent, UIPlacement::Centered(position, size), caption,
                                                     [screen = _screen, handler] {
                                                         if (*screen) ((*screen)->*handler)();
                                                     });
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(colour);
    if (!key.empty()) LocalizedText::Bind(button, key);
    return button;
}

engine::Transform* GameScreenBuilder::Card(engine::Transform* root, const std::string& name, Vec2 size,
                                           const std::string& titleKey, const std::string& title) {
    engine::RectTransform* slide = UIBuilder::CreateRect(name, root, UIPlacement::Centered({0, 0}, size));
    UIBuilder::CreateImage("Shadow", slide->GetTransform(), UIPlacement::Centered({0, -14}, size), style::Shadow, Panel)
        ->RaycastTarget = false;
    engine::Image* card =
        UIBuilder::CreateImage("Card", slide->GetTransform(), UIPlacement::Centered({0, 0}, size), style::Paper, Panel);
    engine::Transform* c = card->GetTransform();
    // The ribbon that carries the title.
    UIBuilder::CreateImage("Ribbon", c, At({0.5f, 1}, {0, 40}, {size.x - 160, 150}), style::Coral, Panel)
        ->RaycastTarget = false;
    engine::TextLabel* heading =
        Text(c, "Title", {0, size.y / 2 - 35}, {size.x - 200, 120}, titleKey, title, style::HeadingSize, style::White);
    (void)heading;
    return slide->GetTransform();
}

// --- the top: gauge and pause ----------------------------------------------------------------

void GameScreenBuilder::BuildTop(engine::Transform* safe) {
    engine::RectTransform* top =
        UIBuilder::CreateRect("TimerPanel", safe, At({0.5f, 1}, {-60, -28}, {820, TopBarHeight}));
    engine::Transform* t = top->GetTransform();
    UIBuilder::CreateImage("Frame", t, UIPlacement::FullScreen(), style::Bar, Panel)->RaycastTarget = false;
    engine::Image* icon = Icon(t, "Clock", {-330, 0}, 110, "game_clock", style::White);
    UIPlacement trackPlace = UIPlacement::Centered({75, 0}, {500, 58});
    engine::Image* track = UIBuilder::CreateImage("Track", t, trackPlace, style::Track, Panel);
    track->RaycastTarget = false;
    UIPlacement fillPlace = UIPlacement::FullScreen();
    engine::Image* fill =
        UIBuilder::CreateImage("Fill", track->GetTransform(), fillPlace, style::Mint, "game_gauge_fill");
    fill->Type = engine::ImageTypeEnum::Filled;
    fill->FillMethod = engine::FillMethodEnum::Horizontal;
    fill->RaycastTarget = false;
    engine::TextLabel* time = Text(t, "Time", {-238, 0}, {110, 100}, "", "0", 58, style::White);
    TimerPanelUIController::Views views{fill, track->Rect(), time, icon, track->Rect()};
    _panels.Timer = top->GetGameObject()->AddComponent<TimerPanelUIController>(views);
    _panels.TimerSlide = Finish<SlidingPanel>(t, true);

    engine::RectTransform* pause =
        UIBuilder::CreateRect("PauseButtonPanel", safe, At({1, 1}, {-28, -28}, {150, TopBarHeight}));
    engine::Button* button = AddButton(pause->GetTransform(), "PauseButton", {0, 0}, {150, TopBarHeight}, "", "",
                                       &GameUIController::OnPauseButtonClick, style::Bar);
    Icon(button->GetTransform(), "PauseIcon", {0, 0}, 80, "game_pause", style::White);
    _panels.PauseButton = Finish<SlidingPanel>(pause->GetTransform(), true);
}

// --- the bottom bar --------------------------------------------------------------------------

void GameScreenBuilder::BuildBottomBar(engine::Transform* safe) {
    UIPlacement place;
    place.AnchorMin = {0, 0};
    place.AnchorMax = {1, 0};
    place.Pivot = {0.5f, 0};
    place.Position = {0, 20};
    place.Size = {-40, BottomBarHeight};
    engine::RectTransform* bar = UIBuilder::CreateRect("BottomPanel", safe, place);
    engine::Transform* b = bar->GetTransform();
    UIBuilder::CreateImage("Frame", b, UIPlacement::FullScreen(), style::Bar, Panel)->RaycastTarget = false;

    // The flip counter: a badge with the flips left.
    engine::Image* badge =
        UIBuilder::CreateImage("FlipBadge", b, At({0, 0.5f}, {40, 0}, {200, 200}), style::Sky, "circle");
    badge->RaycastTarget = false;
    Icon(badge->GetTransform(), "FlipIcon", {0, 52}, 64, "game_flip", style::White);
    engine::TextLabel* count = Text(badge->GetTransform(), "FlipCount", {0, -8}, {180, 80}, "", "0", 76, style::White);
    Text(badge->GetTransform(), "FlipCaption", {0, -62}, {190, 44}, "game/flips", "Flips", 30, style::White);
    _panels.Flip = bar->GetGameObject()->AddComponent<FlipPanelUIController>(count, badge);

    struct BoosterLook {
        const char* Name;
        const char* Sprite;
        engine::Color Colour;
        void (GameUIController::*Handler)();
    };
    const BoosterLook looks[4] = {
        {"TimeFreeze", "game_timefreeze", style::Ice, &GameUIController::OnBoosterTimeFreezeButtonClick},
        {"Hint", "game_hint", style::Sun, &GameUIController::OnBoosterHintButtonClick},
        {"OdletBomb", "game_bomb", style::Coral, &GameUIController::OnBoosterOdletBombButtonClick},
        {"FlipBunch", "game_flipbunch", style::Sky, &GameUIController::OnBoosterFlipBunchButtonClick}};
    std::array<BoostPanelUIController::BoosterViews, 4> views;
    for (int i = 0; i < 4; ++i) {
        const BoosterLook& look = looks[i];
        engine::Button* button = AddButton(b, std::string("Booster") + look.Name, {-95 + i * 175.0f, 8}, {156, 156}, "",
                                           "", look.Handler, look.Colour);
        engine::Image* face = Icon(button->GetTransform(), "Face", {0, 6}, 104, look.Sprite, style::White);
        engine::Image* chip = UIBuilder::CreateImage("StockChip", button->GetTransform(),
                                                     At({1, 0}, {14, -14}, {74, 58}), style::Ink, Panel);
        chip->RaycastTarget = false;
        engine::TextLabel* stock = Text(chip->GetTransform(), "Stock", {0, 0}, {74, 58}, "", "0", 36, style::White);
        views[size_t(i)] = {button, face, stock};
    }
    _panels.Boost = bar->GetGameObject()->AddComponent<BoostPanelUIController>(views);
    _panels.BottomBar = Finish<SlidingPanel>(b);
}

// --- mode choice -------------------------------------------------------------------------------

void GameScreenBuilder::BuildModeChoice(engine::Transform* root) {
    engine::Transform* slide = Card(root, "ChooseGameModePanel", {940, 1120}, "game/choose_mode", "Choose a mode");
    engine::Transform* card = slide->GetChild(1);
    struct ModeLook {
        const char* Name;
        const char* Key;
        const char* Title;
        const char* DescKey;
        const char* Desc;
        engine::Color Colour;
        void (GameUIController::*Handler)();
    };
    const ModeLook modes[3] = {
        {"Normal", "game/mode_normal", "Classic", "game/mode_normal_desc", "Beat the clock, earn XP", style::Coral,
         &GameUIController::OnChooseNormalModeButtonClick},
        {"UnlimitedTime", "game/mode_unlimited_time", "Zen", "game/mode_unlimited_time_desc",
         "No clock, all the time you need", style::Mint, &GameUIController::OnChooseUnlimitedTimeModeButtonClick},
        {"UnlimitedFlip", "game/mode_unlimited_flip", "Crazy flip", "game/mode_unlimited_flip_desc",
         "Flip as much as you like", style::Plum, &GameUIController::OnChooseUnlimitedFlipModeButtonClick}};
    for (int i = 0; i < 3; ++i) {
        float y = 230 - i * 270.0f;
        engine::Button* button = AddButton(card, std::string("Choose") + modes[i].Name + "ModeButton", {0, y},
                                           {760, 220}, modes[i].Key, modes[i].Title, modes[i].Handler, modes[i].Colour);
        if (auto* caption = button->GetComponentInChildren<engine::TextLabel>()) {
            auto* rect = caption->GetComponent<engine::RectTransform>();
            rect->AnchoredPosition = {0, 32};
            caption->FontSize = 66;
        }
        Text(button->GetTransform(), "Description", {0, -50}, {700, 60}, modes[i].DescKey, modes[i].Desc,
             style::SmallSize, {1, 1, 1, 0.9f});
    }
    _panels.ChooseGameMode = Finish<SlidingPanel>(slide);
}

// --- popups ------------------------------------------------------------------------------------

void GameScreenBuilder::BuildSkip(engine::Transform* root) {
    engine::Transform* slide = Card(root, "SkipOdletPanel", {900, 760}, "game/time_over", "Time's up!");
    engine::Transform* card = slide->GetChild(1);
    // Taps beside the button land here (behind the card's controls).
    engine::Image* catcher =
        UIBuilder::CreateImage("TapAnywhere", slide, UIPlacement::Centered({0, 0}, {3000, 4000}), {0, 0, 0, 0});
    catcher->GetTransform()->SetSiblingIndex(0);
    Text(card, "Text", {0, 140}, {780, 130}, "game/skip_text", "The Odlet is revealed. Skip to the next one?",
         style::BodySize, style::Ink);
    engine::RectTransform* cost =
        UIBuilder::CreateRect("ConsumeSkipperPanel", card, UIPlacement::Centered({0, -30}, {400, 140}));
    Icon(cost->GetTransform(), "SkipperIcon", {-70, 0}, 120, "game_skipper", style::Coral);
    engine::TextLabel* costText = Text(cost->GetTransform(), "Cost", {70, 0}, {160, 120}, "", "-2", 80, style::Ink);
    engine::Button* skip = AddButton(card, "SkipButton", {0, -235}, {520, 150}, "game/skip", "Skip",
                                     &GameUIController::OnValidateSkipOdletButtonClick, style::Coral);
    auto* panel = Finish<SkipOdletPanelUIController>(slide, cost->GetTransform(), costText, skip);
    auto* catcherButton = catcher->GetGameObject()->AddComponent<engine::Button>();
    catcherButton->OnClick.AddListener([panel] { panel->AlertMustConsumeSkipper(); });
    _panels.SkipOdlet = panel;
}

void GameScreenBuilder::BuildSpoil(engine::Transform* root) {
    engine::Transform* slide = Card(root, "SpoilOdletPanel", {900, 800}, "game/spoiled", "Odlet spoiled!");
    engine::Transform* card = slide->GetChild(1);
    Text(card, "Text", {0, 170}, {780, 130}, "game/spoil_text", "That pair hid the Odlet. It is lost.", style::BodySize,
         style::Ink);
    engine::RectTransform* cost =
        UIBuilder::CreateRect("ConsumeSkipperPanel", card, UIPlacement::Centered({0, 20}, {400, 140}));
    Icon(cost->GetTransform(), "SkipperIcon", {-70, 0}, 120, "game_skipper", style::Coral);
    Text(cost->GetTransform(), "Cost", {70, 0}, {160, 120}, "", "-" + std::to_string(SkipperCost()), 80, style::Ink);
    engine::RectTransform* validate =
        UIBuilder::CreateRect("ValidatePanel", card, UIPlacement::Centered({0, -230}, {800, 200}));
    AddButton(validate->GetTransform(), "ValidateSpoilButton", {0, 0}, {520, 150}, "game/continue", "Continue",
              &GameUIController::OnValidateSpoilOdletButtonClick, style::Coral);
    engine::RectTransform* refill =
        UIBuilder::CreateRect("RefillPanel", card, UIPlacement::Centered({0, -230}, {800, 200}));
    Text(refill->GetTransform(), "Wait", {0, 0}, {780, 160}, "game/spoil_wait",
         "Not enough skippers: they refill over time.", style::BodySize, style::Coral);
    refill->GetGameObject()->SetActive(false);
    _panels.SpoilOdlet = Finish<SpoilOdletPanelUIController>(slide, validate->GetGameObject(), refill->GetGameObject(),
                                                             cost->GetTransform(), SkipperCost());
}

void GameScreenBuilder::BuildRush(engine::Transform* root) {
    engine::Transform* slide = Card(root, "OdletRushPanel", {920, 820}, "game/rush_title", "Odlet rush!");
    engine::Transform* card = slide->GetChild(1);
    Icon(card, "RushIcon", {0, 170}, 170, "game_rush", style::Sun);
    engine::TextLabel* normal = Text(card, "NormalMessage", {0, -10}, {800, 160}, "game/rush_text",
                                     "Every Odlet left, one after another. Be quick!", style::BodySize, style::Ink);
    engine::TextLabel* tutorial =
        Text(card, "TutorialMessage", {0, -10}, {800, 180}, "game/rush_tutorial",
             "Few pairs are left: the Odlets come one after another, and flips are off. Find them fast!",
             style::BodySize - 4, style::Ink);
    engine::Button* go = AddButton(card, "ValidateOdletRushButton", {0, -250}, {480, 150}, "game/rush_go", "Go!",
                                   &GameUIController::OnValidateOdletRushButtonClick, style::Plum);
    _panels.OdletRush =
        Finish<OdletRushPanelUIController>(slide, normal->GetGameObject(), tutorial->GetGameObject(), go);
}

void GameScreenBuilder::BuildPause(engine::Transform* root) {
    engine::Transform* slide = Card(root, "PausePanel", {860, 700}, "game/pause", "Pause");
    engine::Transform* card = slide->GetChild(1);
    AddButton(card, "ResumeButton", {0, 90}, {560, 160}, "game/resume", "Resume",
              &GameUIController::OnResumeButtonClick, style::Mint);
    engine::Button* quit = UIBuilder::CreateButton("AbandonButton", card, UIPlacement::Centered({0, -130}, {560, 150}),
                                                   "Quit game", [screen = _screen] {
                                                       if (*screen) (*screen)->OnAbandonButtonClick(false);
                                                   });
    quit->GetComponent<engine::Image>()->SetColor(style::Greyed);
    LocalizedText::Bind(quit, "game/quit_game");
    _panels.Pause = Finish<SlidingPanel>(slide);
}

void GameScreenBuilder::BuildConfirmQuit(engine::Transform* root) {
    engine::Transform* slide = Card(root, "ConfirmQuitPanel", {880, 720}, "game/quit_title", "Quit this game?");
    engine::Transform* card = slide->GetChild(1);
    Text(card, "Text", {0, 120}, {780, 140}, "game/quit_text", "Leaving costs skippers, like a skip.", style::BodySize,
         style::Ink);
    Icon(card, "SkipperIcon", {-70, -20}, 100, "game_skipper", style::Coral);
    Text(card, "Cost", {60, -20}, {160, 100}, "", "-" + std::to_string(SkipperCost()), 70, style::Ink);
    AddButton(card, "CancelQuitButton", {-200, -220}, {360, 150}, "game/stay", "Stay",
              &GameUIController::OnCancelQuitButtonClick, style::Mint);
    AddButton(card, "ConfirmQuitButton", {200, -220}, {360, 150}, "game/quit", "Quit",
              &GameUIController::OnConfirmQuitButtonClick, style::Coral);
    _panels.ConfirmQuit = Finish<ConfirmQuitPanelUIController>(slide);
}

void GameScreenBuilder::BuildNoSkipper(engine::Transform* root) {
    engine::Transform* slide = Card(root, "NoSkipperAvailablePanel", {900, 820}, "game/time_over", "Time's up!");
    engine::Transform* card = slide->GetChild(1);
    Icon(card, "SkipperIcon", {0, 170}, 150, "game_skipper", style::Greyed);
    Text(card, "Text", {0, 10}, {780, 140}, "game/no_skipper_text", "No skippers left to skip this Odlet.",
         style::BodySize, style::Ink);
    AddButton(card, "AskAFriendButton", {0, -150}, {600, 140}, "game/ask_friend", "Ask a friend: +5 s",
              &GameUIController::OnAskAFriendButtonClick, style::Mint);
    engine::Button* giveUp = UIBuilder::CreateButton("GiveUpButton", card, UIPlacement::Centered({0, -310}, {600, 120}),
                                                     "Give up", [screen = _screen] {
                                                         if (*screen) (*screen)->OnAbandonButtonClick(true);
                                                     });
    giveUp->GetComponent<engine::Image>()->SetColor(style::Greyed);
    LocalizedText::Bind(giveUp, "game/give_up");
    _panels.NoSkipper = Finish<SlidingPanel>(slide);
}

// --- results -----------------------------------------------------------------------------------

void GameScreenBuilder::BuildResults(engine::Transform* root) {
    engine::Transform* slide = Card(root, "EndOfGamePanel", {960, 1260}, "game/results_title", "Well played!");
    engine::Transform* card = slide->GetChild(1);
    Icon(card, "Star", {0, 330}, 230, "game_star", style::Sun);
    EndOfGamePanelUIController::Views v;
    v.XP = Text(card, "XP", {0, 150}, {700, 140}, "", "+0", 120, style::Ink);
    v.XPCaption = Text(card, "XPCaption", {0, 60}, {400, 60}, "game/xp", "XP", style::BodySize, style::Greyed);
    struct Gain {
        const char* Name;
        const char* Sprite;
        const char* Key;
        const char* Caption;
        engine::Color Colour;
        engine::TextLabel** Out;
    };
    const Gain gains[3] = {{"Coins", "game_coin", "game/coins", "Coins", style::Sun, &v.Coins},
                           {"Wood", "game_chest", "game/wood", "Wood", {0.78f, 0.52f, 0.3f, 1}, &v.Wood},
                           {"Gold", "game_chest", "game/gold", "Gold", style::Sun, &v.Gold}};
    for (int i = 0; i < 3; ++i) {
        float x = -280 + i * 280.0f;
        engine::Image* tile =
            UIBuilder::CreateImage(std::string(gains[i].Name) + "Tile", card,
                                   UIPlacement::Centered({x, -130}, {240, 250}), style::PaperShade, Panel);
        tile->RaycastTarget = false;
        Icon(tile->GetTransform(), "Icon", {0, 50}, 100, gains[i].Sprite, gains[i].Colour);
        *gains[i].Out = Text(tile->GetTransform(), "Value", {0, -25}, {220, 70}, "", "+0", 56, style::Ink);
        Text(tile->GetTransform(), "Caption", {0, -85}, {220, 50}, gains[i].Key, gains[i].Caption, style::SmallSize,
             style::Greyed);
    }
    v.Note = Text(card, "Note", {0, -340}, {860, 90}, "", "", style::SmallSize + 4, style::Coral);
    engine::TextLabel* hint = Text(card, "TapToContinue", {0, -500}, {800, 80}, "game/tap_to_continue",
                                   "Tap to continue", style::BodySize, style::Plum);
    v.TapHint = hint->GetGameObject();
    // The whole screen, over the card, is the panel's button.
    engine::Image* catcher =
        UIBuilder::CreateImage("SkipArea", slide, UIPlacement::Centered({0, 0}, {3000, 4000}), {0, 0, 0, 0});
    catcher->GetGameObject()->AddComponent<engine::Button>()->OnClick.AddListener([screen = _screen] {
        if (*screen) (*screen)->OnSkipEndOfGameButtonClick();
    });
    _panels.EndOfGame = Finish<EndOfGamePanelUIController>(slide, v);
}

} // namespace odlet
