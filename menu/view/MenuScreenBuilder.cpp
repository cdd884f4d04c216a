// The menu screen's layout: the canvas, the safe area and the order of the
// rows; the background, the title and tip, the play buttons with the
// board-kind list and the left menu are built here, each other row in its
// area's file.
#include "menu/view/MenuScreenBuilder.h"

#include "core/widgets/LocalizedText.h"
#include "core/widgets/SafeAreaCanvasUIController.h"
#include "core/widgets/SmallVisuals.h"
#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/AchievementsButtonUIController.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuWidgets.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace layout = menu_layout;
namespace style = game_style;

// A square button of the left menu: its picture over a small caption.
engine::Button* MenuButton(engine::Transform* parent, const std::string& name, Vec2 position, const std::string& sprite,
                           const std::string& key, const std::string& caption, std::function<void()> onClick,
                           engine::Image** picture = nullptr) {
    // The button's own text stays empty, because the caption is a separate label that sits below
    // the picture.
    engine::Button* button =
        UIBuilder::CreateButton(name, parent, UIPlacement::Centered(position, {136, 136}), "", std::move(onClick));
    button->GetComponent<engine::Image>()->SetColor(style::Plum);
    // Raised by 12 to make room for the caption: the picture spans -34 to 58 and the caption's box
    // -68 to -32, which ends right at the lower edge of the 136-unit button.
    engine::Image* icon = UIBuilder::CreateIcon(button->GetTransform(), "Icon", {0, 12}, 92, sprite);
    // Only a caller that changes the picture later asks for it, as the achievements button does.
    if (picture) *picture = icon;
    engine::TextLabel* label = UIBuilder::CreateLabel(
        "Caption", button->GetTransform(), UIPlacement::Centered({0, -50}, layout::LeftMenuCaptionBox), caption,
        layout::LeftMenuCaptionSize, TextAnchorEnum::MiddleCenter, style::White);
    // The caption must not catch the tap that is meant for the button beneath it.
    label->RaycastTarget = false;
    LocalizedText::Bind(label, key);
    // A long caption ("Achievements") shrinks to stay inside its button.
    label->GetGameObject()->AddComponent<ShrinkTextToWidth>(layout::LeftMenuCaptionMinSize);
    return button;
}

} // namespace

// Turns a handler of the menu's controller into a click callback. It copies the _screen handle,
// not the builder, and looks through it at the moment of the tap. The buttons can therefore be
// made before the controller is known; a tap that comes while there is none does nothing.
std::function<void()> MenuScreenBuilder::Call(void (MenuUIController::*handler)()) const {
    return [screen = _screen, handler] {
        if (*screen) ((*screen)->*handler)();
    };
}

// The order of the calls is the drawing order, since a later sibling covers an earlier one. Moving
// a call changes what hides what, not only where it stands in the hierarchy.
MenuScreenBuilder::MenuScreenBuilder(engine::Transform* parent) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("MenuCanvas", parent, UISortOrder::Screen);
    engine::Transform* root = canvas->GetTransform();
    // Placed under the root and not the safe area, so that it reaches the screen's edges; the
    // pattern panel and the tutorial masks are too.
    BuildBackground(root);
    engine::Transform* safe = SafeAreaCanvasUIController::CreateFitted(root, "SafeArea");
    BuildMoney(safe);
    BuildSkipperStrip(safe);
    BuildChests(safe);
    BuildTitleAndTip(safe);
    BuildObjectives(safe);
    BuildPlay(safe);
    BuildLeftMenu(safe);
    BuildPatternPanel(root);
    // The lessons' spotlights dim the screen and the pattern panel, but a
    // popup a lesson opens (the browser, a gift) shows above them.
    BuildTutorialMasks(root);

    // The popups draw over the screen, each with its own backdrop.
    engine::Transform* popups = SafeAreaCanvasUIController::CreateFitted(root, "Popups");
    // The popups need a safe area of their own, because the masks lie between the rows and the
    // popups and so could not be placed within a single one.
    BuildChestPopups(popups);
    BuildGiftPanels(popups);
    BuildObjectivePopups(popups);
    BuildBrowser(popups);
    BuildSettingsAndRating(popups);
    // Comes after the popups, so a lesson's text stays readable above a popup the lesson has
    // opened.
    BuildTutorialMessage(root);
    // Last of all, so that the flying money passes over the rows, the popups and the lesson's
    // message.
    BuildEffects(root);
}

