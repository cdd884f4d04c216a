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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/ChevronsBackPanelUIController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GameModePanels.h"
#include "game/view/GamePopups.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/NoSkipperAvailablePanelUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "game/view/VisualNotificationPanelUIController.h"
#include "progress/GameConfigSO.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace style = game_style;

constexpr const char* Panel = "round_panel";
// Shared by the gauge and the pause button so both have the same height. The top bar starts 28
// units down and so ends at 28 + 150 = 178; the skipper strip is placed by hand at 200 to clear
// it, and has to move if this grows.
constexpr float TopBarHeight = 150;
// BuildNotices repeats half of this height in its hand-written badge position (20 + 250 / 2 =
// 145), so a change here has to be carried over there.
constexpr float BottomBarHeight = 250;

// Falls back to 2 without settings. The spoil and quit popups read it once, while the screen is
// built, so a later change of the setting does not reach them. The skip popup is given its cost
// each time it is displayed.
int SkipperCost() { return ConfigRegistry::Settings ? ConfigRegistry::Settings->NbSkipperConsumedDefault : 2; }

} // namespace

// Siblings created later draw over earlier ones, so the order of these calls is the drawing order:
// gauge, bottom bar and notices, then the vignette, then the chevron backdrop, then the popups.
// Each Build method stores the panels it makes in _panels.
GameScreenBuilder::GameScreenBuilder(engine::Transform* parent) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("GameCanvas", parent, UISortOrder::Screen + 1);
    engine::Transform* root = canvas->GetTransform();
    // The canvas gets two safe areas. This first one holds what stays under the vignette and the
    // backdrop; the popups get their own further down, created after both so that they end up on
    // top.
    engine::Transform* safe = SafeAreaCanvasUIController::CreateFitted(root, "SafeArea");
    BuildTop(safe);
    BuildBottomBar(safe);
    BuildNotices(safe);

    engine::Image* vignette =
        UIBuilder::CreateImage("Vignette", root, UIPlacement::FullScreen(), {0.05f, 0.03f, 0.1f, 0.45f});
    // The vignette covers the whole screen, so it must let taps through to whatever lies below it.
    // It hangs from the root and not from the safe area, which lets it reach the screen's edges.
    vignette->RaycastTarget = false;
    vignette->GetGameObject()->SetActive(false);
    _panels.Vignette = vignette->GetGameObject();
    BuildChevrons(root);

    // The popups draw over the backdrop.
    engine::Transform* popups = SafeAreaCanvasUIController::CreateFitted(root, "SafeArea");
    // First of the popups, so a card built later draws over the strip wherever the two overlap.
    BuildSkipperStrip(popups);
    BuildModeChoice(popups);
    BuildBuyGameMode(popups);
    BuildSkip(popups);
    BuildSpoil(popups);
    BuildRush(popups);
    BuildPause(popups);
    BuildConfirmQuit(popups);
    BuildNoSkipper(popups);
    BuildBoosterPreview(popups);
    BuildResults(popups);
    BuildTutorial(popups);
}

// Adds the panel component P to a finished layout, passing the other arguments to its constructor.
// Call it last in a Build method: the views handed in must already exist, and the whole subtree is
// inactive afterwards. The game object holds the component, and the pointer returned is only a
// reference to it. The template's body is in this file, so the panel types used with it have to be
// used from here.
template <typename P, typename... Args>
P* GameScreenBuilder::Finish(engine::Transform* rect, Args&&... args) {
    // Made active so the panel parks itself, then hidden until shown.
    P* panel = rect->GetGameObject()->AddComponent<P>(std::forward<Args>(args)...);
    rect->GetGameObject()->SetActive(false);
    return panel;
}

// Makes a text button that calls a GameUIController method without arguments. The closure copies
// _screen and the method pointer but not this, so it does not lean on the builder still being
// there. The controller is looked up through _screen at click time, so the buttons can be built
// before there is one, and a click while it is null does nothing. Buttons with an icon in place of
// a caption pass an empty key and caption.
engine::Button* GameScreenBuilder::AddButton(engine::Transform* parent, const std::string& name, Vec2 position,
                                             Vec2 size, const std::string& key, const std::string& caption,
                                             void (GameUIController::*handler)(), engine::Color colour) {
    return UIBuilder::CreateTextButton(
        parent, name, position, size, key, caption,
        [screen = _screen, handler] {
            if (*screen) ((*screen)->*handler)();
        },
        colour);
}

// Builds the frame the popups share and returns the outer rect, the part that slides. Its first
// child is the shadow and its second the card, and callers take the card with GetChild(1), so
// nothing may be inserted before it here. Positions on the card count from its centre: on a card
// 1320 high, y runs from -660 at the bottom to 660 at the top.
engine::Transform* GameScreenBuilder::Card(engine::Transform* root, const std::string& name, Vec2 size,
                                           const std::string& titleKey, const std::string& title) {
    engine::RectTransform* slide = UIBuilder::CreateRect(name, root, UIPlacement::Centered({0, 0}, size));
    UIBuilder::CreateImage("Shadow", slide->GetTransform(), UIPlacement::Centered({0, -14}, size), style::Shadow, Panel)
        ->RaycastTarget = false;
    engine::Image* card =
        UIBuilder::CreateImage("Card", slide->GetTransform(), UIPlacement::Centered({0, 0}, size), style::Paper, Panel);
    engine::Transform* c = card->GetTransform();
    // The ribbon that carries the title.
    UIBuilder::CreateImage("Ribbon", c, UIPlacement::At({0.5f, 1}, {0, 40}, {size.x - 160, 150}), style::Coral, Panel)
        ->RaycastTarget = false;
    // Centred on the ribbon. The ribbon's top stands 40 above the card's edge and it is 150 high,
    // so its middle is at 40 - 75 = -35 from that edge; on a card 1320 high that gives y = 660 -
    // 35 = 625. BuildBoosterPreview finds this label by its name, "Title".
    engine::TextLabel* heading = UIBuilder::CreateText(c, "Title", {0, size.y / 2 - 35}, {size.x - 200, 120}, titleKey,
                                                       title, style::HeadingSize, style::White);
    (void)heading;
    return slide->GetTransform();
}

// --- the top: gauge and pause ----------------------------------------------------------------

