// What both board generators share: every query of IPatchworkController, the
// hint placement, the shape count, the pattern pool and the pairing of shapes
// with patterns. A generator supplies Setup (pool, shape count, board size)
// and GenerateNewPatchwork (the polygons, handed to BuildShapes).
//
// Headless: hint rings, the tutorial dot and the meshes go through an
// optional IPatchworkView. Every random draw comes from the injected source,
// so a seed replays a board exactly.
#pragma once

#include "board/AvailableMaterialsController.h"
#include "board/BoardDeck.h"
#include "board/BoardGeometry.h"
#include "board/IPatchworkController.h"
#include "board/IPatchworkView.h"
#include "board/ShapeController.h"
#include "board/ThemedPattern.h"
#include "engine/base/Random.h"
#include "engine/base/Vector.h"

#include <functional>
#include <memory>
#include <vector>

namespace odlet {

class BasePatchworkController : public IPatchworkController {
public:
    // The number of true Odlets on a board.
    static constexpr int NB_TRUE_ODLET = 1;
    // Where the tutorial dot fades in, in the board's frame.
    static constexpr engine::Vec3 TutorialDotStartPoint{3, 5, 0};
    // How long the rings take to fade out when removed.
    static constexpr float RemoveHintDuration = 0.3f;

    // The board's own random stream by default.
    explicit BasePatchworkController(engine::Random& random = engine::Random::Stream("board"));
    ~BasePatchworkController() override;
    BasePatchworkController(const BasePatchworkController&) = delete;
    BasePatchworkController& operator=(const BasePatchworkController&) = delete;

    // --- IPatchworkController (Setup and GenerateNewPatchwork are the generators') ---
    void UnifyTheme() override;
    void ClearAnyTemporaryFalseOdlet() override;
    ShapeController* GetAnyFlippedToGenerateTemporaryFalseOdlet() override;
    ShapeController* GetNextAvailableDoublonShape() override;
    ShapeController* GetRandomNextAvailableDoublonShape() override;
    ShapeController* GetOdletShape() override;
    const std::vector<ShapeController*>& GetShapeControllers() override { return _shapesControllers; }
    std::vector<ShapeController*> GetFlippedDoublonShapes() override;
    int GetNumberOfDoublonOrTemporaryFalseLeft() override;
    int GetNumberOfIncorrectFlippedDoublon() override;
    bool HasNoMoreShapeLeft() override;
    std::vector<ShapeController*> GetXRandomDoublonShapes(int nbX) override;
    void DisplayHint(float hintRadiusInUnit) override;
    void DisplayStarterHint(float hintRadiusInUnit, bool isLast) override;
    void RemoveHint() override;
    void RemoveStarterHint() override;
    void TutorialDotAppearAndMoveTo(ShapeController* shapeController) override;
    void TutorialDotMoveAndTouchAt(ShapeController* shapeController) override;
    void TutorialDotDisappear() override;
    void TutorialDotTouch() override;

    // A point at one random distance in [minRadius, maxRadius] from the
    // centre, at a random whole-degree angle 0 to 358, strictly inside the
    // board; the centre itself (and a log line) when no angle gives one.
    virtual engine::Vec3 CalculateHintCenter(engine::Vec3 givenOdletCenter, float randomMaxRadius,
                                             float randomMinRadius);

    // The view, or none (headless). Not owned.
    void SetView(IPatchworkView* view) { _view = view; }
    IPatchworkView* View() const { return _view; }
    // Where Setup reads the deck; BoardDeck::FromUserData unless replaced.
    void SetDeckSource(std::function<BoardDeck()> deckSource) { _deckSource = std::move(deckSource); }
    // (W, H) of the current board.
    engine::Vec2 PatchworkSize() const { return _patchworkSize; }
    // The pool of the current board; null before the first Setup.
    const AvailableMaterialsController* AvailableMaterials() const { return _availableMaterialsController.get(); }
    // The geometry the current board was built from.
    const BoardGeometry& Geometry() const { return _geometry; }

    // n = 2 x (F x P - L) - 1 shapes, but never more than the pooled patterns
    // can cover ((n + 1) / 2 patterns for n shapes); 0 when no pattern is pooled.
    static int ShapeCount(int nbFilledDeckItem, int nbPatternPerDeckItem, int nbPatternLockedByProgress,
                          int nbPooledPatterns);

protected:
    // The generators' Setup: a new pool filled from the deck with the flags;
    // returns the shape count n (0: nothing can be built).
    int SetupPoolAndShapeCount(bool isMultitheme, bool isStarterFriendly);
    void SetPatchworkSize(engine::Vec2 size) { _patchworkSize = size; }
    engine::Random& Random() { return _random; }

    // The generators' last step: builds one shape per polygon (ids in the
    // geometry's order), pairs them with the pool's patterns (the Odlet at a
    // random id first, then neighbouring ids two by two), replaces the
    // previous board and hands the new one to the view. Polygons the pool
    // cannot cover get no shape.
    void BuildShapes(BoardGeometry geometry);
    // For boards built without the pool (tools, tests): takes the shapes and
    // patterns as they are, in list order, and hands them to the view.
    void AdoptShapes(BoardGeometry geometry, std::vector<std::unique_ptr<ShapeController>> shapes,
                     std::vector<std::unique_ptr<ThemedPattern>> patterns);

private:
    void DisplayAnyHint(float hintRadiusInUnit, const std::function<void(engine::Vec3)>& show);
    int CountShapes(UniquenessEnum uniqueness) const;

    engine::Random& _random;
    IPatchworkView* _view = nullptr;
    std::function<BoardDeck()> _deckSource;
    std::vector<ShapeController*> _shapesControllers;
    std::vector<std::unique_ptr<ShapeController>> _ownedShapes;
    std::vector<std::unique_ptr<ThemedPattern>> _themedPatterns;
    std::unique_ptr<AvailableMaterialsController> _availableMaterialsController;
    engine::Vec2 _patchworkSize;
    BoardGeometry _geometry;
};

} // namespace odlet
