// The triangle board's geometry: the grid sizes for a shape count and a
// screen, the grid and its neighbours, the clusters, and whole boards of
// every deck size on screens from tall portrait to wide landscape.
#include "board/TriangleGeometry.h"

#include "BoardChecks.h"
#include "board/PatchworkSetupHelper.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace board_test;
using odlet::PatchworkSetupHelper;
using odlet::TriangleGeometry;
using odlet::TrianglePatchworkSize;

// --- Grid sizes ------------------------------------------------------------------

TEST(TrianglePatchworkSizeTest, TheTableHoldsThirtySixSizesUpToTwoHundredAndTenTriangles) {
    const auto& sizes = PatchworkSetupHelper::UseableTrianglePatchworkSizes();
    ASSERT_EQ(sizes.size(), 36u);
    EXPECT_EQ(sizes.front(), TrianglePatchworkSize(2, 4));
    EXPECT_EQ(sizes.back(), TrianglePatchworkSize(8, 14));
    // Takes the maximum over the table instead of trusting its last entry to be the largest.
    int largest = 0;
    for (const auto& size : sizes) largest = std::max(largest, size.NbTile());
    EXPECT_EQ(largest, 210);
    // A row on 6 bases has 12 triangles, of which the last is not used, so the count is 11 x 11 =
    // 121. In the same way (8, 14) gives 15 x 14 = 210.
    EXPECT_EQ(TrianglePatchworkSize(6, 11).NbTile(), 121);
    EXPECT_FLOAT_EQ(TrianglePatchworkSize(6, 11).Ratio(), 6.0f / 11.0f);
}

// Ratio is the screen's width divided by its height, to be compared with bases divided by lines.
struct PreferredSizeCase {
    int NbShapes;
    float Ratio;
    TrianglePatchworkSize Expected;
};

class PreferredTriangleSizeTest : public testing::TestWithParam<PreferredSizeCase> {};

TEST_P(PreferredTriangleSizeTest, IsTheWidestFittingGridNoWiderThanTheScreen) {
    const PreferredSizeCase& c = GetParam();
    EXPECT_EQ(PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(c.NbShapes, c.Ratio), c.Expected);
}

// The screen decides between grids for the same count: 11 shapes get {3, 6}, of ratio 0.5, on a
// screen of 0.5625, but on one of 0.4615 that grid is too wide and {2, 5}, of ratio 0.4, is taken.
INSTANTIATE_TEST_SUITE_P(Examples, PreferredTriangleSizeTest,
                         testing::Values(PreferredSizeCase{9, 0.5625f, {2, 5}}, PreferredSizeCase{9, 2.0f, {2, 5}},
                                         PreferredSizeCase{11, 0.5625f, {3, 6}}, PreferredSizeCase{35, 0.5625f, {4, 8}},
                                         PreferredSizeCase{71, 0.5625f, {6, 11}},
                                         PreferredSizeCase{143, 0.5625f, {7, 15}},
                                         PreferredSizeCase{11, 0.4615f, {2, 5}}, PreferredSizeCase{35, 0.4615f, {4, 9}},
                                         PreferredSizeCase{71, 0.4615f, {5, 11}},
                                         PreferredSizeCase{143, 0.4615f, {7, 16}},
                                         // Narrower than every candidate: the narrowest one.
                                         PreferredSizeCase{119, 0.1f, {6, 15}}));

// --- Grid and neighbours -------------------------------------------------------------

class TriangleGridTest : public testing::Test {
protected:
    // Three bases and four lines: 4 vertices in each of 5 rows, and 6 triangles in each of 4 rows,
    // 24 in all. The literal 6 and 24 in the tests below depend on this size.
    void SetUp() override { grid.BuildPatchworkVerticesAndTriangles({3, 4}, {}); }

