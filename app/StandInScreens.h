// The menu and game screens as far as start-up needs them: the menu offers
// the way into a game, the game screen the way back. Each makes its own
// scene the active one when it starts, as every screen does, so that the
// transition unloads the right scene. They give way to the real menu and game
// screens as those are built.
#pragma once

#include "engine/scene/Component.h"

namespace odlet {

class MenuStandInUIController : public engine::Component {
public:
    // The "Play" button.
    void OnPlayButtonClick();

protected:
    void Start() override;
};

class GameStandInUIController : public engine::Component {
public:
    // The "Back" button.
    void OnBackButtonClick();

protected:
    void Start() override;
};

} // namespace odlet