void MenuScreenBuilder::BuildBackground(engine::Transform* root) {
    UIBuilder::CreateImage("Background", root, UIPlacement::FullScreen(), UIColors::Background);
}

void MenuScreenBuilder::BuildTitleAndTip(engine::Transform* safe) {
    // One of the player's patterns, in a random theme, behind the title.
    engine::Image* band = UIBuilder::CreateImage(
        "TitlePattern", safe, UIPlacement::Centered(layout::TitleBandCentre, layout::TitleBandSize), style::Paper);
    // Band, plates and texts are decoration, so none of them takes taps.
    band->RaycastTarget = false;
    band->GetGameObject()->AddComponent<RandomPatternBackgroundUIController>(engine::Canvas::Of(band), false);
    engine::Image* plate = UIBuilder::CreateImage(
        "TitlePlate", safe, UIPlacement::Centered(layout::TitleCentre, {layout::TitleSize.x - 40, 170}),
        {0.07f, 0.05f, 0.14f, 0.55f}, "round_panel");
    // Sliced drawing stretches the middle of the picture and keeps its round corners in shape on a
    // plate 644 wide and 170 high.
    plate->Type = engine::ImageTypeEnum::Sliced;
    plate->RaycastTarget = false;
    // Made after the band and the plate so that it is drawn over both. The name has no
    // localization key and stays the same in every language.
    engine::TextLabel* title =
        UIBuilder::CreateLabel("Title", safe, UIPlacement::Centered(layout::TitleCentre, layout::TitleSize), "Odlet",
                               150, TextAnchorEnum::MiddleCenter, UIColors::LightText);
    title->RaycastTarget = false;

    // The plate is 20 wider and 10 higher than the tip's box, which keeps the text off its edge.
    // It reaches up to 155 and the title's plate down to 165, so 10 units of the pattern show
    // between them.
    engine::Image* tipPlate = UIBuilder::CreateImage(
        "TipPlate", safe, UIPlacement::Centered(layout::TipCentre, layout::TipSize + Vec2{20, 10}),
        {0.07f, 0.05f, 0.14f, 0.55f}, "round_panel");
    tipPlate->Type = engine::ImageTypeEnum::Sliced;
    tipPlate->RaycastTarget = false;
    // Starts empty; the component added below is given this label and the tip keys to fill it
    // from.
    engine::TextLabel* tip =
        UIBuilder::CreateLabel("Tip", safe, UIPlacement::Centered(layout::TipCentre, layout::TipSize), "",
                               layout::TipFontSize, TextAnchorEnum::MiddleCenter, UIColors::LightText);
    tip->RaycastTarget = false;
    tip->GetGameObject()->AddComponent<RandomTipDisplayUIController>(tip,
                                                                     RandomTipDisplayUIController::AuthoredTipKeys());
}