void GameScreenBuilder::BuildTop(engine::Transform* safe) {
    // Shifted 60 to the left to make room for the pause button. On a screen 1080 units wide the
    // gauge ends at 540 - 60 + 410 = 890 and the button starts at 1080 - 28 - 150 = 902, which
    // leaves 12 units between them.
    engine::RectTransform* top =
        UIBuilder::CreateRect("TimerPanel", safe, UIPlacement::At({0.5f, 1}, {-60, -28}, {820, TopBarHeight}));
    engine::Transform* t = top->GetTransform();
    UIBuilder::CreateImage("Frame", t, UIPlacement::FullScreen(), style::Bar, Panel)->RaycastTarget = false;
    engine::Image* icon = UIBuilder::CreateIcon(t, "Clock", {-330, 0}, 110, "game_clock", style::White);
    UIPlacement trackPlace = UIPlacement::Centered({75, 0}, {500, 58});
    engine::Image* track = UIBuilder::CreateImage("Track", t, trackPlace, style::Track, Panel);
    track->RaycastTarget = false;
    // The fill stretches over its parent, the track, so it follows the track's size without
    // numbers of its own.
    UIPlacement fillPlace = UIPlacement::FullScreen();
    engine::Image* fill =
        UIBuilder::CreateImage("Fill", track->GetTransform(), fillPlace, style::Mint, "game_gauge_fill");
    // As a horizontal Filled image the gauge shows part of its sprite according to a fill amount,
    // and its rect keeps the full width. The XP gauge in BuildModeChoice is set up differently,
    // around a pivot.
    fill->Type = engine::ImageTypeEnum::Filled;
    fill->FillMethod = engine::FillMethodEnum::Horizontal;
    fill->RaycastTarget = false;
    engine::TextLabel* time = UIBuilder::CreateText(t, "Time", {-238, 0}, {110, 100}, "", "0", 58, style::White);
    // Filled by position. The fill and the icon have the same type, as do the two rects, so a
    // swapped pair would still compile; check the order against TimerPanelUIController::Views when
    // either changes.
    TimerPanelUIController::Views views{fill, track->Rect(), time, icon, track->Rect()};
    _panels.Timer = top->GetGameObject()->AddComponent<TimerPanelUIController>(views);
    // The sliding panel goes on the same object as the timer controller, so hiding the slide
    // deactivates the timer's component along with its views.
    _panels.TimerSlide = Finish<SlidingPanel>(t, true);

    // A panel of its own, apart from the gauge, so that the button can be shown and hidden without
    // it.
    engine::RectTransform* pause =
        UIBuilder::CreateRect("PauseButtonPanel", safe, UIPlacement::At({1, 1}, {-28, -28}, {150, TopBarHeight}));
    engine::Button* button = AddButton(pause->GetTransform(), "PauseButton", {0, 0}, {150, TopBarHeight}, "", "",
                                       &GameUIController::OnPauseButtonClick, style::Bar);
    UIBuilder::CreateIcon(button->GetTransform(), "PauseIcon", {0, 0}, 80, "game_pause", style::White);
    _panels.PauseButton = Finish<SlidingPanel>(pause->GetTransform(), true);
}

// --- the bottom bar --------------------------------------------------------------------------

void GameScreenBuilder::BuildBottomBar(engine::Transform* safe) {
    UIPlacement place;
    // The anchors span the parent's full width, so Size.x is a difference and not a width: -40
    // leaves 20 units free on each side, and a parent 1080 wide gives a bar of 1040. The height is
    // fixed, and the pivot at the bottom edge makes Position.y the gap of 20 below the bar.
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
        UIBuilder::CreateImage("FlipBadge", b, UIPlacement::At({0, 0.5f}, {40, 0}, {200, 200}), style::Sky, "circle");
    badge->RaycastTarget = false;
    UIBuilder::CreateIcon(badge->GetTransform(), "FlipIcon", {0, 52}, 64, "game_flip", style::White);
    engine::TextLabel* count =
        UIBuilder::CreateText(badge->GetTransform(), "FlipCount", {0, -8}, {180, 80}, "", "0", 76, style::White);
    UIBuilder::CreateText(badge->GetTransform(), "FlipCaption", {0, -62}, {190, 44}, "game/flips", "Flips", 30,
                          style::White);
    _panels.Flip = bar->GetGameObject()->AddComponent<FlipPanelUIController>(count, badge);

    // One row per booster. The row number is used as an index throughout this method: row i fills
    // views[i], sets the button's place along the bar, and is what the automatic switches below
    // refer to. BuildBoosterPreview lists the boosters in the same order.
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
        // The centres fall at x = -95, 80, 255 and 430. Buttons 156 wide at a step of 175 leave 19
        // units between neighbours, and the first starts at -173, right of the flip badge.
        engine::Button* button = AddButton(b, std::string("Booster") + look.Name, {-95 + i * 175.0f, 8}, {156, 156}, "",
                                           "", look.Handler, look.Colour);
        engine::Image* face =
            UIBuilder::CreateIcon(button->GetTransform(), "Face", {0, 6}, 104, look.Sprite, style::White);
        engine::Image* chip = UIBuilder::CreateImage("StockChip", button->GetTransform(),
                                                     UIPlacement::At({1, 0}, {14, -14}, {74, 58}), style::Ink, Panel);
        // The chip overlaps the button's corner, so it must not take the taps meant for the
        // button.
        chip->RaycastTarget = false;
        engine::TextLabel* stock =
            UIBuilder::CreateText(chip->GetTransform(), "Stock", {0, 0}, {74, 58}, "", "0", 36, style::White);
        // Sets the whole entry and leaves AutoButton and AutoText at their defaults. The loop for
        // the automatic switches therefore has to come after this one, or its two fields would be
        // overwritten.
        views[size_t(i)] = {button, face, stock};
    }
    // The automatic switches sit on the time freeze and the hint, at their top edge.
    const std::pair<int, void (GameUIController::*)()> autos[2] = {
        {0, &GameUIController::OnAutoBoosterTimeFreezeButtonClick},
        {1, &GameUIController::OnAutoBoosterHintButtonClick}};
    // Uses the same x formula as the boosters, so the two must change together. A booster's top
    // edge is at 8 + 78 = 86, and a switch 52 high centred at 112 starts at 112 - 26 = 86, so it
    // rests exactly on that edge. Boosters 2 and 3 get no switch.
    for (const auto& [i, handler] : autos) {
        engine::Button* button = AddButton(b, std::string("AutoBooster") + looks[i].Name, {-95 + i * 175.0f, 112},
                                           {120, 52}, "", "", handler, style::Ink);
        engine::TextLabel* label = UIBuilder::CreateText(button->GetTransform(), "AutoText", {0, 0}, {116, 48},
                                                         "game/auto", "AUTO", 30, style::Greyed);
        views[size_t(i)].AutoButton = button;
        views[size_t(i)].AutoText = label;
        _autoButtons[size_t(i)] = button;
    }
    // Third user of the bar's object would be wrong to hide alone: the flip counter, the boosters
    // and the sliding panel added next are all components of it, so they are activated and
    // deactivated together.
    _panels.Boost = bar->GetGameObject()->AddComponent<BoostPanelUIController>(views);
    _panels.BottomBar = Finish<SlidingPanel>(b);
}

// --- mode choice -------------------------------------------------------------------------------

