// The menu's lesson overlays: a spotlight per lesson, over the screen and its
// popups, and the message strip above them.
#include "engine/scene/GameObject.h"
#include "menu/view/MenuScreenBuilder.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"

namespace odlet {

void MenuScreenBuilder::BuildTutorial(engine::Transform* root) {
    for (int mode = 1; mode < MenuInputModeCount; ++mode)
        _parts.TutorialMasks[static_cast<size_t>(mode)] = TutorialMaskUIController::Create(root);
    TutorialBottomPanelUIController* strip = TutorialBottomPanelUIController::Create(root);
    // Parked, then hidden until the first message.
    strip->GetGameObject()->SetActive(false);
    _parts.TutorialMessage = strip;
}

} // namespace odlet
