// Settings shared by a whole subtree of the interface: an alpha that fades
// everything below, whether its controls react, and whether it catches taps
// at all. Nested groups multiply their alphas unless one ignores its parents.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;
};

// A Mask clips its children to its own graphic's shape through the stencil;
// the graphic itself shows only when ShowMaskGraphic is on.
class Mask : public Component {
public:
    bool ShowMaskGraphic = true;
};

} // namespace engine
