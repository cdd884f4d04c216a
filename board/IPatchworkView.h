// What a board shows besides its shapes: the meshes of a newly built board,
// the two hint rings and the tutorial finger dot. BasePatchworkController
// decides where and when; the view (board/view) draws. A headless board has
// no view. Points are in the board's frame (the shape container's space).
#pragma once

#include "board/BoardGeometry.h"
#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

class ShapeController;

class IPatchworkView {
public:
    virtual ~IPatchworkView() = default;

    // A new board: the background meshes and one pivot, shape mesh and
    // outline per shape (shapes[i] is built from geometry.Shapes[shapes[i]->Id()]).
    // Replaces whatever board was shown before; the view may give each shape
    // its IShapeView here. Shapes are in the board's list order (the Odlet first).
    virtual void BuildBoard(const BoardGeometry& geometry, const std::vector<ShapeController*>& shapes) = 0;

    // The hint ring moved to (center.x, center.y, 0) and displayed with that
    // radius (HintController::Display).
    virtual void DisplayHintAt(engine::Vec3 center, float hintRadiusInUnit) = 0;
    // The starter-hint ring, normal or last variant (StarterHintController::Display).
    virtual void DisplayStarterHintAt(engine::Vec3 center, float hintRadiusInUnit, bool isLast) = 0;
    // The rings fade and widen out over the duration (Hide).
    virtual void RemoveHint(float duration) = 0;
    virtual void RemoveStarterHint(float duration) = 0;

    // The tutorial dot: activated, fades in at `from` and moves to `to`.
    virtual void TutorialDotAppearAndMoveTo(engine::Vec3 from, engine::Vec3 to) = 0;
    // Moves to the point and plays a touch.
    virtual void TutorialDotMoveAndTouchAt(engine::Vec3 to) = 0;
    virtual void TutorialDotDisappear() = 0;
    // Plays a touch where it is.
    virtual void TutorialDotTouch() = 0;
};

} // namespace odlet
