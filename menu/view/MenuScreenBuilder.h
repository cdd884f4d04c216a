// Builds the menu screen's interface in code, for a phone held upright
// (1080 x 1920 reference units) inside the safe area: the background, the
// header's counters, the skipper strip, the chests, the title and tip, the
// objective card, the play buttons and the board-kind list, the left menu,
// the pattern panel at the right edge, and above them the popups (open-now,
// gift reveals, reload, browser, settings, rating) and the flying money.
// Each area's part lives in a file of its own (MenuScreenBuilder<Area>.cpp);
// the buttons call the screen that Bind hands over.
#pragma once

#include "menu/view/MenuUIController.h"

#include <functional>
#include <memory>

namespace engine {
class Transform;
} // namespace engine

namespace odlet {

class MenuScreenBuilder {
public:
    // The canvas and every panel under the parent; popups start hidden and parked.
    explicit MenuScreenBuilder(engine::Transform* parent);

    const MenuUIController::Parts& Parts() const { return _parts; }
    // Every button's call goes to that screen.
    void Bind(MenuUIController* screen) { *_screen = screen; }

    // A button handler that calls the bound screen.
    std::function<void()> Call(void (MenuUIController::*handler)()) const;
    // The bound screen (none before Bind), for handlers that pass values.
    std::shared_ptr<MenuUIController*> Screen() const { return _screen; }

private:
    // The screen's rows, in the safe area (MenuScreenBuilder.cpp and the area files).
    void BuildBackground(engine::Transform* root);
    void BuildMoney(engine::Transform* safe);
    void BuildSkipperStrip(engine::Transform* safe);
    void BuildChests(engine::Transform* safe);
    void BuildTitleAndTip(engine::Transform* safe);
    void BuildObjectives(engine::Transform* safe);
    void BuildPlay(engine::Transform* safe);
    void BuildLeftMenu(engine::Transform* safe);
    void BuildPatternPanel(engine::Transform* root);
    // Above the screen: the popups and the flying money.
    void BuildChestPopups(engine::Transform* popups);
    void BuildGiftPanels(engine::Transform* popups);
    void BuildObjectivePopups(engine::Transform* popups);
    void BuildBrowser(engine::Transform* popups);
    void BuildSettingsAndRating(engine::Transform* popups);
    // The lessons' spotlights, under the popups, and their message strip over
    // everything (MenuScreenBuilderTutorial.cpp).
    void BuildTutorialMasks(engine::Transform* root);
    void BuildTutorialMessage(engine::Transform* root);
    void BuildEffects(engine::Transform* root);

    MenuUIController::Parts _parts;
    // Shared with the buttons, which outlive the builder.
    std::shared_ptr<MenuUIController*> _screen = std::make_shared<MenuUIController*>(nullptr);
};

} // namespace odlet