void GameScreenBuilder::BuildModeChoice(engine::Transform* root) {
    Vec2 size{940, 1320};
    engine::Transform* slide = Card(root, "ChooseGameModePanel", size, "game/choose_mode", "Choose a mode");
    // Child 1 is the card, after the shadow, as Card() builds them. Everything below goes on the
    // card so that it moves with the slide.
    engine::Transform* card = slide->GetChild(1);
    ChooseGameModePanelUIController::Views v;

    // The current deck's level: picture, coming game, XP gauge, hard mode, tip.
    engine::Image* summary = UIBuilder::CreateImage("LevelSummary", card, UIPlacement::Centered({0, 385}, {860, 330}),
                                                    style::PaperShade, Panel);
    summary->RaycastTarget = false;
    engine::Transform* m = summary->GetTransform();
    v.LevelImage = UIBuilder::CreateIcon(m, "LevelImage", {-330, 40}, 170, "mode_level", style::White);
    v.GameCounterText =
        UIBuilder::CreateText(m, "GameCounter", {-330, -100}, {200, 70}, "", "- 1", style::BodySize, style::Ink);
    engine::Image* track =
        UIBuilder::CreateImage("GaugeTrack", m, UIPlacement::Centered({90, 70}, {560, 56}), {0, 0, 0, 0.12f}, Panel);
    track->RaycastTarget = false;
    UIPlacement fillPlace = UIPlacement::FullScreen();
    // With the pivot on the left edge, a change of the gauge's width or horizontal scale keeps
    // that edge in place, and the bar grows to the right. With a centred pivot it would grow both
    // ways.
    fillPlace.Pivot = {0, 0.5f};
    v.GaugeImage = UIBuilder::CreateImage("GaugeImage", track->GetTransform(), fillPlace, style::Sky, Panel);
    v.GaugeImage->RaycastTarget = false;
    v.PercentText =
        UIBuilder::CreateText(m, "PercentText", {90, 10}, {560, 60}, "", "0%", style::SmallSize, style::Ink);
    engine::Image* hard =
        UIBuilder::CreateImage("HardMode", m, UIPlacement::Centered({280, 130}, {260, 54}), style::Coral, Panel);
    hard->RaycastTarget = false;
    UIBuilder::CreateText(hard->GetTransform(), "Text", {0, 0}, {250, 54}, "general/hard_mode", "Hard Mode", 30,
                          style::White);
    // Only the badge's object is handed over, so showing or hiding it takes the text inside along.
    v.HardMode = hard->GetGameObject();
    v.TipNoRewardText = UIBuilder::CreateText(m, "TipNoRewardText", {90, -95}, {600, 120}, "", "", 30, style::Ink);

    // Describes one mode button. GetMore is null for the normal mode, which has no tokens to buy;
    // the loop leaves that row before GetMore is read, and a further row without tokens would need
    // the same exit.
    struct ModeLook {
        const char* Name;
        const char* Key;
        const char* Title;
        const char* DescKey;
        const char* Desc;
        const char* Sprite;
        engine::Color Colour;
        GameModeEnum Mode;
        void (GameUIController::*Handler)();
        void (GameUIController::*GetMore)();
    };
    const ModeLook modes[3] = {
        {"Normal", "game/mode_normal", "Classic", "game/mode_normal_desc", "Beat the clock, earn XP", "game_clock",
         style::Coral, GameModeEnum::Normal, &GameUIController::OnChooseNormalModeButtonClick, nullptr},
        {"UnlimitedTime", "game/mode_unlimited_time", "Zen", "game/mode_unlimited_time_desc",
         "No clock, all the time you need", "mode_token_time", style::Mint, GameModeEnum::UnlimitedTime,
         &GameUIController::OnChooseUnlimitedTimeModeButtonClick,
         &GameUIController::OnGetMoreUnlimitedTimeTokenButtonclick},
        {"UnlimitedFlip", "game/mode_unlimited_flip", "Crazy flip", "game/mode_unlimited_flip_desc",
         "Flip as much as you like", "mode_token_flip", style::Plum, GameModeEnum::UnlimitedFlip,
         &GameUIController::OnChooseUnlimitedFlipModeButtonClick,
         &GameUIController::OnGetMoreUnlimitedFlipTokenButtonclick}};
    for (int i = 0; i < 3; ++i) {
        const ModeLook& look = modes[i];
        // The rows sit at y = 70, -180 and -430. Buttons 220 high at a step of 250 leave 30 units
        // between them; the first ends 40 below the summary, whose lower edge is at 385 - 165 =
        // 220, and the last stays 120 above the card's lower edge at -660.
        float y = 70 - i * 250.0f;
        engine::Button* button = AddButton(card, std::string("Choose") + look.Name + "ModeButton", {0, y}, {820, 220},
                                           "", "", look.Handler, style::Paper);
        engine::Transform* b = button->GetTransform();
        UIBuilder::CreateImage("Stripe", b, UIPlacement::At({0, 0.5f}, {0, 0}, {150, 220}), look.Colour, Panel)
            ->RaycastTarget = false;
        UIBuilder::CreateIcon(b, "Icon", {-335, 0}, 100, look.Sprite, style::White);
        engine::TextLabel* title =
            UIBuilder::CreateText(b, "Title", {20, 45}, {580, 80}, look.Key, look.Title, 52, style::Ink);
        UIBuilder::CreateText(b, "Description", {20, -20}, {600, 56}, look.DescKey, look.Desc, 28, style::Greyed);
        // The rest of the loop builds the lock text, the token stock and the get-more button,
        // which only the two token modes have. The normal button gets no controller of its own.
        if (look.Mode == GameModeEnum::Normal) continue;
        UnlimitedGameModeButtonUIController::Views u;
        u.TitleText = title;
        u.LockText = UIBuilder::CreateText(b, "LockText", {20, -72}, {600, 46}, "", "", 26, style::Coral);
        engine::RectTransform* stock =
            UIBuilder::CreateRect("StockPanel", b, UIPlacement::Centered({355, 0}, {100, 160}));
        u.StockPanel = stock->GetGameObject();
        // The infinity mark and the stock number below are both centred at {0, 20} in the stock
        // panel, so they are alternatives: with both active they would draw over each other.
        u.InfinityImage =
            UIBuilder::CreateIcon(stock->GetTransform(), "InfinityImage", {0, 20}, 80, "mode_infinity", look.Colour)
                ->GetGameObject();
        u.StockText = UIBuilder::CreateText(stock->GetTransform(), "StockText", {0, 20}, {120, 80}, "", "0",
                                            style::BodySize, style::Ink);
        // Lies inside the mode button's area but has its own handler, so tapping it asks for more
        // tokens and does not choose the mode.
        engine::Button* more = AddButton(stock->GetTransform(), "GetMoreTokenButton", {0, -50}, {90, 60}, "", "+",
                                         look.GetMore, look.Colour);
        u.GetMoreTokenButton = more->GetGameObject();
        // The controller sits on the button's own object. The choice below has just two outcomes,
        // so any mode other than UnlimitedTime ends up in UnlimitedFlipButton; a third token mode
        // would need a field and a case of its own.
        auto* controller = button->GetGameObject()->AddComponent<UnlimitedGameModeButtonUIController>(u, look.Mode);
        (look.Mode == GameModeEnum::UnlimitedTime ? v.UnlimitedTimeButton : v.UnlimitedFlipButton) = controller;
    }
    _panels.ChooseGameMode = Finish<ChooseGameModePanelUIController>(slide, v);
}

