// The board as the game drives it: set-up and generation, shapes by state,
// what is left to find, the hint rings and the tutorial dot. The operations
// are in their slot order. BasePatchworkController implements every one but
// the two that build a board, which each generator supplies.
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

class ShapeController;

class IPatchworkController {
public:
    virtual ~IPatchworkController() = default;

    // A new pattern pool with these flags, the shape count and the board
    // size (W, H). The game passes isMultitheme false, and isStarterFriendly
    // true while the player has not learned the Odlet rush.
    virtual engine::Vec2 Setup(bool isMultitheme, bool isStarterFriendly) = 0;
    // Builds the background and every shape.
    virtual void GenerateNewPatchwork() = 0;
    // Every shape takes the theme of the first shape in the list.
    virtual void UnifyTheme() = 0;
    // Every TemporaryFalseOdlet goes back to Doublon and its twin runs
    // FlipTemporaryFalseGeneratorBackToDoublon.
    virtual void ClearAnyTemporaryFalseOdlet() = 0;
    // The twin of the shape in state TemporaryFalseOdlet; null when none.
    virtual ShapeController* GetAnyFlippedToGenerateTemporaryFalseOdlet() = 0;
    // The first shape in list order in state Doublon; null when none.
    virtual ShapeController* GetNextAvailableDoublonShape() = 0;
    // A shape in state Doublon at a uniform random index; null when none.
    virtual ShapeController* GetRandomNextAvailableDoublonShape() = 0;
    // The shape in state TrueOdlet; null when none.
    virtual ShapeController* GetOdletShape() = 0;
    // The board's list itself: the Odlet shape first, then the others by id.
    virtual const std::vector<ShapeController*>& GetShapeControllers() = 0;
    // One shape (the earlier in list order) of every pair whose two shapes are Flipped.
    virtual std::vector<ShapeController*> GetFlippedDoublonShapes() = 0;
    // Doublon shapes / 2 + TemporaryFalseOdlet shapes: the pairs still to find.
    virtual int GetNumberOfDoublonOrTemporaryFalseLeft() = 0;
    // FlippedToGenerateFalseOdlet shapes + spoiled decoy pairs, each counted once.
    virtual int GetNumberOfIncorrectFlippedDoublon() = 0;
    // No pair left and no shape in TrueOdlet or FalseOdlet.
    virtual bool HasNoMoreShapeLeft() = 0;
    // Up to nbX Doublon shapes, at most one per pair.
    virtual std::vector<ShapeController*> GetXRandomDoublonShapes(int nbX) = 0;
    // The hint ring, centred at a random distance between 1 and the radius
    // from the Odlet.
    virtual void DisplayHint(float hintRadiusInUnit) = 0;
    virtual void DisplayStarterHint(float hintRadiusInUnit, bool isLast) = 0;
    virtual void RemoveHint() = 0;
    virtual void RemoveStarterHint() = 0;
    // The tutorial dot fades in at (3, 5, 0) and moves to the shape's centre.
    virtual void TutorialDotAppearAndMoveTo(ShapeController* shapeController) = 0;
    virtual void TutorialDotMoveAndTouchAt(ShapeController* shapeController) = 0;
    virtual void TutorialDotDisappear() = 0;
    virtual void TutorialDotTouch() = 0;
};

} // namespace odlet
