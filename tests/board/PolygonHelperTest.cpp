// The generators' polygon work on Clipper paths: truncation to hundredths,
// unions of touching triangles, and miter offsets whose limit is a multiple
// of the distance.
#include "board/PolygonHelper.h"

#include <gtest/gtest.h>

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using odlet::PolygonHelper;

double Area(const ClipperLib::Paths& paths) {
    double area = 0;
    for (const Path& path : paths) area += ClipperLib::Area(path);
    return area;
}

TEST(PolygonHelperTest, PointsBecomeTruncatedHundredthsAndComeBackAsHundredths) {
    const Path path = PolygonHelper::NewPolygonPathFromPoints({{1.239f, 0.999f}, {12.5f, 3.0f}});
    EXPECT_EQ(path, (Path{IntPoint(123, 99), IntPoint(1250, 300)}));
    const auto points = PolygonHelper::Vector2ArrayFromPolygonPath(path);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].x, 1.23f);
    EXPECT_FLOAT_EQ(points[1].y, 3.0f);
}

TEST(PolygonHelperTest, TrianglesSharingAnEdgeUniteIntoOnePolygon) {
    const Path up{{0, 0}, {100, 200}, {200, 0}};
    const Path down{{200, 0}, {100, 200}, {300, 200}}; // the other winding: even-odd does not care
    const ClipperLib::Paths united = PolygonHelper::Union({up, down});
    ASSERT_EQ(united.size(), 1u);
    EXPECT_EQ(united[0].size(), 4u);
    EXPECT_DOUBLE_EQ(std::abs(Area(united)), 40000.0);
}

TEST(PolygonHelperTest, ASquareShrinksAndGrowsByTheDistanceKeepingSquareCorners) {
    const Path square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const ClipperLib::Paths shrunk = PolygonHelper::Offset({square}, -5, 5);
    ASSERT_EQ(shrunk.size(), 1u);
    EXPECT_DOUBLE_EQ(std::abs(Area(shrunk)), 990.0 * 990.0);
    const ClipperLib::Paths grown = PolygonHelper::Offset({square}, 10, 10);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].size(), 4u);
    EXPECT_DOUBLE_EQ(std::abs(Area(grown)), 1020.0 * 1020.0);
}

// A corner of about 11 degrees needs a miter about ten times the distance:
// a limit of 10 keeps its point, a limit of 2 squares it off.
TEST(PolygonHelperTest, TheMiterLimitIsAMultipleOfTheDistance) {
    const Path sharp{{0, 0}, {1000, 0}, {0, 200}};
    const ClipperLib::Paths pointed = PolygonHelper::Offset({sharp}, 10, 11);
    const ClipperLib::Paths squared = PolygonHelper::Offset({sharp}, 10, 2);
    ASSERT_EQ(pointed.size(), 1u);
    ASSERT_EQ(squared.size(), 1u);
    EXPECT_EQ(pointed[0].size(), 3u);
    EXPECT_GT(squared[0].size(), 3u);
    ClipperLib::cInt farthest = 0;
    for (const IntPoint& p : pointed[0]) farthest = std::max(farthest, p.X);
    EXPECT_GT(farthest, 1000 + 90) << "the pointed corner reaches far past the distance";
}

TEST(PolygonHelperTest, TheFirstPathOfNothingIsEmpty) {
    EXPECT_TRUE(PolygonHelper::FirstPath({}).empty());
    EXPECT_TRUE(PolygonHelper::Offset({Path{{0, 0}, {10, 0}, {0, 10}}}, -50, 50).empty()) << "shrunk away";
}

} // namespace