// The mode-token panel: a mode's token stock and its offers, from the top.
void GameScreenBuilder::BuildBuyGameMode(engine::Transform* root) {
    engine::Transform* slide = Card(root, "BuyGameModePanel", {900, 1120}, "game/mode_tokens", "Game tokens");
    engine::Transform* card = slide->GetChild(1);
    BuyGameModePanelUIController::Views v;
    v.PlayTokenImage = UIBuilder::CreateIcon(card, "PlayTokenImage", {-120, 350}, 130, "mode_token_time", style::Mint);
    v.StockText = UIBuilder::CreateText(card, "StockText", {80, 350}, {220, 130}, "", "0", 96, style::Ink);
    v.PlayTokenText = UIBuilder::CreateText(card, "PlayTokenText", {0, 250}, {780, 60}, "game/play_with_token",
                                            "One token per game", style::SmallSize, style::Greyed);
    v.BuyMoreGamesText =
        UIBuilder::CreateText(card, "BuyMoreGamesText", {0, 160}, {780, 110}, "", "", style::SmallSize, style::Ink);
    // The library can be null. The tiered button then gets an empty list and the coin button a
    // null offer, and the layout is still built in full.
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    // Builds one mode's pair of offers, the tiered one on the left and the coin one on the right.
    // It returns the panel's object and writes the two buttons through the references, straight
    // into the fields of v. Both modes' panels are placed at {0, -10}, so they are meant to be
    // shown one at a time.
    auto offers = [&](const char* name, GameModeEnum mode, ShopMultiVirtualMoneyBuyButtonUIController*& tiered,
                      ShopVirtualMoneyBuyButtonUIController*& coin) {
        engine::RectTransform* panel = UIBuilder::CreateRect(name, card, UIPlacement::Centered({0, -10}, {800, 200}));
        std::vector<const VirtualMoneyPurchaseSO*> tiers;
        if (library) tiers = library->TokenTiers(mode);
        tiered = ShopMultiVirtualMoneyBuyButtonUIController::Create(
            panel->GetTransform(), "TieredBuyButton", UIPlacement::Centered({-200, 0}, {340, 140}), tiers);
        coin = ShopVirtualMoneyBuyButtonUIController::Create(panel->GetTransform(), "CoinBuyButton",
                                                             UIPlacement::Centered({200, 0}, {340, 140}),
                                                             library ? library->TokenForCoin(mode) : nullptr);
        return panel->GetGameObject();
    };
    v.UnlimitedTimeItemsPanel = offers("UnlimitedTimeItemsPanel", GameModeEnum::UnlimitedTime,
                                       v.UnlimitedTimeForGoldBuyButton, v.UnlimitedTimeForCoinBuyButton);
    v.UnlimitedFlipItemsPanel = offers("UnlimitedFlipItemsPanel", GameModeEnum::UnlimitedFlip,
                                       v.UnlimitedFlipForWoodBuyButton, v.UnlimitedFlipForCoinBuyButton);
    // Stands apart from the offers: 100 high around y = -170, it ends at -120 at the top, just
    // below the offer panels, whose lower edge is at -10 - 100 = -110.
    engine::Image* forever = UIBuilder::CreateImage(
        "PlayForeverPanel", card, UIPlacement::Centered({0, -170}, {780, 100}), style::PaperShade, Panel);
    forever->RaycastTarget = false;
    UIBuilder::CreateIcon(forever->GetTransform(), "Infinity", {-300, 0}, 80, "mode_infinity", style::Plum);
    UIBuilder::CreateText(forever->GetTransform(), "Text", {50, 0}, {620, 90}, "game/mode_open_forever",
                          "This mode is yours for ever", style::SmallSize, style::Ink);
    v.PlayForeverPanel = forever->GetGameObject();
    // Back and play side by side, as on the booster preview.
    engine::Button* play = AddButton(card, "ValidateBuyGameModeTokenButton", {170, -400}, {450, 140}, "ui/play", "Play",
                                     &GameUIController::OnValidateBuyGameModeTokenButtonClick, style::Mint);
    // AddButton returns the button and not its caption, so the label is fetched from the button's
    // children to let the controller change the text.
    v.PlayText = play->GetComponentInChildren<engine::TextLabel>();
    AddButton(card, "BackFromBuyGameModeButton", {-230, -400}, {330, 140}, "ui/back", "Back",
              &GameUIController::OnBackFromBuyGameModePanelClick, style::Greyed);
    _panels.BuyGameMode = Finish<BuyGameModePanelUIController>(slide, v);
}

// The skipper strip, under the gauge and over the backdrop, shown around the skip and spoil popups.
void GameScreenBuilder::BuildSkipperStrip(engine::Transform* popups) {
    // Anchored to the top centre of the popups' safe area. From 200 down and 100 high, it covers
    // 200 to 300, below the gauge, which ends at 178.
    _panels.SkipperStock =
        SkipperStockPanelUIController::Create(popups, UIPlacement::At({0.5f, 1}, {0, -200}, {700, 100}), {});
}

// --- popups ------------------------------------------------------------------------------------

void GameScreenBuilder::BuildSkip(engine::Transform* root) {
    engine::Transform* slide = Card(root, "SkipOdletPanel", {900, 760}, "game/time_over", "Time's up!");
    // Take the card now, while it is still child 1: moving the catcher to the front of the list
    // below shifts the shadow to 1 and the card to 2.
    engine::Transform* card = slide->GetChild(1);
    // Taps beside the button land here (behind the card's controls).
    engine::Image* catcher =
        UIBuilder::CreateImage("TapAnywhere", slide, UIPlacement::Centered({0, 0}, {3000, 4000}), {0, 0, 0, 0});
    // The first sibling draws first, which puts the catcher behind the shadow and the card. Left
    // in last place, it would cover the skip button and take its taps.
    catcher->GetTransform()->SetSiblingIndex(0);
    UIBuilder::CreateText(card, "Text", {0, 140}, {780, 130}, "game/skip_text",
                          "The Odlet is revealed. Skip to the next one?", style::BodySize, style::Ink);
    engine::RectTransform* cost =
        UIBuilder::CreateRect("ConsumeSkipperPanel", card, UIPlacement::Centered({0, -30}, {400, 140}));
    UIBuilder::CreateIcon(cost->GetTransform(), "SkipperIcon", {-70, 0}, 120, "game_skipper", style::Coral);
    // The "-2" is only a starting text; SkipOdletPanelUIController::DoDisplayPanel writes the real
    // cost each time the popup is shown.
    engine::TextLabel* costText =
        UIBuilder::CreateText(cost->GetTransform(), "Cost", {70, 0}, {160, 120}, "", "-2", 80, style::Ink);
    engine::Button* skip = AddButton(card, "SkipButton", {0, -235}, {520, 150}, "game/skip", "Skip",
                                     &GameUIController::OnValidateSkipOdletButtonClick, style::Coral);
    // The panel gets the skip button itself, so a late tap beside it can call Click() and run the
    // same handler as a direct press.
    auto* panel = Finish<SkipOdletPanelUIController>(slide, cost->GetTransform(), costText, skip);
    // The catcher becomes a button only now because its listener needs the panel's pointer. Both
    // belong to the same slide, so the raw pointer in the closure refers to a component of the
    // same subtree. It works on an object Finish has already hidden, and takes taps once the slide
    // is shown.
    auto* catcherButton = catcher->GetGameObject()->AddComponent<engine::Button>();
    catcherButton->OnClick.AddListener([panel] { panel->AlertMustConsumeSkipper(); });
    _panels.SkipOdlet = panel;
}