    // Gives 2 for triangles with a common edge, 1 for those that touch at a corner, and 3 for a
    // triangle compared with itself.
    int SharedVertices(int a, int b) const {
        int shared = 0;
        for (int va : grid.PatchworkTriangles()[a])
            for (int vb : grid.PatchworkTriangles()[b]) shared += va == vb ? 1 : 0;
        return shared;
    }

    TriangleGeometry grid;
};

TEST_F(TriangleGridTest, OddRowsAreShiftedByHalfAStepAndTheBoardSizeFollowsTheShifts) {
    ASSERT_EQ(grid.PatchworkVertices().size(), 4u * 5u);
    EXPECT_EQ(grid.PatchworkVertices()[0], engine::Vec2(0, 0));
    EXPECT_EQ(grid.PatchworkVertices()[3], engine::Vec2(6, 0));
    EXPECT_EQ(grid.PatchworkVertices()[4], engine::Vec2(1, 2)) << "first vertex of row 1";
    EXPECT_EQ(grid.PatchworkVertices()[8], engine::Vec2(0, 4)) << "first vertex of row 2";
    // Three steps of 2 across and four rows of 2 up; the shift of the odd rows doesn't widen the
    // board.
    EXPECT_EQ(grid.BoardSize(), engine::Vec2(6, 8));
    EXPECT_EQ(grid.PatchworkTriangles().size(), 24u);
}

TEST_F(TriangleGridTest, TrianglesAlternateUpAndDownWithEvenRowsStartingUp) {
    for (int t = 0; t < 24; ++t) {
        const auto& tri = grid.PatchworkTriangles()[t];
        int onLowerRow = 0;
        // t / 6 is the row, whose lower vertices lie at twice that height. Exact comparison works
        // because the coordinates are small whole numbers.
        for (int v : tri) onLowerRow += grid.PatchworkVertices()[v].y == static_cast<float>((t / 6) * 2) ? 1 : 0;
        const bool up = onLowerRow == 2;
        const bool evenRow = (t / 6) % 2 == 0;
        // Triangle 0 points up and triangle 1 down. Triangle 6 opens the odd row 1 and so points
        // down, although its index is even.
        EXPECT_EQ(up, evenRow == (t % 2 == 0)) << "triangle " << t;
    }
}

TEST_F(TriangleGridTest, NeighboursAreExactlyTheTrianglesSharingAnEdge) {
    for (int t = 0; t < 24; ++t) {
        std::set<int> expected;
        for (int other = 0; other < 24; ++other)
            if (other != t && SharedVertices(t, other) == 2) expected.insert(other);
        // The expected set comes from a search over all triangles, which doesn't depend on the
        // index arithmetic of the grid.
        const std::vector<int> found = grid.GetIndexOfNeighbours(t);
        EXPECT_EQ(std::set<int>(found.begin(), found.end()), expected) << "triangle " << t;
        // The set above hides duplicates, so the size is compared too: a neighbour listed twice
        // would fail here.
        EXPECT_EQ(found.size(), expected.size());
    }
}

TEST_F(TriangleGridTest, PathsAreTheTrianglesVerticesInHundredthsInStoredOrder) {
    const ClipperLib::Path path = grid.NewPolygonPathFromTriangleIndex(7);
    ASSERT_EQ(path.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const engine::Vec2 v = grid.PatchworkVertices()[grid.PatchworkTriangles()[7][k]];
        // The cast cuts off fractions, which loses nothing at these whole coordinates: a vertex at
        // (1, 2) becomes (100, 200). Order matters, since the points are compared one by one.
        EXPECT_EQ(path[k], ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(v.x * 100),
                                                static_cast<ClipperLib::cInt>(v.y * 100)));
    }
}

// --- Clusters ------------------------------------------------------------------------

constexpr double Inset = 0.05; // the shipped cluster shrink, in board units
// The shrink puts every corner on the hundredths grid, some of them found from
// corners already rounded, so a sloping edge can sit a hundredth or so off
// the exact parallel on each side.
constexpr double Rounding = 0.02;

