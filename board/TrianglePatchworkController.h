// The board generator of type RegularTriangles: a grid of alternating up and
// down triangles sized for the shape count and the screen, random clusters
// of one to six neighbouring triangles grown into shapes and shrunk apart,
// over a background under their union. The geometry is TriangleGeometry's;
// this class chooses the grid, keeps it between boards, and hands the
// polygons to the base board for pairing and to its view.
#pragma once

#include "board/BasePatchworkController.h"
#include "board/TriangleGeometry.h"

#include <array>

namespace odlet {

class TrianglePatchworkController : public BasePatchworkController {
public:
    static constexpr int NB_TRIANGLES_MAX_IN_A_SHAPE = TriangleGeometry::NB_TRIANGLES_MAX_IN_A_SHAPE;

    explicit TrianglePatchworkController(engine::Random& random = engine::Random::Stream("board"));

    // New pool, shape count n, grid size and growth odds; builds the grid.
    engine::Vec2 Setup(bool isMultitheme, bool isStarterFriendly) override;
    // Grows the clusters into shapes (rebuilding the grid if the size or the
    // count changed since it was built).
    void GenerateNewPatchwork() override;

    // The screen's width / height in pixels, which the grid's proportions
    // follow; the game window's 540 x 960 until told otherwise.
    void SetScreenRatio(float screenRatio) { _screenRatio = screenRatio; }
    int DesiredShapeNumber() const { return _desiredShapeNumber; }
    TrianglePatchworkSize GridSize() const { return {_nbBaseTriangles, _lineCount}; }
    float CombinationOdd() const { return _combinationOdd; }
    const TriangleGeometry& Grid() const { return _grid; }

    // Scene values: grid steps in board units.
    int XShift = 2;
    int YShift = 2;

private:
    void BuildPatchworkVerticesAndTriangles();

    float _screenRatio = 540.0f / 960.0f;
    int _nbBaseTriangles = 0;
    int _lineCount = 0;
    int _desiredShapeNumber = 0;
    float _combinationOdd = 0;
    std::array<int, 3> lastBuild{-1, -1, -1}; // B, L and n of the grid built
    TriangleGeometry _grid;
};

} // namespace odlet