void GameScreenBuilder::BuildSpoil(engine::Transform* root) {
    engine::Transform* slide = Card(root, "SpoilOdletPanel", {900, 800}, "game/spoiled", "Odlet spoiled!");
    engine::Transform* card = slide->GetChild(1);
    UIBuilder::CreateText(card, "Text", {0, 170}, {780, 130}, "game/spoil_text", "That pair hid the Odlet. It is lost.",
                          style::BodySize, style::Ink);
    engine::RectTransform* cost =
        UIBuilder::CreateRect("ConsumeSkipperPanel", card, UIPlacement::Centered({0, 20}, {400, 140}));
    UIBuilder::CreateIcon(cost->GetTransform(), "SkipperIcon", {-70, 0}, 120, "game_skipper", style::Coral);
    // The label and the cost handed to the controller further down come from the same
    // SkipperCost(), so the number shown is the number the stock is checked against.
    UIBuilder::CreateText(cost->GetTransform(), "Cost", {70, 0}, {160, 120}, "", "-" + std::to_string(SkipperCost()),
                          80, style::Ink);
    engine::RectTransform* validate =
        UIBuilder::CreateRect("ValidatePanel", card, UIPlacement::Centered({0, -230}, {800, 200}));
    AddButton(validate->GetTransform(), "ValidateSpoilButton", {0, 0}, {520, 150}, "game/continue", "Continue",
              &GameUIController::OnValidateSpoilOdletButtonClick, style::Coral);
    // Takes the same place as the validate panel, so only one of the two may be active. It starts
    // hidden, and SpoilOdletPanelUIController sets both through ShowValidate at each display.
    engine::RectTransform* refill =
        UIBuilder::CreateRect("RefillPanel", card, UIPlacement::Centered({0, -230}, {800, 200}));
    UIBuilder::CreateText(refill->GetTransform(), "Wait", {0, 0}, {780, 160}, "game/spoil_wait",
                          "Not enough skippers: they refill over time.", style::BodySize, style::Coral);
    refill->GetGameObject()->SetActive(false);
    // The stock is not passed here. Until SetSkipperStock gives the controller one, it treats the
    // cost as covered and shows the validate control.
    _panels.SpoilOdlet = Finish<SpoilOdletPanelUIController>(slide, validate->GetGameObject(), refill->GetGameObject(),
                                                             cost->GetTransform(), SkipperCost());
}

void GameScreenBuilder::BuildRush(engine::Transform* root) {
    engine::Transform* slide = Card(root, "OdletRushPanel", {920, 820}, "game/rush_title", "Odlet rush!");
    engine::Transform* card = slide->GetChild(1);
    UIBuilder::CreateIcon(card, "RushIcon", {0, 170}, 170, "game_rush", style::Sun);
    // The normal and the tutorial message share one position, and DoDisplayPanel activates one of
    // them. The tutorial text is longer, so it gets a box 20 units higher and type 4 units
    // smaller.
    engine::TextLabel* normal =
        UIBuilder::CreateText(card, "NormalMessage", {0, -10}, {800, 160}, "game/rush_text",
                              "Every Odlet left, one after another. Be quick!", style::BodySize, style::Ink);
    engine::TextLabel* tutorial = UIBuilder::CreateText(
        card, "TutorialMessage", {0, -10}, {800, 180}, "game/rush_tutorial",
        "Few pairs are left: the Odlets come one after another, and flips are off. Find them fast!",
        style::BodySize - 4, style::Ink);
    engine::Button* go = AddButton(card, "ValidateOdletRushButton", {0, -250}, {480, 150}, "game/rush_go", "Go!",
                                   &GameUIController::OnValidateOdletRushButtonClick, style::Plum);
    // The controller's Awake turns the button's Interactable off, and DoDisplayPanel turns it on
    // after the slide, so nothing has to be done to the button here.
    _panels.OdletRush =
        Finish<OdletRushPanelUIController>(slide, normal->GetGameObject(), tutorial->GetGameObject(), go);
}

void GameScreenBuilder::BuildPause(engine::Transform* root) {
    engine::Transform* slide = Card(root, "PausePanel", {860, 700}, "game/pause", "Pause");
    engine::Transform* card = slide->GetChild(1);
    AddButton(card, "ResumeButton", {0, 90}, {560, 160}, "game/resume", "Resume",
              &GameUIController::OnResumeButtonClick, style::Mint);
    // Made with CreateButton because OnAbandonButtonClick takes a bool, which AddButton's handler
    // type cannot carry. The false distinguishes this call from the give-up button in
    // BuildNoSkipper, which passes true. The closure keeps AddButton's rule: a copy of _screen and
    // a null test at click time.
    engine::Button* quit = UIBuilder::CreateButton("AbandonButton", card, UIPlacement::Centered({0, -130}, {560, 150}),
                                                   "Quit game", [screen = _screen] {
                                                       if (*screen) (*screen)->OnAbandonButtonClick(false);
                                                   });
    // This CreateButton call takes neither a colour nor a text key, so both are applied
    // afterwards; with AddButton they are arguments.
    quit->GetComponent<engine::Image>()->SetColor(style::Greyed);
    LocalizedText::Bind(quit, "game/quit_game");
    _panels.Pause = Finish<SlidingPanel>(slide);
}

void GameScreenBuilder::BuildConfirmQuit(engine::Transform* root) {
    engine::Transform* slide = Card(root, "ConfirmQuitPanel", {880, 720}, "game/quit_title", "Quit this game?");
    engine::Transform* card = slide->GetChild(1);
    UIBuilder::CreateText(card, "Text", {0, 120}, {780, 140}, "game/quit_text", "Leaving costs skippers, like a skip.",
                          style::BodySize, style::Ink);
    UIBuilder::CreateIcon(card, "SkipperIcon", {-70, -20}, 100, "game_skipper", style::Coral);
    // Shows the same SkipperCost() as the spoil popup. It is a plain label that no controller is
    // given, so its text stays as built here.
    UIBuilder::CreateText(card, "Cost", {60, -20}, {160, 100}, "", "-" + std::to_string(SkipperCost()), 70, style::Ink);
    AddButton(card, "CancelQuitButton", {-200, -220}, {360, 150}, "game/stay", "Stay",
              &GameUIController::OnCancelQuitButtonClick, style::Mint);
    AddButton(card, "ConfirmQuitButton", {200, -220}, {360, 150}, "game/quit", "Quit",
              &GameUIController::OnConfirmQuitButtonClick, style::Coral);
    _panels.ConfirmQuit = Finish<ConfirmQuitPanelUIController>(slide);
}

