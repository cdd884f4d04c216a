// The pure geometry of the triangle board: a grid of alternating up and down
// triangles, random clusters of one to six neighbours grown into shapes and
// shrunk apart, and the background under their union.
#pragma once

#include "board/BoardGeometry.h"
#include "board/TrianglePatchworkSize.h"
#include "engine/base/Random.h"

#include <polyclipping/clipper.hpp>

#include <array>
#include <vector>

namespace odlet {

// The scene values and settings the geometry reads; distances in hundredths.
struct TriangleParameters {
    int XShift = 2; // horizontal distance between grid vertices, board units
    int YShift = 2; // vertical distance between rows
    int OffsetInwardx100 = 5;
    int OffsetOutwardx100 = 6;
    int SelectionOffsetOutwardx100 = 10;
};

class TriangleGeometry {
public:
    static constexpr int NB_TRIANGLES_MAX_IN_A_SHAPE = 6;

    // The chance to grow a shape by one more triangle: the setting, raised
    // on grids with many triangles to spare.
    static float CombinationOdd(float settingOdd, TrianglePatchworkSize size, int nbShapes);

    // Lays the grid of a size: (B + 1) x (L + 1) vertices, odd rows shifted
    // right by half a step, and 2 x B x L triangles.
    void BuildPatchworkVerticesAndTriangles(TrianglePatchworkSize size, const TriangleParameters& parameters);

    // The board size of the grid: (B x XShift, L x YShift).
    engine::Vec2 BoardSize() const { return _boardSize; }
    const std::vector<engine::Vec2>& PatchworkVertices() const { return _vertices; }
    const std::vector<std::array<int, 3>>& PatchworkTriangles() const { return _triangles; }

    // The triangles sharing an edge with triangle t.
    std::vector<int> GetIndexOfNeighbours(int triangleIndex) const;
    // A grid triangle's three vertices, in hundredths, in its stored order.
    ClipperLib::Path NewPolygonPathFromTriangleIndex(int triangleIndex) const;

    // n shapes grown at random on the grid (ids in drawing order), and the
    // background under their union with its holes. Each shape grows past each
    // size with probability combinationOdd while enough triangles are left
    // for the shapes still to draw.
    BoardGeometry DrawSomeRandomShapes(int nbShapes, float combinationOdd, engine::Random& random) const;

private:
    struct Cluster;
    void GrowCluster(Cluster& cluster, int current, std::vector<int>& available, int shapesToDraw, float combinationOdd,
                     engine::Random& random) const;
    std::vector<int> AvailableTriangles() const;

    TrianglePatchworkSize _size;
    TriangleParameters _parameters;
    engine::Vec2 _boardSize;
    std::vector<engine::Vec2> _vertices;
    std::vector<std::array<int, 3>> _triangles;
};

} // namespace odlet
