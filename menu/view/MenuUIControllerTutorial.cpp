// The menu's lessons: a spotlight over one control at a time, the gate
// confined to it, and the next lesson once it has acted.
#include "menu/view/MenuUIController.h"

namespace odlet {

engine::Routine MenuUIController::DoWaitValidateTutorialStep(TutorialStepValidationEnum) { co_return; }

TutorialMaskUIController* MenuUIController::TutorialMask(MenuInputModeEnum mode) const {
    int index = static_cast<int>(mode);
    if (index <= 0 || index >= MenuInputModeCount) return nullptr;
    return _parts.TutorialMasks[static_cast<size_t>(index)];
}

engine::RectTransform* MenuUIController::TutorialTarget(MenuInputModeEnum) const { return nullptr; }

} // namespace odlet