// The card reads from top to bottom: the status, three offers, one slot that holds either the
// refill button or the continue button, and the give-up button. The offers sit at y = 160, -10 and
// -180; 150 high at a step of 170, they leave 20 units between them.
void GameScreenBuilder::BuildNoSkipper(engine::Transform* root) {
    engine::Transform* slide = Card(root, "NoSkipperAvailablePanel", {940, 1400}, "game/time_over", "Time's up!");
    engine::Transform* card = slide->GetChild(1);
    NoSkipperAvailablePanelUIController::Views v;
    UIBuilder::CreateIcon(card, "SkipperIcon", {-330, 470}, 110, "game_skipper", style::Greyed);
    UIBuilder::CreateText(card, "Text", {60, 470}, {700, 110}, "game/no_skipper_text",
                          "No skippers left to skip this Odlet.", style::SmallSize + 4, style::Ink);
    v.Status = UIBuilder::CreateText(card, "Status", {0, 330}, {840, 130}, "", "", style::SmallSize + 4, style::Plum);

    // An offer: a wide button with its mark on the left and its caption.
    auto offer = [&](const char* name, float y, const char* key, const char* caption, const char* sprite,
                     void (GameUIController::*handler)(), engine::Image** mark, engine::TextLabel** text) {
        // The button is made without a caption of its own, and the mark and the label are added as
        // children. That leaves the label under a known name, "Caption", which the coin offer
        // looks up below.
        engine::Button* button = AddButton(card, name, {0, y}, {800, 150}, "", "", handler, style::PaperShade);
        engine::Image* image = UIBuilder::CreateIcon(button->GetTransform(), "Mark", {-320, 0}, 96, sprite, style::Ink);
        engine::TextLabel* label = UIBuilder::CreateText(button->GetTransform(), "Caption", {60, 0}, {600, 120}, key,
                                                         caption, style::BodySize, style::Ink);
        // Both out parameters may be null, for callers that need no later access to the mark or
        // the label.
        if (mark) *mark = image;
        if (text) *text = label;
        return button;
    };
    v.WatchAdsButton = offer("WatchAdsButton", 160, "game/watch_video", "Watch a video: refill", "watch_ads",
                             &GameUIController::OnWatchAdToRefillTimerButtonClick, &v.WatchAdsImage, nullptr);
    // Held in a local only to recolour it: the lambda paints each mark in the ink colour, and the
    // coin should be yellow like the one on the refill button. The call below fills it in because
    // its address is passed, so it can be used without a test.
    engine::Image* coinMark = nullptr;
    v.ContinueWithCoinButton = offer("ContinueWithCoinButton", -10, "game/continue_with_coins", "Refill with coins",
                                     "game_coin", &GameUIController::OnContinueWithCoinButtonClick, &coinMark, nullptr);
    coinMark->SetColor(style::Sun);
    // Moves the caption 70 units to the left to free the right end for the price. The caption is
    // 600 wide, so its box now ends at 290 instead of 360, while the price starts at 320 - 65 =
    // 255; the caption's text is expected to be shorter than its box.
    if (auto* caption = v.ContinueWithCoinButton->GetTransform()->FindChild("Caption"))
        caption->GetGameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition = {-10, 0};
    v.ContinueWithCoinPrice = UIBuilder::CreateText(v.ContinueWithCoinButton->GetTransform(), "Price", {320, 0},
                                                    {130, 100}, "", "", style::BodySize, style::Coral);
    // The tick is centred at {320, 0}, exactly where the price is, so it stands in for the price
    // and starts hidden.
    engine::Image* check =
        UIBuilder::CreateIcon(v.ContinueWithCoinButton->GetTransform(), "Check", {320, 0}, 90, "check", style::Mint);
    check->GetGameObject()->SetActive(false);
    v.ContinueWithCoinCheck = check->GetGameObject();
    // The only offer that also keeps its label in the views, so the controller can change this
    // caption later.
    v.AskAFriendButton = offer("AskAFriendButton", -180, "game/ask_friend", "Ask a friend: +5 s", "share",
                               &GameUIController::OnAskAFriendButtonClick, &v.AskAFriendImage, &v.AskAFriendText);

    // While waiting: the refill offer; once a way is taken: the continue control.
    engine::RectTransform* refill =
        UIBuilder::CreateRect("RefillSkipperButtonPanel", card, UIPlacement::Centered({0, -380}, {800, 170}));
    v.RefillSkipperButton =
        AddButton(refill->GetTransform(), "RefillSkipperButton", {0, 0}, {800, 150}, "game/refill_skippers",
                  "Refill skippers", &GameUIController::OnRefillSkipperButtonClick, style::Sky);
    // Done while the caption is the only label under the button: the price added below is a second
    // one, and this search takes the first it finds. Moving the caption 70 to the left makes room
    // for the coin at 250 and the price at 330.
    if (auto* caption = v.RefillSkipperButton->GetComponentInChildren<engine::TextLabel>())
        caption->GetComponent<engine::RectTransform>()->AnchoredPosition = {-70, 0};
    UIBuilder::CreateIcon(v.RefillSkipperButton->GetTransform(), "CoinIcon", {250, 0}, 70, "game_coin", style::Sun);
    v.RefillSkipperPrice = UIBuilder::CreateText(v.RefillSkipperButton->GetTransform(), "Price", {330, 0}, {110, 100},
                                                 "", "", style::BodySize, style::White);
    v.RefillSkipperButtonPanel = refill->GetGameObject();
    // Shares the refill panel's slot at y = -380, so the two must not be active together. It
    // starts hidden, which makes the refill offer the initial state.
    engine::RectTransform* resume =
        UIBuilder::CreateRect("ContinueButtonPanel", card, UIPlacement::Centered({0, -380}, {800, 170}));
    AddButton(resume->GetTransform(), "ContinueAfterTimeOverButton", {0, 0}, {600, 160}, "game/continue", "Continue",
              &GameUIController::OnContinueAfterTimeOverButtonClick, style::Mint);
    resume->GetGameObject()->SetActive(false);
    v.ContinueButtonPanel = resume->GetGameObject();

    // Built like the quit button of the pause panel and for the same reason, the bool argument;
    // true is what this popup passes.
    engine::Button* giveUp = UIBuilder::CreateButton("GiveUpButton", card, UIPlacement::Centered({0, -560}, {600, 120}),
                                                     "Give up", [screen = _screen] {
                                                         if (*screen) (*screen)->OnAbandonButtonClick(true);
                                                     });
    giveUp->GetComponent<engine::Image>()->SetColor(style::Greyed);
    LocalizedText::Bind(giveUp, "game/give_up");
    _panels.NoSkipper = Finish<NoSkipperAvailablePanelUIController>(slide, v, ConfigRegistry::Settings);
}

// --- the booster preview -----------------------------------------------------------------------

