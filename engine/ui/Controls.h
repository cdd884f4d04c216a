// The controls that react to taps: buttons, sliders and scroll views, on top
// of Selectable (the interactable flag and the pressed look). UISystem hands
// them pointer events; they never read the input directly.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <map>

namespace engine {

// A list of click listeners; each may capture whatever arguments it needs.
class ClickEvent {
public:
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { _listeners.clear(); }
    int NbListeners() const { return int(_listeners.size()); }
    // Calls every listener, over a copy so listeners may remove themselves.
    void Invoke();

private:
    std::map<int, std::function<void()>> _listeners;
    int _nextId = 0;
};

// What UISystem tells the control under the pointer.
struct PointerEvent {
    Vec2 Position; // screen pixels
    Vec2 Delta;    // since the last event
    Vec2 PressPosition;
};

class Selectable : public Component {
public:
    bool Interactable = true;
    // The graphic that shows the pressed and disabled looks; its own image by default.
    Graphic* TargetGraphic = nullptr;
    Color PressedTint{0.78f, 0.78f, 0.78f, 1};
    Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // Pointer events; the defaults track the pressed look.
    virtual void OnPointerDown(const PointerEvent&) { SetPressed(true); }
    virtual void OnPointerUp(const PointerEvent&) { SetPressed(false); }
    virtual void OnPointerClick(const PointerEvent&) {}
    // Controls that drag themselves (sliders) say so; others hand a drag to
    // the scroll view around them.
    virtual bool WantsDrag() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    void CancelPress() { SetPressed(false); }
    // Refreshes the tint of the target graphic (called every layout pass).
    void UpdateLook();

protected:
    void SetPressed(bool pressed) { _pressed = pressed; }
    void OnDisable() override;

private:
    bool _pressed = false;
};

class Button : public Selectable {
public:
    ClickEvent OnClick;
    // A click as if tapped: ignored when the button cannot react now.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

class Slider : public Selectable {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    // The fill grows from the left up to the value; the handle sits at it.
    RectTransform* FillRect = nullptr;
    RectTransform* HandleRect = nullptr;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); listeners hear of real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void UpdateVisuals();

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void SetFromPointer(Vec2 screen);
    float _value = 0;
};

class ScrollRect : public Component {
public:
    RectTransform* Content = nullptr;
    // The visible window; the scroll view's own rect when null.
    RectTransform* Viewport = nullptr;
    bool Horizontal = true;
    bool Vertical = true;
    bool Inertia = true;
    // Fraction of the speed kept after one second of gliding.
    float DecelerationRate = 0.135f;

    // 0 at the left/bottom end, 1 at the right/top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    // Drags come from UISystem; gliding is advanced by the layout pass.
    void OnBeginDrag(const PointerEvent& e);
    void OnDrag(const PointerEvent& e);
    void OnEndDrag(const PointerEvent& e);
    bool Glide(float deltaSeconds); // true when the content moved
    bool IsDragging() const { return _dragging; }

private:
    RectTransform* ViewRect() const;
    // How far the content can move on each axis, in reference units.
    Vec2 ScrollRange() const;
    void Clamp();

    Vec2 _velocity;
    bool _dragging = false;
    double _lastDragTime = 0;
};

} // namespace engine
