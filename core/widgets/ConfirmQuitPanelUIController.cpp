// The quit confirmation's slides.
#include "core/widgets/ConfirmQuitPanelUIController.h"

#include "audio/SoundManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/SlideInPanel.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace odlet {

void ConfirmQuitPanelUIController::Awake() {
    if (!_panelTransform) _panelTransform = GetComponent<engine::RectTransform>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetGameObject()->AddComponent<engine::CanvasGroup>();
    _canvasGroup->Alpha = 0;
    _soundManager = PersistenceManager::SoundManager();
    // Without a panel the offsets stay 0, and a display ends after the fade and the sound.
    if (!_panelTransform) return;
    _offsetYOutOfScreen = slide_in::OffsetOutOfScreen(_panelTransform->SizeDelta.y);
    _panelTransform->AnchoredPosition.y += _offsetYOutOfScreen;
    // Recorded after the shift, so ShownY gets back to the position the panel was built at. Built
    // at y = 0 with an offset of -1500, it parks at -1500, shows at 0 and hides down to -3000.
    _initialPosY = _panelTransform->AnchoredPosition.y;
}

engine::Routine ConfirmQuitPanelUIController::DoDisplayPanel() {
    GetGameObject()->SetActive(true);
    // Re-arms TryAct, whose flag starts out true so that nothing can act before a first display.
    _hasActed = false;
    _isHiding = false;
    co_await engine::WaitSeconds{DisplayDelay};
    co_await engine::WaitTween{slide_in::FadeGroup(_canvasGroup, 1, FadeDuration)};
    if (_soundManager) _soundManager->PlayPopupAppearSound();
    if (!_panelTransform) co_return;
    co_await engine::WaitTween{slide_in::SlideY(_panelTransform, ShownY(), SlideDuration, engine::EaseEnum::OutExpo)};
}

engine::Routine ConfirmQuitPanelUIController::DoHidePanel() {
    // Set before the slide starts, so a press on the way out is refused.
    _hasActed = true;
    _isHiding = true;
    // Not awaited, so the fade runs alongside the slide below.
    slide_in::FadeGroup(_canvasGroup, 0, FadeDuration);
    if (_panelTransform)
        co_await engine::WaitTween{slide_in::SlideY(_panelTransform, _initialPosY + _offsetYOutOfScreen, SlideDuration,
                                                    engine::EaseEnum::InExpo)};
    _isHiding = false;
    GetGameObject()->SetActive(false);
}

bool ConfirmQuitPanelUIController::IsShown() const { return GetGameObject()->ActiveInHierarchy() && !_isHiding; }

bool ConfirmQuitPanelUIController::TryAct() {
    if (_hasActed || !IsShown()) return false;
    // The first accepted press sets the flag; it stays set until DoDisplayPanel clears it.
    _hasActed = true;
    return true;
}

} // namespace odlet
