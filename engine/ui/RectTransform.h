// The interface placement of one object: anchors in its parent's rectangle, a
// pivot, an anchored position and a size delta, as in every phone UI toolkit.
// It lives beside the object's Transform (owned by the object like any
// component) and writes the Transform's local position at each layout pass;
// rotation and scale stay on the Transform. A local position set on the
// Transform by hand (a tween) is taken back as a new anchored position.
#pragma once

#include "engine/render/Matrix4.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0; // lower-left corner and size
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    // Placement in the parent's rectangle, in reference units.
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition;
    Vec2 SizeDelta{100, 100};

    // The rectangle in the object's own space (the pivot at the origin), as of
    // the last layout pass, or computed now from the parent's when asked before.
    UIRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Sets the size keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Vec2 size);
    // The four corners in world units (on overlay canvases, screen pixels),
    // lower left first, counter-clockwise.
    void GetWorldCorners(Vec3 corners[4]) const;
    // World matrix of the last layout pass.
    const Matrix4& LocalToWorld() const { return _localToWorld; }
    // Parent-space position of the pivot the anchors and anchored position give.
    Vec2 PivotPositionIn(const UIRect& parentRect) const;
    // Whether a screen point falls inside this rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

    // The size layout groups and fitters read: a text's measured size, a
    // group's content, or the rect size.
    Vec2 PreferredSize() const;
    float LayoutHeight() const { return PreferredSize().y; }

    // Used by the layout pass. True when the placement changed.
    bool ApplyLayout(const UIRect& parentRect, const Matrix4& parentWorld);
    // Used by canvases for their own rect: the whole screen in reference units.
    void SetAsCanvasRoot(Vec2 size, const Matrix4& world);
    // The parent's RectTransform, or null at a canvas root.
    RectTransform* ParentRect() const;

private:
    UIRect _rect;
    bool _hasLayout = false;
    bool _wrote = false;
    Vec3 _lastWrittenLocal;
    Matrix4 _localToWorld;
};

} // namespace engine