engine::Vec2 Centroid(const TriangleGeometry& grid, int t) {
    engine::Vec2 sum;
    for (int v : grid.PatchworkTriangles()[t]) sum += grid.PatchworkVertices()[v];
    return sum / 3.0f;
}

// The grid triangles each shape was grown from: those whose centre lies in
// it (a triangle's centre is far deeper inside than the shrink reaches).
std::vector<std::vector<int>> ClustersOf(const odlet::BoardGeometry& board, const TriangleGeometry& grid) {
    // Index s is the same shape as in board.Shapes. Triangles are listed by rising index, not in
    // the order in which the shape grew.
    std::vector<std::vector<int>> clusters(board.Shapes.size());
    for (int t = 0; t < static_cast<int>(grid.PatchworkTriangles().size()); ++t)
        for (size_t s = 0; s < board.Shapes.size(); ++s)
            if (Contains(board.Shapes[s].Shape, Centroid(grid, t))) clusters[s].push_back(t);
    return clusters;
}

// On 3 bases a row has 6 triangles, so this holds for 5, 11, 17 and so on.
bool IsLastOfItsRow(int t, int nbBase) { return t % (2 * nbBase) == 2 * nbBase - 1; }

// Flood fill from the first triangle, staying inside the cluster; it is connected if all of it is
// reached. The cluster must not be empty, because front() is read straight away.
bool Connected(const TriangleGeometry& grid, const std::vector<int>& cluster) {
    std::set<int> reached{cluster.front()};
    std::vector<int> todo{cluster.front()};
    while (!todo.empty()) {
        const int t = todo.back();
        todo.pop_back();
        for (int n : grid.GetIndexOfNeighbours(t))
            if (std::count(cluster.begin(), cluster.end(), n) && reached.insert(n).second) todo.push_back(n);
    }
    return reached.size() == cluster.size();
}

// Clusters of one to six connected triangles, each triangle in one cluster at
// most, never the last of a row; neighbouring clusters shrunk apart by twice
// the inset.
void ExpectSoundClusters(const odlet::BoardGeometry& board, const TriangleGeometry& grid, int nbBase) {
    const std::vector<std::vector<int>> clusters = ClustersOf(board, grid);
    // -1 marks a triangle that no shape took.
    std::vector<int> owner(grid.PatchworkTriangles().size(), -1);
    for (size_t s = 0; s < clusters.size(); ++s) {
        // Fatal because Connected reads the first triangle. It leaves this function but not the
        // calling test, which carries on with its next check.
        ASSERT_GE(clusters[s].size(), 1u) << "shape " << s;
        EXPECT_LE(clusters[s].size(), 6u) << "shape " << s;
        EXPECT_TRUE(Connected(grid, clusters[s])) << "shape " << s;
        for (int t : clusters[s]) {
            EXPECT_FALSE(IsLastOfItsRow(t, nbBase)) << "triangle " << t;
            EXPECT_EQ(owner[t], -1) << "triangle " << t << " in two shapes";
            owner[t] = static_cast<int>(s);
        }
    }
    for (size_t t = 0; t < owner.size(); ++t) {
        if (owner[t] < 0) continue;
        for (int n : grid.GetIndexOfNeighbours(static_cast<int>(t)))
            if (owner[n] >= 0 && owner[n] != owner[t]) {
                // The gap between shapes that share an edge is 0.1, and anything from 0.08 to 0.12
                // passes. Shapes that meet just at a corner aren't compared here.
                EXPECT_NEAR(Distance(board.Shapes[owner[t]].Shape, board.Shapes[owner[n]].Shape), 2 * Inset, Rounding)
                    << "shapes " << owner[t] << " and " << owner[n];
            }
    }
}

