// The menu screen's layout: the canvas, the safe area and the order of the
// rows; each row is built in its area's file.
#include "menu/view/MenuScreenBuilder.h"

#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/MenuLayout.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
namespace layout = menu_layout;

// The safe area's rectangle in the canvas: the screen minus notches and
// rounded corners, in reference units.
engine::Transform* SafeArea(engine::Transform* root, const char* name) {
    engine::RectTransform* rect = UIBuilder::CreateRect(name, root, UIPlacement::FullScreen());
    engine::PixelRect safe = engine::Screen::SafeArea();
    float scale = engine::Screen::Height() > 0 ? float(engine::Screen::Height()) / engine::Canvas::ReferenceHeight : 1;
    if (safe.width > 0 && safe.height > 0 && scale > 0) {
        float left = safe.x / scale, bottom = safe.y / scale;
        float right = (engine::Screen::Width() - safe.x - safe.width) / scale;
        float top = (engine::Screen::Height() - safe.y - safe.height) / scale;
        rect->SizeDelta = {-(left + right), -(top + bottom)};
        rect->AnchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    }
    return rect->GetTransform();
}

} // namespace

std::function<void()> MenuScreenBuilder::Call(void (MenuUIController::*handler)()) const {
    return [screen = _screen, handler] {
        if (*screen) ((*screen)->*handler)();
    };
}

MenuScreenBuilder::MenuScreenBuilder(engine::Transform* parent) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("MenuCanvas", parent, UISortOrder::Screen);
    engine::Transform* root = canvas->GetTransform();
    BuildBackground(root);
    engine::Transform* safe = SafeArea(root, "SafeArea");
    BuildMoney(safe);
    BuildSkipperStrip(safe);
    BuildChests(safe);
    BuildTitleAndTip(safe);
    BuildObjectives(safe);
    BuildPlay(safe);
    BuildLeftMenu(safe);
    BuildPatternPanel(root);

    // The popups draw over the screen, each with its own backdrop.
    engine::Transform* popups = SafeArea(root, "Popups");
    BuildChestPopups(popups);
    BuildGiftPanels(popups);
    BuildObjectivePopups(popups);
    BuildBrowser(popups);
    BuildSettingsAndRating(popups);
    BuildEffects(root);
}

void MenuScreenBuilder::BuildBackground(engine::Transform* root) {
    UIBuilder::CreateImage("Background", root, UIPlacement::FullScreen(), UIColors::Background);
}

void MenuScreenBuilder::BuildTitleAndTip(engine::Transform* safe) {
    UIBuilder::CreateLabel("Title", safe, UIPlacement::Centered(layout::TitleCentre, layout::TitleSize), "Odlet", 180,
                           TextAnchorEnum::MiddleCenter, UIColors::LightText);
}

void MenuScreenBuilder::BuildPlay(engine::Transform* safe) {
    engine::Button* play = UIBuilder::CreateButton(
        "PlayButton", safe, UIPlacement::Centered(layout::PlayCentre, layout::PlaySize), "Play",
        Call(&MenuUIController::OnPlayButtonClick));
    LocalizedText::Bind(play, "ui/play");
}

void MenuScreenBuilder::BuildLeftMenu(engine::Transform* safe) {
    _parts.LeftMenu = UIBuilder::CreateRect("LeftMenu", safe,
                                            UIPlacement::Centered(layout::LeftMenuCentre, layout::LeftMenuSize));
}

} // namespace odlet