void MenuScreenBuilder::BuildPlay(engine::Transform* safe) {
    engine::Button* play =
        UIBuilder::CreateButton("PlayButton", safe, UIPlacement::Centered(layout::PlayCentre, layout::PlaySize), "Play",
                                Call(&MenuUIController::OnPlayButtonClick));
    // The parts kept in _parts are the ones needed after the build; the other objects belong to
    // the scene alone.
    _parts.PlayButton = play->GetComponent<engine::RectTransform>();
    // The word given at creation is only the starting text; the binding ties the caption to its
    // key.
    LocalizedText::Bind(play, "ui/play");
    // The search includes inactive children, and a button without a label is simply left as it is.
    if (engine::TextLabel* caption = play->GetComponentInChildren<engine::TextLabel>(true)) caption->FontSize = 84;
    // The icon's centre is 80 units in from the button's left edge: at -200 on a button that
    // starts at -280, so the 96-unit picture leaves 32 units free at the side.
    UIBuilder::CreateIcon(play->GetTransform(), "PlayIcon", {-layout::PlaySize.x / 2 + 80, 0}, 96, "menu_play");
    _parts.PlayBump = play->GetGameObject()->AddComponent<BumpingController>();
    // It beats only when the menu calls for play (MenuUIController::RefreshPlayBump).
    _parts.PlayBump->SetEnabled(false);

    // The board kinds, side by side in a list that scrolls sideways.
    engine::RectTransform* view =
        UIBuilder::CreateRect("GameList", safe, UIPlacement::Centered(layout::GameListCentre, layout::GameListSize));
    // The content is 360 * 2 + 60 = 780 units wide and the view 744, so the list has 36 units to
    // scroll. A further kind needs a wider content as well as a new row in the table below.
    engine::RectTransform* content = UIBuilder::CreateRect(
        "Content", view->GetTransform(),
        UIPlacement::Centered({0, 0}, {layout::GameListItemWidth * 2 + 60, layout::GameListSize.y}));
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->Content = content;
    scroll->Vertical = false;
    // What differs between the two buttons; the loop below builds both in the same way.
    struct Kind {
        const char* Name;
        const char* Sprite;
        const char* Key;
        const char* Caption;
        void (MenuUIController::*Handler)();
        engine::Color Colour;
    };
    // The array's size and the loop's bound are both written as 2 and have to change together, as
    // does the formula for x, which knows only a left and a right place.
    const Kind kinds[2] = {{"PlayTrianglesButton", "menu_board_triangles", "ui/board_triangles", "Triangles",
                            &MenuUIController::OnPlayTrianglePatchworkButtonClick, style::Mint},
                           {"PlayPhyllotaxisButton", "menu_board_phyllotaxis", "ui/board_phyllotaxis", "Spiral",
                            &MenuUIController::OnPlayPhyllotaxiePatchworkButtonClick, style::Sky}};
    for (int i = 0; i < 2; ++i) {
        // The centres are at -210 and 210, so the buttons span -390 to -30 and 30 to 390: they
        // fill the content exactly, with a gap of 60 between them.
        float x = (i == 0 ? -1 : 1) * (layout::GameListItemWidth / 2 + 30);
        engine::Button* button = UIBuilder::CreateButton(
            kinds[i].Name, content->GetTransform(),
            UIPlacement::Centered({x, 0}, {layout::GameListItemWidth, layout::GameListSize.y - 20}), kinds[i].Caption,
            Call(kinds[i].Handler));
        button->GetComponent<engine::Image>()->SetColor(kinds[i].Colour);
        LocalizedText::Bind(button, kinds[i].Key);
        if (engine::TextLabel* caption = button->GetComponentInChildren<engine::TextLabel>(true)) {
            caption->FontSize = layout::GameListFontSize;
            // Moves the caption to the right, away from the icon, which takes up -158 to -62 in
            // the button's left half.
            caption->GetComponent<engine::RectTransform>()->AnchoredPosition.x = 50;
        }
        UIBuilder::CreateIcon(button->GetTransform(), "Icon", {-layout::GameListItemWidth / 2 + 70, 0}, 96,
                              kinds[i].Sprite);
    }
    // Added once the scroll view has its content and both buttons, so the controller starts with a
    // complete list.
    _parts.GameList = view->GetGameObject()->AddComponent<GameListUIController>(scroll);
}

void MenuScreenBuilder::BuildLeftMenu(engine::Transform* safe) {
    _parts.LeftMenu =
        UIBuilder::CreateRect("LeftMenu", safe, UIPlacement::Centered(layout::LeftMenuCentre, layout::LeftMenuSize));
    engine::Transform* column = _parts.LeftMenu->GetTransform();
    // More than the button's 136 units, which leaves gaps of 14. Three buttons take 2 * 150 + 136
    // = 436 of the column's 460 units.
    float step = 150;
    MenuButton(column, "ShopButton", {0, step}, "menu_shop", "ui/shop", "Shop",
               Call(&MenuUIController::OnShopButtonClick));
    MenuButton(column, "SettingsButton", {0, 0}, "menu_settings", "ui/menu_settings", "Settings",
               Call(&MenuUIController::OnSettingsButtonClick));
    // Filled in by MenuButton and then handed to the achievements component, so the button has to
    // be made first.
    engine::Image* picture = nullptr;
    engine::Button* achievements =
        MenuButton(column, "AchievementsButton", {0, -step}, "games_sign_in", "ui/achievements", "Achievements",
                   Call(&MenuUIController::OnAchievementsButtonClick), &picture);
    _parts.Achievements = achievements->GetGameObject()->AddComponent<AchievementsButtonUIController>(picture);
}

} // namespace odlet
