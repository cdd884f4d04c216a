// A game-screen panel that slides up from below the screen: parked one
// offset below its designed place when first activated, shown with an exponential
// ease-out in 0.3 s, hidden with an exponential ease-in in 0.2 s to one
// offset further down, then deactivated. Its controls act once per display:
// the first press claims the display (TryAct) and any later press, while it
// slides out, does nothing.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace odlet {

class SlidingPanel : public engine::Component {
public:
    // A panel from the top (the gauge) parks above the screen instead.
    explicit SlidingPanel(bool fromTop = false) : _fromTop(fromTop) {}

    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.2f;
    // The canvas's reference height, which the parking offset follows.
    static constexpr float ReferenceHeight = 1920;

    // The panel's offset below the screen: -(screen height) / 2 x (height / 1920 + 1).
    static float OffsetOutOfScreen(float panelHeight);

    // The moving rectangle; the component's own when none is set.
    void SetPanel(engine::RectTransform* panel) { _panel = panel; }
    // The moving rectangle, also before the panel was first shown.
    engine::RectTransform* Panel() const;

    engine::Routine DoDisplayPanel(float delay = 0);
    engine::Routine DoHidePanel();
    // Shown: active and not hiding.
    bool IsShown() const;
    bool IsSliding() const { return _isSliding; }
    // True for the first press of a display; false while hidden, hiding or after.
    bool TryAct();
    // Where the panel shows, also before it was first activated and parked.
    float DesignedY() const;
    float ParkedY() const { return _initialPosY; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Each display, once the panel is active and before it slides in.
    virtual void OnDisplay() {}
    // The language changed while the panel is active: texts it composed
    // itself (rather than bound to a term) are set again.
    virtual void OnLanguageChanged() {}

private:
    bool _fromTop = false;
    engine::RectTransform* _panel = nullptr;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    bool _parked = false;
    bool _hasActed = true;
    bool _isHiding = false;
    bool _isSliding = false;
    int _languageSubscription = 0;
};

} // namespace odlet
