// Builds the game screen's interface in code: its canvas with the timer
// gauge and pause button at the top, the bottom bar with the flip counter
// and the four boosters, the backdrop and vignette, and the mode choice, the
// popups, the no-skipper panel and the results, laid out for a phone held
// upright (1080 x 1920 reference units) and kept inside the safe area. The
// buttons call the screen that Bind hands over.
#pragma once

#include "game/view/GameUIController.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace odlet {

class GameScreenBuilder {
public:
    // The canvas and every panel under the parent; panels start hidden and parked.
    explicit GameScreenBuilder(engine::Transform* parent);

    const GameUIController::Panels& Panels() const { return _panels; }
    // The automatic switches' buttons of the bottom bar, by booster.
    engine::Button* AutoButton(BoosterTypeEnum type) const { return _autoButtons[size_t(type)]; }
    // Every button's call goes to that screen.
    void Bind(GameUIController* screen) { *_screen = screen; }

private:
    void BuildTop(engine::Transform* safe);
    void BuildBottomBar(engine::Transform* safe);
    void BuildModeChoice(engine::Transform* root);
    void BuildBuyGameMode(engine::Transform* root);
    void BuildSkipperStrip(engine::Transform* popups);
    void BuildSkip(engine::Transform* root);
    void BuildSpoil(engine::Transform* root);
    void BuildRush(engine::Transform* root);
    void BuildPause(engine::Transform* root);
    void BuildConfirmQuit(engine::Transform* root);
    void BuildNoSkipper(engine::Transform* root);
    void BuildBoosterPreview(engine::Transform* root);
    void BuildNotices(engine::Transform* safe);
    void BuildChevrons(engine::Transform* root);
    void BuildResults(engine::Transform* root);
    // The tutorial's message strip and card (GameScreenBuilderTutorial.cpp).
    void BuildTutorial(engine::Transform* root);

    // A popup card: its sliding rectangle and the card under it.
    engine::Transform* Card(engine::Transform* root, const std::string& name, engine::Vec2 size,
                            const std::string& titleKey, const std::string& title);
    // A button that calls the bound screen.
    engine::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                              engine::Vec2 size, const std::string& key, const std::string& caption,
                              void (GameUIController::*handler)(), engine::Color colour);
    template <typename Panel, typename... Args>
    Panel* Finish(engine::Transform* rect, Args&&... args);

    GameUIController::Panels _panels;
    std::array<engine::Button*, 4> _autoButtons{};
    // Shared with the buttons, which outlive the builder.
    std::shared_ptr<GameUIController*> _screen = std::make_shared<GameUIController*>(nullptr);
};

} // namespace odlet
