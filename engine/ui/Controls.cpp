// Buttons, sliders and scroll views.
#include "engine/ui/Controls.h"

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Click listeners.

int ClickEvent::AddListener(std::function<void()> listener) {
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    _listeners[++_nextId] = std::move(listener);
    return _nextId;
}

void ClickEvent::RemoveListener(int id) { _listeners.erase(id); }

void ClickEvent::Invoke() {
    auto snapshot = _listeners;
    // The lookup in the live list skips a listener that an earlier one removed during this round;
    // one added meanwhile is not in the copy and waits for the next Invoke.
    for (auto& [id, listener] : snapshot)
        if (_listeners.count(id)) listener();
}

// Selectable.

bool Selectable::IsInteractable() const {
    if (!Interactable) return false;
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        auto* group = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (!group) continue;
        // Checked before IgnoreParentGroups: a group that ignores its parents still applies its
        // own flag, and only the groups above it are skipped.
        if (!group->Interactable) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

void Selectable::UpdateLook() {
    Graphic* target = TargetGraphic ? TargetGraphic : GetComponent<Graphic>();
    if (!target) return;
    // The disabled tint wins over the pressed one.
    target->TintMultiplier = !IsInteractable() ? DisabledTint : _pressed ? PressedTint : Color::White();
}

void Selectable::OnDisable() {
    _pressed = false;
    UpdateLook();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Invoke();
}

// Slider.

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below; it reads as 0.
    if (MaxValue <= MinValue) return 0;
    return (_value - MinValue) / (MaxValue - MinValue);
}

void Slider::SetValueWithoutNotify(float value) {
    // Ordered first because std::clamp needs its low bound not above its high one.
    float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    value = std::clamp(value, lo, hi);
    if (WholeNumbers) value = std::round(value);
    _value = value;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping and rounding: with whole numbers from 0 to 10 and a value of 3,
    // setting 3.2 stores 3 again and raises nothing.
    if (_value != before) OnValueChanged.Raise(this, _value);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (FillRect) {
        // Only the horizontal anchors move. A value of 25 between 0 and 100 gives n = 0.25, so the
        // fill spans the left quarter and the handle sits at its right edge.
        FillRect->AnchorMin = {0, FillRect->AnchorMin.y};
        FillRect->AnchorMax = {n, FillRect->AnchorMax.y};
    }
    if (HandleRect) {
        HandleRect->AnchorMin = {n, HandleRect->AnchorMin.y};
        HandleRect->AnchorMax = {n, HandleRect->AnchorMax.y};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    // The screen position is taken as a world point, which matches overlay canvases, where one
    // world unit is one pixel.
    Vec3 local = rt->LocalToWorld().Inverse().MultiplyPoint({screen.x, screen.y, 0});
    UIRect r = rt->Rect();
    if (r.width <= 0) return;
    // With r.x = -100 and a width of 200, a local x of 50 gives 0.75; points beyond either end
    // stick to that end.
    float n = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(MinValue + n * (MaxValue - MinValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // The value jumps to the pressed point at once, before any drag.
    SetFromPointer(e.Position);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.Position); }

// Scroll view. The content is expected anchored and pivoted at its top left,
// inside the viewport's top left: then its anchored position is the scroll offset.

RectTransform* ScrollRect::ViewRect() const { return Viewport ? Viewport : GetComponent<RectTransform>(); }

Vec2 ScrollRect::ScrollRange() const {
    RectTransform* view = ViewRect();
    if (!Content || !view) return {};
    Vec2 c = Content->Size(), v = view->Size();
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!Content) return {};
    Vec2 range = ScrollRange();
    // Scrolling right moves the content left, hence the minus: a range of 400 with x at -100 gives
    // 0.25. Vertically 1 is the top: a range of 600 with y at 150 gives 0.75. Content that fits
    // reads as left and top.
    float x = range.x > 0 ? -Content->AnchoredPosition.x / range.x : 0;
    float y = range.y > 0 ? 1 - Content->AnchoredPosition.y / range.y : 1;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!Content) return;
    Vec2 range = ScrollRange();
    Content->AnchoredPosition = {-std::clamp(position.x, 0.0f, 1.0f) * range.x,
                                 (1 - std::clamp(position.y, 0.0f, 1.0f)) * range.y};
    // Leftover speed would make the next Glide carry the content away from the position just set.
    _velocity = {};
}

void ScrollRect::Clamp() {
    Vec2 range = ScrollRange();
    Vec2& p = Content->AnchoredPosition;
    float x = std::clamp(p.x, -range.x, 0.0f), y = std::clamp(p.y, 0.0f, range.y);
    // Reaching an edge stops that axis only; the test needs the old position, so it comes before
    // the assignment.
    if (x != p.x) _velocity.x = 0;
    if (y != p.y) _velocity.y = 0;
    p = {x, y};
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = {};
    _lastDragTime = Time::RealtimeSinceStartup();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!Content || !IsActiveAndEnabled()) return;
    Canvas* canvas = Canvas::Of(this);
    float scale = canvas ? canvas->ScaleFactor() : 1;
    // Pixels become reference units: 30 pixels at a scale of 1.5 move the content by 20.
    Vec2 step{Horizontal ? e.Delta.x / scale : 0, Vertical ? e.Delta.y / scale : 0};
    Content->AnchoredPosition += step;
    Clamp();
    // Speed from the latest moves, smoothed so one jittery frame does not fling.
    double now = Time::RealtimeSinceStartup();
    // The floor of one millisecond keeps the division below finite when two events share a time.
    float dt = float(std::max(1e-3, now - _lastDragTime));
    _lastDragTime = now;
    _velocity = Vec2::Lerp(_velocity, step / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!Inertia) _velocity = {};
}

bool ScrollRect::Glide(float deltaSeconds) {
    if (_dragging || !Content || deltaSeconds <= 0) return false;
    // Under one unit per second on both axes the glide ends, since the decay alone would never
    // reach zero.
    if (std::fabs(_velocity.x) < 1 && std::fabs(_velocity.y) < 1) {
        _velocity = {};
        return false;
    }
    Content->AnchoredPosition += _velocity * deltaSeconds;
    // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls to
    // 135 after one second, however many steps that second took.
    _velocity *= std::pow(DecelerationRate, deltaSeconds);
    Clamp();
    return true;
}

} // namespace engine
