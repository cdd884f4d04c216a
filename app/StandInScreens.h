// The menu screen as far as start-up needs it: it offers the way into a
// game. It makes its own scene the active one when it starts, as every
// screen does, so that the transition unloads the right scene. It gives way
// to the real menu screen when that is built.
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

} // namespace odlet
