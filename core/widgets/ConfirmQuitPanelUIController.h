// The game screen's quit confirmation: parked below the screen when made, it
// waits a moment, fades in its card, pops, then slides up; hiding fades it
// while it slides one more offset down, then deactivates it. Its buttons act
// once per display (TryAct), so a second press while it slides out does
// nothing.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace odlet {

class SoundManager;

class ConfirmQuitPanelUIController : public engine::Component {
public:
    static constexpr float DisplayDelay = 0.2f;
    static constexpr float FadeDuration = 0.2f;
    static constexpr float SlideDuration = 0.2f;

    // The sliding panel; the component's own rectangle when none is given.
    explicit ConfirmQuitPanelUIController(engine::RectTransform* panel = nullptr) : _panelTransform(panel) {}

    engine::Routine DoDisplayPanel();
    engine::Routine DoHidePanel();
    // Active and not hiding.
    bool IsShown() const;
    // True for the first press of a display.
    bool TryAct();

    float OffsetOutOfScreen() const { return _offsetYOutOfScreen; }
    float ParkedY() const { return _initialPosY; }
    float ShownY() const { return _initialPosY - _offsetYOutOfScreen; }
    engine::RectTransform* Panel() const { return _panelTransform; }
    engine::CanvasGroup* Group() const { return _canvasGroup; }

protected:
    void Awake() override;

private:
    engine::RectTransform* _panelTransform = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    SoundManager* _soundManager = nullptr;
    bool _hasActed = true;
    bool _isHiding = false;
};

} // namespace odlet