TEST(TriangleClustersTest, WithOddsAboveOneEveryShapeGrowsToSixUnlessItRunsShortOrIsWalledIn) {
    TriangleGeometry grid;
    grid.BuildPatchworkVerticesAndTriangles({8, 14}, {});
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random random(seed);
        // Nine shapes of six need 54 triangles and the grid offers 210, so a small shape can't be
        // blamed on a shortage of triangles.
        const odlet::BoardGeometry board = grid.DrawSomeRandomShapes(9, 2.0f, random);
        const std::vector<std::vector<int>> clusters = ClustersOf(board, grid);
        // Relies on the shapes standing in the order in which they were grown: a shape can be
        // blocked by those before it, not by later ones.
        std::set<int> takenBefore;
        for (const std::vector<int>& cluster : clusters) {
            bool walledIn = true;
            for (int t : cluster)
                for (int n : grid.GetIndexOfNeighbours(t))
                    walledIn = walledIn && (takenBefore.count(n) || std::count(cluster.begin(), cluster.end(), n) ||
                                            IsLastOfItsRow(n, 8));
            EXPECT_TRUE(cluster.size() == 6 || walledIn) << "seed " << seed << ": a shape of " << cluster.size();
            // Added after the check, so that a cluster is measured against earlier shapes alone.
            takenBefore.insert(cluster.begin(), cluster.end());
        }
    }
}

TEST(TriangleClustersTest, WithOddsAboveOneTheLastShapesKeepOneTriangleEachWhenTrianglesRunShort) {
    TriangleGeometry grid;
    // Five rows of 3 usable triangles make 15 for 9 shapes, which leaves 6 to grow with. The first
    // shapes use them up.
    grid.BuildPatchworkVerticesAndTriangles({2, 5}, {});
    engine::Random random(4);
    const odlet::BoardGeometry board = grid.DrawSomeRandomShapes(9, 2.0f, random);
    ASSERT_EQ(board.Shapes.size(), 9u);
    ExpectSoundClusters(board, grid, 2);
    size_t used = 0;
    for (const auto& cluster : ClustersOf(board, grid)) used += cluster.size();
    // The grid has 20 triangles, but the last one of each of its 5 rows stays out.
    EXPECT_LE(used, 15u);
    // The last shape drawn, when nothing is left to spare.
    EXPECT_EQ(ClustersOf(board, grid).back().size(), 1u);
}

TEST(TriangleClustersTest, WithNoOddsEveryShapeIsOneTriangle) {
    TriangleGeometry grid;
    grid.BuildPatchworkVerticesAndTriangles({4, 8}, {});
    engine::Random random(2);
    // With odds of 0 no shape gains a second triangle, although the 56 usable ones would leave
    // room for 21 shapes to grow.
    const odlet::BoardGeometry board = grid.DrawSomeRandomShapes(21, 0.0f, random);
    for (const auto& cluster : ClustersOf(board, grid)) EXPECT_EQ(cluster.size(), 1u);
}

// --- Whole boards --------------------------------------------------------------------

struct TriangleBoard {
    TriangleGeometry Grid;
    TrianglePatchworkSize Size;
    odlet::BoardGeometry Board;
};

// Follows the order the steps depend on: the size from count and screen, the grid from the size,
// then the odds from both. The random source is local, so count, ratio and seed settle the whole
// board.
TriangleBoard Generate(int n, float ratio, uint64_t seed) {
    TriangleBoard made;
    made.Size = PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(n, ratio);
    made.Grid.BuildPatchworkVerticesAndTriangles(made.Size, {});
    engine::Random random(seed);
    made.Board = made.Grid.DrawSomeRandomShapes(n, TriangleGeometry::CombinationOdd(0.42f, made.Size, n), random);
    return made;
}