void GameScreenBuilder::BuildBoosterPreview(engine::Transform* root) {
    // The key and the title are empty because the controller writes the heading itself, through
    // v.Title.
    engine::Transform* slide = Card(root, "PreviewBoosterPanel", {940, 1240}, "", "");
    engine::Transform* card = slide->GetChild(1);
    PreviewBoosterPanelUIController::Views v;
    // Relies on Card() naming its heading "Title" and making it a direct child of the card. The
    // result is used without a null test, so renaming or moving that label there would break this
    // line.
    v.Title = card->FindChild("Title")->GetGameObject()->GetComponent<engine::TextLabel>();
    v.TitleTip = UIBuilder::CreateText(card, "TitleTip", {0, 390}, {820, 130}, "", "", style::BodySize - 4, style::Ink);
    // The row above the lines: the caption at the left, the shop at the right
    // with room between them (where the free boosters' badge shows).
    UIBuilder::CreateText(card, "BoostersCaption", {-200, 290}, {420, 70}, "game/your_boosters", "Your boosters",
                          style::SmallSize, style::Greyed, TextAnchorEnum::MiddleLeft);
    struct Line {
        const char* Name;
        const char* Sprite;
        const char* Key;
        const char* Caption;
        engine::Color Colour;
    };
    // The row number matters in three places: it picks the entry of v.Counters, sets the height on
    // the card, and marks rows 0 and 3 as the time freeze and flip bunch lines below. Reordering
    // the table means changing those two tests as well.
    const Line lines[4] = {{"TimeFreeze", "game_timefreeze", "game/preview_timefreeze", "Stops the clock", style::Ice},
                           {"Hint", "game_hint", "game/preview_hint", "Shows where the Odlet is", style::Sun},
                           {"OdletBomb", "game_bomb", "game/preview_bomb", "Finds the Odlet for you", style::Coral},
                           {"FlipBunch", "game_flipbunch", "game/preview_flipbunch", "Gives back flips", style::Sky}};
    for (int i = 0; i < 4; ++i) {
        // The lines are centred at y = 170, 20, -130 and -280. Each is 130 high, so a step of 150
        // leaves 20 units between them, and the last ends at -345, 50 above the back and play
        // buttons, which start at -470 + 75 = -395.
        engine::Image* line =
            UIBuilder::CreateImage(std::string(lines[i].Name) + "BoosterPanel", card,
                                   UIPlacement::Centered({0, 170 - i * 150.0f}, {820, 130}), style::PaperShade, Panel);
        line->RaycastTarget = false;
        engine::Image* disc = UIBuilder::CreateImage(
            "Disc", line->GetTransform(), UIPlacement::Centered({-340, 0}, {110, 110}), lines[i].Colour, "circle");
        disc->RaycastTarget = false;
        UIBuilder::CreateIcon(disc->GetTransform(), "Icon", {0, 0}, 76, lines[i].Sprite, style::White);
        engine::TextLabel* caption =
            UIBuilder::CreateText(line->GetTransform(), "Caption", {-20, 0}, {520, 110}, lines[i].Key, lines[i].Caption,
                                  style::SmallSize, style::Ink);
        caption->Alignment = TextAnchorEnum::MiddleLeft;
        v.Counters[size_t(i)] = UIBuilder::CreateText(line->GetTransform(), "Counter", {330, 0}, {120, 100}, "", "0",
                                                      style::HeadingSize, style::Plum);
        // These two lines are also handed over as whole objects, so the controller can show or
        // hide them with their icon, caption and counter.
        if (i == 0) v.TimeFreezeLine = line->GetGameObject();
        if (i == 3) v.FlipBunchLine = line->GetGameObject();
    }
    engine::Image* badge = UIBuilder::CreateImage("FreeBoosterPanel", card, UIPlacement::Centered({20, 290}, {280, 70}),
                                                  style::Mint, Panel);
    // The badge covers x = -120 to 160 and the shop button starts at 190, so 30 units stay free
    // between them. On the left the badge reaches into the box of the caption, whose text is
    // aligned to the left from -410; about 290 units are open to that text while the badge is
    // shown.
    badge->RaycastTarget = false;
    UIBuilder::CreateText(badge->GetTransform(), "Text", {0, 0}, {266, 64}, "game/free_boosters", "Free boosters!", 30,
                          style::White)
        ->GetGameObject()
        ->AddComponent<ShrinkTextToWidth>(22);
    badge->GetGameObject()->SetActive(false);
    v.FreeBoosterBadge = badge->GetGameObject();
    engine::Button* shop = AddButton(card, "GetMoreBoosterButton", {300, 290}, {220, 80}, "game/get_more_boosters",
                                     "Shop", &GameUIController::OnGetMoreBoosterButtonClick, style::Plum);
    // The button is only 220 by 80, so its caption is set to the small size once the button
    // exists.
    if (auto* caption = shop->GetComponentInChildren<engine::TextLabel>(true)) caption->FontSize = style::SmallSize;
    AddButton(card, "BackFromPreviewBoosterButton", {-230, -470}, {330, 150}, "game/back", "Back",
              &GameUIController::OnBackFromPreviewBoosterButtonClick, style::Greyed);
    AddButton(card, "ValidatePreviewBoosterButton", {170, -470}, {450, 150}, "game/play", "Play!",
              &GameUIController::OnValidatePreviewBoosterButtonClick, style::Coral);
    _panels.PreviewBooster = Finish<PreviewBoosterPanelUIController>(slide, v);
}

// --- the chevron backdrop ----------------------------------------------------------------------

void GameScreenBuilder::BuildChevrons(engine::Transform* root) {
    engine::RectTransform* rect = UIBuilder::CreateRect("ChevronsBackPanel", root, UIPlacement::FullScreen());
    // The dark background takes the taps meant for the board behind.
    engine::Image* background = UIBuilder::CreateImage("Background", rect->GetTransform(), UIPlacement::FullScreen(),
                                                       {0.07f, 0.05f, 0.14f, 0.7f});
    UIPlacement column = UIPlacement::At({0.5f, 1}, {0, 0}, {1080, 2400});
    // Pins the column's top edge to the top centre of the screen. Its size is fixed at 1080 by
    // 2400, so on a shorter screen the surplus runs off the bottom.
    column.Pivot = {0.5f, 1};
    engine::RectTransform* parent = UIBuilder::CreateRect("Chevrons", rect->GetTransform(), column);
    auto* layout = parent->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Starts at the closed spacing, the constant the controller itself defines, so the layout and
    // ChevronsBackPanelUIController agree on the resting state.
    layout->Spacing = ChevronsBackPanelUIController::ClosedSpacing;
    layout->ChildAlignment = TextAnchorEnum::UpperCenter;
    // The layout group stacks the chevrons downwards in creation order. Each is slightly more
    // opaque than the one above: alpha starts at 0.05 for i = 0 and reaches 0.05 + 0.004 * 15 =
    // 0.11 for the last.
    for (int i = 0; i < 16; ++i) {
        engine::Image* chevron =
            UIBuilder::CreateImage("Chevron", parent->GetTransform(), UIPlacement::Centered({0, 0}, {1000, 236}),
                                   {1, 1, 1, 0.05f + 0.004f * float(i)}, "chevron");
        // Leaves the taps to the background image behind the chevrons, the one element here that
        // is meant to catch them.
        chevron->RaycastTarget = false;
    }
    // Does not go through Finish, but follows the same order: the component is added while the
    // object is active, and the object is hidden afterwards. Backdrop is that same object, so
    // activating it brings up the background and the chevrons together.
    _panels.Chevrons = rect->GetGameObject()->AddComponent<ChevronsBackPanelUIController>(
        parent->GetTransform(), background, ConfigRegistry::Settings);
    rect->GetGameObject()->SetActive(false);
    _panels.Backdrop = rect->GetGameObject();
}

// --- notices -----------------------------------------------------------------------------------

