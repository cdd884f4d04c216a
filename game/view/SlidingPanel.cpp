// The game screen's sliding panels.
#include "game/view/SlidingPanel.h"

#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace odlet {

namespace {

// Parks a panel off screen in Awake, then tweens its anchored y between the parked and the
// designed place. DoDisplayPanel and DoHidePanel each wait for their slide and set the flags that
// IsShown, IsSliding and TryAct read. _initialPosY holds the parked y, not the designed one, which
// DesignedY works out by taking the offset off again.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease) {
    // Show and hide write the same y, so a slide still running is dropped before the next one
    // starts.
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

} // namespace

// Half the screen plus half the panel: a height of 480 gives -960 x 1.25 = -1200.
float SlidingPanel::OffsetOutOfScreen(float panelHeight) {
    return -ReferenceHeight * 0.5f * (panelHeight / ReferenceHeight + 1);
}

engine::RectTransform* SlidingPanel::Panel() const { return _panel ? _panel : GetComponent<engine::RectTransform>(); }

void SlidingPanel::Awake() {
    if (!_panel) _panel = GetComponent<engine::RectTransform>();
    if (!_panel) return;
    _offsetYOutOfScreen = OffsetOutOfScreen(_panel->SizeDelta.y) * (_fromTop ? -1.0f : 1.0f);
    _panel->AnchoredPosition.y += _offsetYOutOfScreen;
    _initialPosY = _panel->AnchoredPosition.y;
    _parked = true;
}

void SlidingPanel::OnEnable() {
    _languageSubscription = engine::Localization::Main().OnLanguageChangedEvent.Subscribe(
        [this](const void*, const engine::NoArgs&) { OnLanguageChanged(); });
}

void SlidingPanel::OnDisable() {
    engine::Localization::Main().OnLanguageChangedEvent.Unsubscribe(_languageSubscription);
    _languageSubscription = 0;
}

float SlidingPanel::DesignedY() const {
    if (_parked) return _initialPosY - _offsetYOutOfScreen;
    engine::RectTransform* panel = Panel();
    return panel ? panel->AnchoredPosition.y : 0;
}

engine::Routine SlidingPanel::DoDisplayPanel(float delay) {
    // Activation comes first: the first one parks the panel, and the slide below needs the _panel
    // and offset set there.
    GetGameObject()->SetActive(true);
    _hasActed = false;
    _isHiding = false;
    OnDisplay();
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (!_panel) co_return;
    _isSliding = true;
    co_await engine::WaitTween{SlideY(_panel, DesignedY(), ShowDuration, engine::EaseEnum::OutExpo)};
    _isSliding = false;
}

engine::Routine SlidingPanel::DoHidePanel() {
    // Claimed before the slide starts, so a press during it is refused by TryAct.
    _hasActed = true;
    _isHiding = true;
    if (_panel) {
        _isSliding = true;
        co_await engine::WaitTween{
            SlideY(_panel, _initialPosY + _offsetYOutOfScreen, HideDuration, engine::EaseEnum::InExpo)};
        _isSliding = false;
        // Parked again for the next display.
        _panel->AnchoredPosition.y = _initialPosY;
    }
    _isHiding = false;
    GetGameObject()->SetActive(false);
}

bool SlidingPanel::IsShown() const { return GetGameObject()->ActiveInHierarchy() && !_isHiding; }

bool SlidingPanel::TryAct() {
    if (_hasActed || !IsShown()) return false;
    _hasActed = true;
    return true;
}

} // namespace odlet