// The background pieces: outer boundaries under every shape, holes where no
// shape is, each hole over at least one triangle no shape took.
void ExpectBackgroundUnderTheShapes(const TriangleBoard& made) {
    const odlet::BoardGeometry& board = made.Board;
    for (const auto& shape : board.Shapes) {
        // A point that surely lies inside the shape; the average of the corners could fall outside
        // a bent one.
        const engine::Vec2 inside = InteriorPoint(shape.Shape);
        int under = 0;
        for (const auto& piece : board.Background)
            if (Contains(piece.Polygon, inside)) under += piece.IsHole ? -1 : 1;
        EXPECT_EQ(under, 1) << "one outer piece under each shape, no hole";
    }
    const std::vector<std::vector<int>> clusters = ClustersOf(board, made.Grid);
    std::set<int> taken;
    for (const auto& cluster : clusters) taken.insert(cluster.begin(), cluster.end());
    for (const auto& piece : board.Background) {
        if (!piece.IsHole) continue;
        // The last triangle of a row counts as free as well, since no shape takes it.
        bool overFreeTriangle = false;
        for (int t = 0; t < static_cast<int>(made.Grid.PatchworkTriangles().size()); ++t)
            overFreeTriangle = overFreeTriangle || (!taken.count(t) && Contains(piece.Polygon, Centroid(made.Grid, t)));
        EXPECT_TRUE(overFreeTriangle);
    }
}

// The parameter pairs a screen's name with its ratio; the name is used just to label the test.
class TriangleBoardTest : public testing::TestWithParam<std::pair<std::string, float>> {};

TEST_P(TriangleBoardTest, EveryDeckSizeGivesSoundApartShapes) {
    const float ratio = GetParam().second;
    for (int n : AllBoardShapeCounts()) {
        SCOPED_TRACE("n " + std::to_string(n));
        // Each count gets its own seed, fixed from run to run, so a failure can be repeated: 9
        // shapes use 9 x 7919 + 3 = 71274.
        const TriangleBoard made = Generate(n, ratio, static_cast<uint64_t>(n) * 7919 + 3);
        // Two units per base and per line, so a {2, 5} grid makes a board of 4 x 10.
        EXPECT_EQ(made.Board.Size, engine::Vec2(made.Size.NbBaseTriangle * 2.0f, made.Size.NbLine * 2.0f));
        ExpectSoundBoard(made.Board, n, 2 * Inset, Rounding);
        ExpectSoundClusters(made.Board, made.Grid, made.Size.NbBaseTriangle);
        ExpectBackgroundUnderTheShapes(made);
    }
}

// Test names may hold letters, digits and underscores but no colon, so a name such as 9:16 becomes
// 9x16.
INSTANTIATE_TEST_SUITE_P(Screens, TriangleBoardTest, testing::ValuesIn(ScreenRatios()), [](const auto& info) {
    std::string name = info.param.first;
    std::replace(name.begin(), name.end(), ':', 'x');
    return name;
});

TEST(TriangleBoardTest, OutlinesReachTheSelectionOffsetPastTheShape) {
    const TriangleBoard made = Generate(9, 0.5625f, 12);
    for (const auto& shape : made.Board.Shapes) {
        // Absolute values, because the sign of the area depends on the direction in which the
        // corners run.
        const double grown = std::abs(SignedArea(shape.Outline)) - std::abs(SignedArea(shape.Shape));
        double perimeter = 0;
        for (size_t i = 0; i < shape.Shape.size(); ++i)
            perimeter += (shape.Shape[(i + 1) % shape.Shape.size()] - shape.Shape[i]).Length();
        // A strip a tenth wide along the edges has an area of about the perimeter times 0.1; a
        // perimeter of 8 asks for more than 0.792. The factor 0.99 allows for corners rounded to
        // hundredths.
        EXPECT_GT(grown, perimeter * 0.1 * 0.99) << "the outline lies a tenth past every edge";
    }
}

TEST(TriangleBoardTest, TheSameSeedGivesTheSameBoard) {
    const TriangleBoard first = Generate(59, 0.75f, 99), second = Generate(59, 0.75f, 99);
    // Fatal, since the loop indexes both boards by the length of the first.
    ASSERT_EQ(first.Board.Shapes.size(), second.Board.Shapes.size());
    for (size_t i = 0; i < first.Board.Shapes.size(); ++i)
        EXPECT_EQ(first.Board.Shapes[i].Shape, second.Board.Shapes[i].Shape);
}

} // namespace