void GameScreenBuilder::BuildNotices(engine::Transform* safe) {
    // Above the bottom bar's flip counter; the object that holds them takes no taps.
    engine::RectTransform* holder = UIBuilder::CreateRect("VisualNotificationPanel", safe, UIPlacement::FullScreen());
    engine::Transform* h = holder->GetTransform();
    // Makes an empty notice and returns its rect with its canvas group; the callers put the text
    // or icon inside.
    auto notice = [&](const char* name, Vec2 position, Vec2 size) {
        UIPlacement place = UIPlacement::At({0, 0}, position, size);
        // The anchor stays at the lower left corner but the pivot moves to the middle, so the
        // position given is the notice's centre. A notice can thus be placed on the flip badge by
        // using the badge's own centre.
        place.Pivot = {0.5f, 0.5f};
        engine::RectTransform* rect = UIBuilder::CreateRect(name, h, place);
        VisualNotificationPanelUIController::Notice n{rect, rect->GetGameObject()->AddComponent<engine::CanvasGroup>()};
        // The notices lie over the bottom bar, so their group must not block the buttons below.
        // They also start fully transparent, which means activating one is not enough to see it:
        // its alpha has to be raised too.
        n.Group->BlocksRaycasts = false;
        n.Group->Alpha = 0;
        return n;
    };
    // The flip counter's badge sits 60 units in from the left, 145 up.
    const Vec2 flipBadge{160, 145};
    VisualNotificationPanelUIController::Views v;
    // The badge's centre follows from BuildBottomBar: x is the margin 20, the offset 40 and half
    // of 200, so 160; y is the gap 20 and half of 250, so 145. This notice is centred 150 higher,
    // at 295, above the bar's top edge at 270. Moving the badge or resizing the bar means updating
    // those numbers.
    v.MinusOne = notice("MinusOneFlipNotice", {flipBadge.x, flipBadge.y + 150}, {160, 90});
    UIBuilder::CreateText(v.MinusOne.Panel->GetTransform(), "Text", {0, 0}, {160, 90}, "", "-1", 72, style::Coral);
    // Same place and size as the minus-one notice, so a loss and a gain of flips appear at the
    // same spot above the badge.
    v.ReloadFlip = notice("ReloadFlipNotice", {flipBadge.x, flipBadge.y + 150}, {160, 90});
    // Without a game config the count is 0 and the label reads "+0". The label is kept in the
    // views, so its text can still be replaced.
    int bunch = ConfigRegistry::GameConfig ? ConfigRegistry::GameConfig->NbFlipPerFlipBunch : 0;
    v.ReloadCounterText = UIBuilder::CreateText(v.ReloadFlip.Panel->GetTransform(), "Counter", {0, 0}, {160, 90}, "",
                                                "+" + std::to_string(bunch), 72, style::Mint);
    v.NoMoreFlip = notice("NoMoreFlipNotice", {flipBadge.x, flipBadge.y}, {90, 90});
    UIBuilder::CreateIcon(v.NoMoreFlip.Panel->GetTransform(), "Flip", {0, 0}, 90, "game_flip", style::Coral);
    v.NoMoreBooster = notice("NoMoreBoosterNotice", {540, flipBadge.y}, {90, 90});
    v.NoMoreBoosterImage = UIBuilder::CreateIcon(v.NoMoreBooster.Panel->GetTransform(), "Booster", {0, 0}, 90,
                                                 "booster_time_freeze_disabled", style::White);
    // Hides the four notices one by one and leaves the holder active, because the holder carries
    // the controller that has to bring them back. A notice added above must join this list too.
    for (const VisualNotificationPanelUIController::Notice* n :
         {&v.MinusOne, &v.ReloadFlip, &v.NoMoreFlip, &v.NoMoreBooster})
        n->Panel->GetGameObject()->SetActive(false);
    _panels.Notices = holder->GetGameObject()->AddComponent<VisualNotificationPanelUIController>(v);
}

// --- results -----------------------------------------------------------------------------------

void GameScreenBuilder::BuildResults(engine::Transform* root) {
    engine::Transform* slide = Card(root, "EndOfGamePanel", {960, 1260}, "game/results_title", "Well played!");
    engine::Transform* card = slide->GetChild(1);
    UIBuilder::CreateIcon(card, "Star", {0, 330}, 230, "game_star", style::Sun);
    EndOfGamePanelUIController::Views v;
    v.XP = UIBuilder::CreateText(card, "XP", {0, 150}, {700, 140}, "", "+0", 120, style::Ink);
    v.XPCaption =
        UIBuilder::CreateText(card, "XPCaption", {0, 60}, {400, 60}, "game/xp", "XP", style::BodySize, style::Greyed);
    // One row per reward tile. Out points at the field of v that receives the tile's value label,
    // so the loop can fill three differently named fields; v has to be declared before the table
    // for those addresses to exist.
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
        // The tiles are centred at x = -280, 0 and 280. At 240 wide they leave 40 units between
        // them and span 800 of the card's 960.
        float x = -280 + i * 280.0f;
        engine::Image* tile =
            UIBuilder::CreateImage(std::string(gains[i].Name) + "Tile", card,
                                   UIPlacement::Centered({x, -130}, {240, 250}), style::PaperShade, Panel);
        // The tiles are only for display. Wood and gold use the same chest sprite and are told
        // apart by colour and caption.
        tile->RaycastTarget = false;
        UIBuilder::CreateIcon(tile->GetTransform(), "Icon", {0, 50}, 100, gains[i].Sprite, gains[i].Colour);
        *gains[i].Out =
            UIBuilder::CreateText(tile->GetTransform(), "Value", {0, -25}, {220, 70}, "", "+0", 56, style::Ink);
        UIBuilder::CreateText(tile->GetTransform(), "Caption", {0, -85}, {220, 50}, gains[i].Key, gains[i].Caption,
                              style::SmallSize, style::Greyed);
    }
    v.Note = UIBuilder::CreateText(card, "Note", {0, -340}, {860, 90}, "", "", style::SmallSize + 4, style::Coral);
    engine::TextLabel* hint = UIBuilder::CreateText(card, "TapToContinue", {0, -500}, {800, 80}, "game/tap_to_continue",
                                                    "Tap to continue", style::BodySize, style::Plum);
    // The hint is passed as an object so that the controller can switch it on and off; the taps
    // themselves go to the area below and not to this label.
    v.TapHint = hint->GetGameObject();
    // The whole screen, over the card, is the panel's button.
    engine::Image* catcher =
        UIBuilder::CreateImage("SkipArea", slide, UIPlacement::Centered({0, 0}, {3000, 4000}), {0, 0, 0, 0});
    // Created after the card and left in last place, the clear area lies on top of everything, the
    // opposite of the catcher in BuildSkip. A tap on the card therefore counts as well, and a
    // button added to this card would get no taps unless it were placed above this area. The click
    // looks up the screen at that moment and does nothing while it is null.
    catcher->GetGameObject()->AddComponent<engine::Button>()->OnClick.AddListener([screen = _screen] {
        if (*screen) (*screen)->OnSkipEndOfGameButtonClick();
    });
    // Comes after the tile loop and the hint, because v is handed over here and must have its
    // labels filled in by then.
    _panels.EndOfGame = Finish<EndOfGamePanelUIController>(slide, v);
}

} // namespace odlet
