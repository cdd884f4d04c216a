// Ear clipping of the simple polygons the board meshes are made of: either
// winding, concave outlines, and the degenerate points polygon work leaves.
#include "GeometryChecks.h"
#include "board/PolygonTriangulator.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace board_test;
using odlet::PolygonTriangulator;

// One outline and the area its triangles must add up to. The area is unsigned, so an outline and
// its reversed copy share the same value.
struct PolygonCase {
    std::string Name;
    Points Polygon;
    double Area; // expected covered area
};

// Walking the points backwards flips the winding and leaves the shape and its area as they were.
Points Reversed(Points points) { return Points(points.rbegin(), points.rend()); }

const Points Square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const Points LShape{{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
// Three notches, each 1 wide and 3 deep, are cut from a 7 x 4 block, which leaves 28 - 9 = 19.
const Points Comb{{0, 0}, {7, 0}, {7, 4}, {6, 4}, {6, 1}, {5, 1}, {5, 4}, {4, 4},
                  {4, 1}, {3, 1}, {3, 4}, {2, 4}, {2, 1}, {1, 1}, {1, 4}, {0, 4}};
// The vertex (3, 1) is the reflex one: it dents the triangle (0, 0), (6, 0), (3, 5) of area 15 by
// a triangle of area 3, leaving 12.
const Points Arrow{{0, 0}, {3, 1}, {6, 0}, {3, 5}};

std::vector<PolygonCase> Cases() {
    return {
        {"SquareCounterClockwise", Square, 16},
        {"SquareClockwise", Reversed(Square), 16},
        {"LShapeCounterClockwise", LShape, 20},
        {"LShapeClockwise", Reversed(LShape), 20},
        {"CombWithDeepNotches", Comb, 7 * 4 - 3 * 3},
        {"CombClockwise", Reversed(Comb), 7 * 4 - 3 * 3},
        {"ArrowWithOneReflexVertex", Arrow, 15 - 3},
        {"CollinearPointsAlongEdges",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1.5f}, {3, 3}, {1.5f, 3}, {0, 3}, {0, 1}},
         9},
        {"StraightRunAcrossTheStart", {{2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, 16},
        {"RepeatedPointsAndClosingPoint", {{0, 0}, {0, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}, {0, 0}}, 16},
        {"SpikeOfZeroWidth", {{0, 0}, {4, 0}, {4, 2}, {8, 2}, {4, 2}, {4, 4}, {0, 4}}, 16},
    };
}

class TriangulationTest : public testing::TestWithParam<PolygonCase> {};

TEST_P(TriangulationTest, TrianglesAreCounterClockwiseAndCoverThePolygonExactly) {
    const PolygonCase& c = GetParam();
    const std::vector<int> indexes = PolygonTriangulator::Triangulate(c.Polygon);
    // Fatal, because indexes that don't group into threes describe no triangles to check.
    ASSERT_EQ(indexes.size() % 3, 0u);
    double total = 0;
    for (const Points& tri : MeshTriangles(c.Polygon)) {
        EXPECT_GT(SignedArea(tri), 0) << "every triangle faces the same way, with some area";
        total += SignedArea(tri);
    }
    // An equal total alone would accept an overlap that makes up for a gap of the same size, so
    // coverage is checked separately, with an empty string meaning no fault.
    EXPECT_NEAR(total, c.Area, 1e-9);
    EXPECT_EQ(CoverageFault(c.Polygon), "");
    // Indexes refer to the points as given, repeated ones included, so the bound is the input's
    // full size.
    for (int index : indexes) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(c.Polygon.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Polygons, TriangulationTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PolygonCase>& info) { return info.param.Name; });

struct DegenerateCase {
    std::string Name;
    Points Polygon;
};

class DegenerateTriangulationTest : public testing::TestWithParam<DegenerateCase> {};

// The result must be empty, not a list of zero-area triangles, even for inputs with three or more
// points.
TEST_P(DegenerateTriangulationTest, GivesNoTriangle) {
    EXPECT_TRUE(PolygonTriangulator::Triangulate(GetParam().Polygon).empty());
}

INSTANTIATE_TEST_SUITE_P(NoArea, DegenerateTriangulationTest,
                         testing::Values(DegenerateCase{"Empty", {}}, DegenerateCase{"OnePoint", {{1, 1}}},
                                         DegenerateCase{"TwoPoints", {{0, 0}, {3, 1}}},
                                         DegenerateCase{"AllOnALine", {{0, 0}, {1, 1}, {3, 3}, {2, 2}}},
                                         DegenerateCase{"OnePointRepeated", {{2, 2}, {2, 2}, {2, 2}}},
                                         DegenerateCase{"SegmentThereAndBack", {{0, 0}, {5, 0}, {0, 0}, {5, 0}}}),
                         [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.Name; });

// Random star-shaped outlines (simple by construction, often deeply concave),
// on the hundredths grid the board works in.
Points RandomStar(engine::Random& random, int nbPoints) {
    Points star;
    for (int i = 0; i < nbPoints; ++i) {
        // Angles grow in equal steps, so the outline runs counter-clockwise with each point on its
        // own ray from the origin. Neighbouring radii are drawn independently, which makes the
        // notches.
        const double angle = 2 * std::numbers::pi * i / nbPoints;
        const double radius = random.Range(0.3f, 5.0f);
        // Rounds to hundredths: 1.2345 becomes 123.45, then 123, then 1.23.
        star.emplace_back(std::round(static_cast<float>(radius * std::cos(angle)) * 100) / 100,
                          std::round(static_cast<float>(radius * std::sin(angle)) * 100) / 100);
    }
    return star;
}

TEST(TriangulationPropertyTest, RandomStarsOfEitherWindingAreCoveredExactly) {
    // The fixed seed repeats the same stars on each run. One generator serves the whole loop, so a
    // trial's star depends on the draws made before it.
    engine::Random random(17);
    for (int trial = 0; trial < 200; ++trial) {
        Points star = RandomStar(random, random.Range(3, 60));
        // Even trials stay counter-clockwise and odd ones turn clockwise, 100 of each, so the
        // trial number in a failure also tells the winding.
        if (trial % 2 == 1) star = Reversed(star);
        ASSERT_EQ(CoverageFault(star), "") << "trial " << trial;
    }
}

} // namespace
