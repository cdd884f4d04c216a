// Row, column and grid placement.
#include "engine/ui/LayoutGroups.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Both rely on the anchor values running row by row, three to a row: value 5 is column 2, row 1.
int Column(TextAnchorEnum a) { return int(a) % 3; }
int Row(TextAnchorEnum a) { return int(a) / 3; }

// Where a span of length `used` starts in [start, start + available], by alignment 0/1/2.
float Align(float start, float available, float used, int where) {
    // With start 10, available 100 and used 40, the results are 10, 40 and 70. When used is larger
    // than available the offset turns negative, so centred content sticks out equally on both
    // sides.
    return start + (available - used) * (where == 0 ? 0.0f : where == 1 ? 0.5f : 1.0f);
}

} // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform()->Children()) {
        GameObject* object = child->GetGameObject();
        // Skipped children take neither room nor spacing. ContentSize and Arrange both use this
        // list, so measuring and placing agree.
        if (!object->ActiveSelf() || object->IsDestroyed()) continue;
        if (auto* rt = object->GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 corner, Vec2 size, const UIRect& parentRect) {
    // With both anchors on the parent's lower-left corner the anchor span is zero, so SizeDelta is
    // the size itself and AnchoredPosition counts from that corner. Whatever anchors the child had
    // are overwritten.
    child.AnchorMin = child.AnchorMax = {0, 0};
    child.SizeDelta = size;
    // Turns the wanted corner into a pivot position. With a parent rect starting at x = -100, a
    // corner at -90, a width of 40 and a pivot of 0.5, the result is 10 + 20 = 30.
    child.AnchoredPosition = corner - parentRect.Min() + Vec2{child.Pivot.x * size.x, child.Pivot.y * size.y};
}

std::optional<UIRect> LayoutGroup::FittedRect(bool widthFollowsContent) {
    RectTransform* self = Self();
    if (!self) return std::nullopt;
    if (FitToContent) {
        // Only the axis that follows the content is replaced; the other keeps its present size.
        Vec2 size = self->Size();
        if (widthFollowsContent)
            size.x = ContentSize().x;
        else
            size.y = ContentSize().y;
        self->SetSizeWithCurrentAnchors(size);
    }
    return self->Rect();
}

// Rows.

Vec2 HorizontalLayoutGroup::ContentSize() const {
    auto children = LaidOutChildren();
    float width = Pad.Left + Pad.Right, height = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = children[i]->Size();
        // Spacing goes between children only: three children 50 wide with a spacing of 10 need 170
        // before padding.
        width += s.x + (i > 0 ? Spacing : 0);
        height = std::max(height, s.y);
    }
    return {width, height + Pad.Top + Pad.Bottom};
}

void HorizontalLayoutGroup::Arrange() {
    auto fitted = FittedRect(true);
    if (!fitted) return;
    UIRect r = *fitted;
    auto children = LaidOutChildren();
    float innerW = r.width - Pad.Left - Pad.Right, innerH = r.height - Pad.Top - Pad.Bottom;
    // ContentSize includes the padding, which innerW has already lost, so it comes off here too
    // before the two are compared.
    float used = ContentSize().x - Pad.Left - Pad.Right;
    float x = Align(r.x + Pad.Left, innerW, used, Column(ChildAlignment));
    for (RectTransform* child : children) {
        // Read before PlaceChild rewrites the anchors, so a child that was stretched keeps its
        // current size as a fixed one.
        Vec2 s = child->Size();
        if (ControlChildCrossSize) s.y = innerH;
        // Rows of the alignment run top (0) to bottom (2); y grows upwards.
        float y = Align(r.y + Pad.Bottom, innerH, s.y, 2 - Row(ChildAlignment));
        PlaceChild(*child, {x, y}, s, r);
        // A negative spacing moves the next child back over this one.
        x += s.x + Spacing;
    }
}

// Columns, filled from the top.

Vec2 VerticalLayoutGroup::ContentSize() const {
    auto children = LaidOutChildren();
    float height = Pad.Top + Pad.Bottom, width = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = children[i]->Size();
        height += s.y + (i > 0 ? Spacing : 0);
        width = std::max(width, s.x);
    }
    return {width + Pad.Left + Pad.Right, height};
}

void VerticalLayoutGroup::Arrange() {
    auto fitted = FittedRect(false);
    if (!fitted) return;
    UIRect r = *fitted;
    auto children = LaidOutChildren();
    float innerW = r.width - Pad.Left - Pad.Right, innerH = r.height - Pad.Top - Pad.Bottom;
    float used = ContentSize().y - Pad.Top - Pad.Bottom;
    // The top of the first child, from the alignment's row.
    float top = r.y + r.height - Pad.Top - (innerH - used) * (Row(ChildAlignment) * 0.5f);
    // Here top is the upper edge of the next child, while PlaceChild wants a lower corner, hence
    // top - s.y. With 300 units inside and 100 used, the middle row of the alignment starts 100
    // below the padded top and the bottom row 200 below it.
    for (RectTransform* child : children) {
        Vec2 s = child->Size();
        if (ControlChildCrossSize) s.x = innerW;
        float x = Align(r.x + Pad.Left, innerW, s.x, Column(ChildAlignment));
        PlaceChild(*child, {x, top - s.y}, s, r);
        top -= s.y + Spacing;
    }
}

// Grids, filled row by row from the top left.

int GridLayoutGroup::Columns() const {
    if (ConstraintColumns > 0) return ConstraintColumns;
    RectTransform* self = Self();
    float inner = self ? self->Size().x - Pad.Left - Pad.Right : 0;
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing. An inner
    // width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. At least one
    // column is returned, as callers divide by the result.
    return std::max(1, int(std::floor((inner + GridSpacing.x) / (CellSize.x + GridSpacing.x))));
}

Vec2 GridLayoutGroup::ContentSize() const {
    int n = int(LaidOutChildren().size());
    int columns = Columns();
    // Rounds up, so 7 children in 3 columns take 3 rows and no children take none. A first row
    // that isn't full counts only the columns it uses.
    int rows = (n + columns - 1) / columns;
    int usedColumns = std::min(n, columns);
    return {Pad.Left + Pad.Right + usedColumns * CellSize.x + std::max(0, usedColumns - 1) * GridSpacing.x,
            Pad.Top + Pad.Bottom + rows * CellSize.y + std::max(0, rows - 1) * GridSpacing.y};
}

void GridLayoutGroup::Arrange() {
    // Only the height may follow the content: the number of columns can depend on the width, so
    // the width has to stay as given.
    auto fitted = FittedRect(false);
    if (!fitted) return;
    UIRect r = *fitted;
    int columns = Columns();
    auto children = LaidOutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        // Child 4 of a three-column grid lands in column 1, row 1, both counted from 0.
        int col = int(i) % columns, row = int(i) / columns;
        float x = r.x + Pad.Left + col * (CellSize.x + GridSpacing.x);
        float top = r.y + r.height - Pad.Top - row * (CellSize.y + GridSpacing.y);
        PlaceChild(*children[i], {x, top - CellSize.y}, CellSize, r);
    }
}

} // namespace engine
