// The menu's lesson overlays: a spotlight per lesson, over the screen and the
// pattern panel but under the popups, and the message strip above everything.
#include "engine/scene/GameObject.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuScreenBuilder.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"

namespace odlet {

void MenuScreenBuilder::BuildTutorialMasks(engine::Transform* root) {
    for (int mode = 1; mode < MenuInputModeCount; ++mode)
        _parts.TutorialMasks[static_cast<size_t>(mode)] = TutorialMaskUIController::Create(root);
}

void MenuScreenBuilder::BuildTutorialMessage(engine::Transform* root) {
    // The strip rests just above the play button, which the last lessons light.
    constexpr float ReferenceHalfHeight = 960;
    constexpr float StripBottomMargin = 40;
    constexpr float GapAbovePlay = 40;
    const float playTop = menu_layout::PlayCentre.y + menu_layout::PlaySize.y / 2;
    TutorialBottomPanelUIController* strip =
        TutorialBottomPanelUIController::Create(root, ReferenceHalfHeight + playTop + GapAbovePlay - StripBottomMargin);
    // Parked, then hidden until the first message.
    strip->GetGameObject()->SetActive(false);
    _parts.TutorialMessage = strip;
}

} // namespace odlet
