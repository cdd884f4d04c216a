// Rect placement.
#include "engine/ui/RectTransform.h"

#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/TextLabel.h"

namespace engine {

namespace {

// The size is the anchor span plus SizeDelta, laid around the pivot as origin. In a parent 400
// wide, anchors 0 and 1 with a SizeDelta of -20 give a width of 380, and a pivot of 0.5 puts x at
// -190. AnchoredPosition has no part in this: it moves the pivot, not the rect around it.
UIRect RectFor(const RectTransform& rt, const UIRect& parent) {
    Vec2 amin{parent.x + parent.width * rt.AnchorMin.x, parent.y + parent.height * rt.AnchorMin.y};
    Vec2 amax{parent.x + parent.width * rt.AnchorMax.x, parent.y + parent.height * rt.AnchorMax.y};
    Vec2 size = amax - amin + rt.SizeDelta;
    return {-rt.Pivot.x * size.x, -rt.Pivot.y * size.y, size.x, size.y};
}

} // namespace

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform()->Parent();
    return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::PivotPositionIn(const UIRect& parent) const {
    Vec2 amin{parent.x + parent.width * AnchorMin.x, parent.y + parent.height * AnchorMin.y};
    Vec2 amax{parent.x + parent.width * AnchorMax.x, parent.y + parent.height * AnchorMax.y};
    // The reference point lies between the two anchors, in the proportion the pivot gives. When
    // the anchors coincide it is simply that anchor.
    return amin + Vec2{(amax.x - amin.x) * Pivot.x, (amax.y - amin.y) * Pivot.y} + AnchoredPosition;
}

UIRect RectTransform::Rect() const {
    RectTransform* parent = ParentRect();
    // A root that has been laid out answers with its stored rect, such as the one set by
    // SetAsCanvasRoot. Anything with a parent is worked out again up the whole chain on each call.
    if (!parent && _hasLayout) return _rect;
    // Computed on demand, so values set this frame read back at once.
    UIRect parentRect = parent ? parent->Rect() : UIRect{0, 0, float(Screen::Width()), float(Screen::Height())};
    return RectFor(*this, parentRect);
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
    Vec2 current = Size();
    // The anchor span doesn't change, so adding the missing difference to SizeDelta gives the
    // wanted size whatever the anchors are.
    SizeDelta += size - current;
}

bool RectTransform::ApplyLayout(const UIRect& parentRect, const Matrix4& parentWorld) {
    Transform* t = GetTransform();
    // A local position changed from outside since the last pass becomes the
    // new anchored position, so tweens of the transform keep working.
    Vec3 local = t->LocalPosition();
    bool changed = !_wrote || !_hasLayout;
    // Must run before the pivot is computed, or the outside move would be overwritten below. If
    // the last pass wrote x = 50 and a tween has set 65, AnchoredPosition.x grows by 15. Before
    // the first write there is nothing to compare with, so the anchors decide the position.
    if (_wrote && (local.x != _lastWrittenLocal.x || local.y != _lastWrittenLocal.y)) {
        AnchoredPosition += Vec2{local.x - _lastWrittenLocal.x, local.y - _lastWrittenLocal.y};
        changed = true;
    }
    Vec2 pivot = PivotPositionIn(parentRect);
    // Layout decides x and y only; the Transform's z passes through.
    const Vec3 written{pivot.x, pivot.y, local.z};
    changed = changed || !(written == _lastWrittenLocal);
    _lastWrittenLocal = written;
    t->SetLocalPosition(_lastWrittenLocal);
    _wrote = true;
    const UIRect rect = RectFor(*this, parentRect);
    // Compared with the stored rect before that is replaced, otherwise a resize would go
    // unnoticed.
    changed =
        changed || rect.x != _rect.x || rect.y != _rect.y || rect.width != _rect.width || rect.height != _rect.height;
    _rect = rect;
    _hasLayout = true;
    // Rotation and scale come from the Transform, so a change there also shows up as a changed
    // world matrix even when the rect and position stay the same.
    const Matrix4 world = parentWorld * Matrix4::TRS(_lastWrittenLocal, t->LocalRotationZ(), t->LocalScale());
    changed = changed || !(world == _localToWorld);
    _localToWorld = world;
    return changed;
}

void RectTransform::SetAsCanvasRoot(Vec2 size, const Matrix4& world) {
    SizeDelta = size;
    _rect = {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
    _localToWorld = world;
    _hasLayout = true;
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    UIRect r = Rect();
    // Before the first layout pass the stored matrix means nothing yet, so the Transform's own
    // chain is used.
    Matrix4 m = _hasLayout ? _localToWorld : LocalToWorldMatrix(*GetTransform());
    corners[0] = m.MultiplyPoint({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint({r.x + r.width, r.y, 0});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint({r.x, r.y + r.height, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // The point is taken into the object's own space, which makes the test hold for rotated and
    // scaled rects. Matrix and rect both come from the last layout pass, so values set since then
    // don't count yet.
    Vec3 local = _localToWorld.Inverse().MultiplyPoint({world.x, world.y, 0});
    return _rect.Contains(local.XY());
}

Vec2 RectTransform::PreferredSize() const {
    // Text is asked first, so an object with both a label and a layout group is measured by its
    // text.
    if (auto* text = GetComponent<TextLabel>()) return text->PreferredSize();
    if (auto* group = GetComponent<LayoutGroup>()) return group->ContentSize();
    return Size();
}

} // namespace engine
