// Layout groups place their active children in sibling order: in a row, in a
// column, or in a grid. Groups can also grow their own rect to fit what they
// hold (a scroll view's content widens with its children).
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine {

struct Padding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding Pad;
    // May be negative: children then overlap (cards fanned out).
    float Spacing = 0;
    TextAnchorEnum ChildAlignment = TextAnchorEnum::UpperLeft;
    // Stretch children across the group (height in a row, width in a column).
    bool ControlChildCrossSize = false;
    // Grow the group's own rect along its axis to its content.
    bool FitToContent = false;

    // Places the children inside the group's rect; called by the layout pass.
    virtual void Arrange() = 0;
    // The size the children need, padding included.
    virtual Vec2 ContentSize() const = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    RectTransform* Self() const { return GetComponent<RectTransform>(); }
    // The group's rect, first grown to the content's width (or height) when
    // FitToContent asks; none when the group has no RectTransform.
    std::optional<UIRect> FittedRect(bool widthFollowsContent);
    // Places a child so that its rect's lower-left corner lands at corner.
    static void PlaceChild(RectTransform& child, Vec2 corner, Vec2 size, const UIRect& parentRect);
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    void Arrange() override;
    Vec2 ContentSize() const override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    void Arrange() override;
    Vec2 ContentSize() const override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 GridSpacing;
    // Columns per row; 0 fits as many as the width allows.
    int ConstraintColumns = 0;
    void Arrange() override;
    Vec2 ContentSize() const override;

private:
    int Columns() const;
};

} // namespace engine
