// The phyllotaxis board's geometry: Voronoi regions, the spiral and its
// angle, the board around the seeds, and whole boards of every deck size on
// screens from tall portrait to wide landscape.
#include "board/PhyllotaxisGeometry.h"

#include "BoardChecks.h"
#include "board/PatchworkSetupHelper.h"
#include "board/VoronoiRegions.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

using namespace board_test;
using odlet::PhyllotaxisGeometry;
using odlet::PhyllotaxisLayout;
using odlet::PhyllotaxisParameters;

// --- Voronoi regions ----------------------------------------------------------

// The oracle: the rectangle cut by the bisector with every other seed.
Points BruteForceRegion(const Points& seeds, size_t own, float width, float height) {
    struct P {
        double x, y;
    };
    std::vector<P> region{{0, 0}, {width, 0}, {width, height}, {0, height}};
    const P s{seeds[own].x, seeds[own].y};
    for (size_t j = 0; j < seeds.size(); ++j) {
        if (seeds[j] == seeds[own]) continue;
        const P o{seeds[j].x, seeds[j].y};
        const double nx = o.x - s.x, ny = o.y - s.y, limit = (o.x * o.x + o.y * o.y - s.x * s.x - s.y * s.y) / 2;
        std::vector<P> clipped;
        for (size_t i = 0; i < region.size(); ++i) {
            const P a = region[i], b = region[(i + 1) % region.size()];
            const double sa = nx * a.x + ny * a.y - limit, sb = nx * b.x + ny * b.y - limit;
            if (sa <= 0) clipped.push_back(a);
            if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0))
                clipped.push_back({a.x + (b.x - a.x) * sa / (sa - sb), a.y + (b.y - a.y) * sa / (sa - sb)});
        }
        region.swap(clipped);
    }
    Points result;
    for (const P& p : region) result.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    return result;
}

struct SeedCase {
    std::string Name;
    Points Seeds;
    float Width, Height;
};

Points GridSeeds() {
    Points seeds;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) seeds.emplace_back(0.5f + x, 0.5f + y); // four seeds on every circle
    return seeds;
}

std::vector<SeedCase> SeedCases() {
    Points spiral = PhyllotaxisGeometry::CreatePhylloPoints(1.0f, 137.0f, 0.3f, 60);
    for (engine::Vec2& p : spiral) p += engine::Vec2(8, 8);
    return {
        {"Spiral", spiral, 16, 16},
        {"SquareGridOfCocircularSeeds", GridSeeds(), 5, 4},
        {"AllOnOneLine", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 5, 5},
        {"OneSeed", {{2, 1}}, 4, 3},
        {"RepeatedSeed", {{1, 1}, {3, 2}, {1, 1}, {2, 3}}, 4, 4},
        {"SeedsOutsideTheBoard", {{-3, 2}, {2, 2}, {2, 9}, {7, 1}, {4, 3}}, 5, 4},
    };
}

class VoronoiRegionsTest : public testing::TestWithParam<SeedCase> {};

TEST_P(VoronoiRegionsTest, EachRegionIsTheBoardPartNearestItsSeed) {
    const SeedCase& c = GetParam();
    const std::vector<Points> regions = odlet::VoronoiRegions::Build(c.Seeds, c.Width, c.Height);
    ASSERT_EQ(regions.size(), c.Seeds.size());
    for (size_t i = 0; i < regions.size(); ++i) {
        const Points expected = BruteForceRegion(c.Seeds, i, c.Width, c.Height);
        EXPECT_NEAR(std::abs(SignedArea(regions[i])), std::abs(SignedArea(expected)), 1e-4) << "seed " << i;
        EXPECT_GE(SignedArea(regions[i]), 0.0) << "counter-clockwise";
    }
}

TEST_P(VoronoiRegionsTest, TheDistinctSeedsRegionsTileTheBoard) {
    const SeedCase& c = GetParam();
    const std::vector<Points> regions = odlet::VoronoiRegions::Build(c.Seeds, c.Width, c.Height);
    double total = 0;
    for (size_t i = 0; i < regions.size(); ++i)
        if (std::find(c.Seeds.begin(), c.Seeds.begin() + static_cast<std::ptrdiff_t>(i), c.Seeds[i]) ==
            c.Seeds.begin() + static_cast<std::ptrdiff_t>(i))
            total += std::abs(SignedArea(regions[i]));
    EXPECT_NEAR(total, static_cast<double>(c.Width) * c.Height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, VoronoiRegionsTest, testing::ValuesIn(SeedCases()),
                         [](const testing::TestParamInfo<SeedCase>& info) { return info.param.Name; });

// --- Spiral, angle and scale --------------------------------------------------

TEST(PhyllotaxisSpiralTest, PointsTurnByTheAngleAtTheSquareRootOfTheirIndex) {
    const Points points = PhyllotaxisGeometry::CreatePhylloPoints(1.5f, 90.0f, 0.5f, 5);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], engine::Vec2(0, 0));
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(points[i].Length(), 1.5 * std::sqrt(i), 1e-5);
        const double turn = 0.5 + i * std::numbers::pi / 2;
        EXPECT_NEAR(points[i].x, 1.5 * std::sqrt(i) * std::cos(turn), 1e-5);
        EXPECT_NEAR(points[i].y, 1.5 * std::sqrt(i) * std::sin(turn), 1e-5);
    }
}

struct AngleCase {
    int NbShapes, Low, High;
};

class DivergenceAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(DivergenceAngleTest, StaysWithinItsBoundsAndAvoidsTheExcludedAngles) {
    const AngleCase& c = GetParam();
    const int excluded[] = {30,  36,  40,  45,  60,  71,  72,  73,  80,  89,  90,  91,  119, 120, 121, 135, 143,
                            144, 145, 160, 177, 178, 179, 180, 181, 182, 183, 200, 215, 216, 217, 225, 238, 239,
                            240, 241, 242, 252, 269, 270, 271, 280, 287, 288, 289, 300, 315, 320, 324, 360};
    engine::Random random(5);
    int lowest = 360, highest = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const int angle = static_cast<int>(PhyllotaxisGeometry::ChooseDivergenceAngle(c.NbShapes, random));
        EXPECT_EQ(std::count(std::begin(excluded), std::end(excluded), angle), 0) << angle;
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    EXPECT_EQ(lowest, c.Low);
    EXPECT_EQ(highest, c.High);
}

INSTANTIATE_TEST_SUITE_P(Bounds, DivergenceAngleTest,
                         testing::Values(AngleCase{9, 22, 337}, AngleCase{13, 15, 344}, AngleCase{17, 12, 347},
                                         AngleCase{119, 12, 347},
                                         // One shape leaves no angle within its bound: any angle serves.
                                         AngleCase{1, 12, 347}));

TEST(PhyllotaxisSpiralTest, SmallBoardsSpreadTheirSeedsWider) {
    const std::pair<int, float> table[] = {{9, 2.1f},  {11, 1.8f}, {19, 1.8f}, {21, 1.3f}, {39, 1.2f},
                                           {41, 1.1f}, {59, 1.0f}, {61, 0.7f}, {119, 0.7f}};
    for (const auto& [n, scale] : table) EXPECT_EQ(PhyllotaxisGeometry::SpiralScale(n, 0.7f), scale) << n;
}

TEST(PhyllotaxisSetupTest, TallScreensCopyTheSpiralFromAShapeCountThatGrowsWithTheRatio) {
    bool copy = true;
    float reduction = 0;
    odlet::PatchworkSetupHelper::GetPreferedPhyllotaxieSetup(71, 0.5625f, copy, reduction);
    EXPECT_FALSE(copy);
    EXPECT_EQ(reduction, 1.0f);
    odlet::PatchworkSetupHelper::GetPreferedPhyllotaxieSetup(73, 0.5625f, copy, reduction);
    EXPECT_TRUE(copy);
    EXPECT_NEAR(reduction, 0.6286f, 1e-3);
    odlet::PatchworkSetupHelper::GetPreferedPhyllotaxieSetup(119, 16.0f / 9.0f, copy, reduction);
    EXPECT_FALSE(copy) << "a wide screen never copies";
}

// --- The board around the seeds -------------------------------------------------

PhyllotaxisLayout Place(int n, float ratio, uint64_t seed, const PhyllotaxisParameters& parameters = {}) {
    engine::Random random(seed);
    const float angle = PhyllotaxisGeometry::ChooseDivergenceAngle(n, random);
    const float bias = random.Range(0.0f, std::numbers::pi_v<float>);
    return PhyllotaxisGeometry::PlaceSeeds(n, ratio, angle, bias, parameters);
}

TEST(PhyllotaxisLayoutTest, WithoutCopiesTheBoardIsAsWideAsTheSpiralAndHasTheScreensProportions) {
    const PhyllotaxisLayout layout = Place(19, 0.5625f, 3);
    ASSERT_FALSE(layout.CopyToFill);
    ASSERT_EQ(layout.Points.size(), 19u);
    float minX = layout.Size.x, maxX = 0;
    for (const engine::Vec2& p : layout.Points) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    EXPECT_NEAR(layout.Size.y, layout.Size.x / 0.5625f, 1e-3);
    // The seed farthest from the centre sideways touches its edge; the spiral is centred.
    EXPECT_NEAR(std::max(layout.Size.x - minX, maxX), layout.Size.x, 1e-4);
    EXPECT_EQ(layout.Points[0], layout.Size * 0.5f);
}

TEST(PhyllotaxisLayoutTest, WithCopiesThereAreAtLeastAsManySeedsAsShapesKeptOffTheMargins) {
    PhyllotaxisParameters parameters;
    parameters.BoardHeightSpacing = 0.1f;
    for (int n : {73, 99, 119}) {
        const PhyllotaxisLayout layout = Place(n, 0.5625f, static_cast<uint64_t>(n), parameters);
        ASSERT_TRUE(layout.CopyToFill);
        EXPECT_GE(static_cast<int>(layout.Points.size()), n);
        EXPECT_NEAR(layout.Size.y, layout.Size.x / 0.5625f, 1e-3);
        // A copy sits straight above or below its spiral point. Copies never
        // take the room of the spiral's own points: a pass with more points
        // than shapes is a bare spiral.
        std::set<float> columns;
        for (const engine::Vec2& p : layout.Points) columns.insert(p.x);
        const bool hasCopies = columns.size() < layout.Points.size();
        EXPECT_TRUE(static_cast<int>(layout.Points.size()) == n || !hasCopies) << n;
        const float margin = layout.Size.y * 0.5f * 0.1f;
        for (const engine::Vec2& p : layout.Points) {
            const bool inColumn = std::count_if(layout.Points.begin(), layout.Points.end(),
                                                [&](const engine::Vec2& q) { return q.x == p.x; }) > 1;
            if (!inColumn || std::abs(p.y - layout.Size.y / 2) <= layout.Size.x / 2) continue;
            EXPECT_TRUE(p.y > margin && p.y < layout.Size.y - margin) << "a copy keeps off the margins";
        }
    }
}

// Seeds off the board have empty cells: on a wide screen, a board only as
// tall as the screen's proportions make a spiral's width used to lose them.
TEST(PhyllotaxisLayoutTest, EverySeedLiesOnTheBoardOnEveryScreen) {
    for (const auto& [name, ratio] : ScreenRatios())
        for (int n : AllBoardShapeCounts()) {
            const PhyllotaxisLayout layout = Place(n, ratio, static_cast<uint64_t>(n) * 31 + 7);
            EXPECT_GE(layout.Size.y, layout.Size.x / ratio - 1e-3f) << name << " n " << n;
            for (const engine::Vec2& p : layout.Points) {
                EXPECT_TRUE(p.x >= 0 && p.x <= layout.Size.x && p.y >= 0 && p.y <= layout.Size.y)
                    << name << " n " << n << " seed (" << p.x << ", " << p.y << ") off a board of " << layout.Size.x
                    << " x " << layout.Size.y;
            }
        }
}

TEST(PhyllotaxisLayoutTest, OnAWideScreenTheBoardIsAsTallAsTheSpiralAndStaysAsWide) {
    const PhyllotaxisLayout layout = Place(59, 21.0f / 9.0f, 5);
    ASSERT_FALSE(layout.CopyToFill);
    float minX = layout.Size.x, maxX = 0, minY = layout.Size.y, maxY = 0;
    for (const engine::Vec2& p : layout.Points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(std::max(layout.Size.x - minX, maxX), layout.Size.x, 1e-4) << "as wide as the spiral";
    EXPECT_NEAR(std::max(layout.Size.y - minY, maxY), layout.Size.y, 1e-4) << "as tall as the spiral";
    EXPECT_EQ(layout.Points[0], layout.Size * 0.5f) << "centred both ways";
}

// --- Whole boards -------------------------------------------------------------------

constexpr double Inset = 0.08; // the shipped cell shrink, in board units
// Two cells' copies of a shared corner may truncate to neighbouring
// hundredths on both axes, and each shrink rounds to a hundredth again.
constexpr double Truncation = 0.025;

odlet::BoardGeometry Generate(int n, float ratio, uint64_t seed, PhyllotaxisLayout* layoutOut = nullptr) {
    engine::Random random(seed);
    const float angle = PhyllotaxisGeometry::ChooseDivergenceAngle(n, random);
    const float bias = random.Range(0.0f, std::numbers::pi_v<float>);
    const PhyllotaxisLayout layout = PhyllotaxisGeometry::PlaceSeeds(n, ratio, angle, bias, {});
    if (layoutOut) *layoutOut = layout;
    return PhyllotaxisGeometry::Generate(layout, n, {}, random);
}

// Cells that share an edge of some length are shrunk apart by twice the inset
// along it.
void ExpectNeighboursAtTheGap(const odlet::BoardGeometry& board) {
    std::vector<Box> boxes;
    for (const auto& shape : board.Shapes) boxes.push_back(BoundsOf(shape.Outline));
    for (size_t i = 0; i < board.Shapes.size(); ++i) {
        const Points& cell = board.Shapes[i].Outline;
        for (size_t e = 0; e < cell.size(); ++e) {
            const engine::Vec2 a = cell[e], b = cell[(e + 1) % cell.size()];
            if ((b - a).Length() < 1.0f) continue;
            const engine::Vec2 middle = (a + b) * 0.5f;
            for (size_t j = 0; j < board.Shapes.size(); ++j) {
                if (j == i || !Near(boxes[i], boxes[j], 0.05f)) continue;
                const Points& other = board.Shapes[j].Outline;
                bool shared = false;
                for (size_t k = 0; k < other.size() && !shared; ++k)
                    shared = DistancePointSegment(middle, other[k], other[(k + 1) % other.size()]) < 0.02;
                if (!shared) continue;
                EXPECT_NEAR(Distance(board.Shapes[i].Shape, board.Shapes[j].Shape), 2 * Inset, Truncation)
                    << "neighbours " << i << " and " << j;
            }
        }
    }
}

class PhyllotaxisBoardTest : public testing::TestWithParam<std::pair<std::string, float>> {};

TEST_P(PhyllotaxisBoardTest, EveryDeckSizeGivesSoundApartShapes) {
    const float ratio = GetParam().second;
    for (int n : AllBoardShapeCounts()) {
        SCOPED_TRACE("n " + std::to_string(n));
        PhyllotaxisLayout layout;
        const odlet::BoardGeometry board = Generate(n, ratio, static_cast<uint64_t>(n) * 1009 + 1, &layout);
        ExpectSoundBoard(board, n, 2 * Inset, Truncation);
        ExpectNeighboursAtTheGap(board);
        int holes = 0;
        for (const auto& piece : board.Background) holes += piece.IsHole ? 1 : 0;
        EXPECT_EQ(n + holes, static_cast<int>(layout.Points.size())) << "every further cell is a hole";
        if (!layout.CopyToFill) {
            double cells = 0;
            for (const auto& shape : board.Shapes) cells += SignedArea(shape.Outline);
            EXPECT_NEAR(cells / (board.Size.x * board.Size.y), 1.0, 0.01) << "the cells tile the board";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PhyllotaxisBoardTest, testing::ValuesIn(ScreenRatios()), [](const auto& info) {
    std::string name = info.param.first;
    std::replace(name.begin(), name.end(), ':', 'x');
    return name;
});

TEST(PhyllotaxisBoardTest, TheBackgroundReachesPastTheBoardOnEverySide) {
    const odlet::BoardGeometry board = Generate(29, 0.5625f, 8);
    ASSERT_FALSE(board.Background.empty());
    EXPECT_FALSE(board.Background[0].IsHole);
    const Box box = BoundsOf(board.Background[0].Polygon);
    EXPECT_NEAR(box.MinX, -0.1f, 0.011f);
    EXPECT_NEAR(box.MinY, -0.1f, 0.011f);
    EXPECT_NEAR(box.MaxX, board.Size.x + 0.1f, 0.011f);
    EXPECT_NEAR(box.MaxY, board.Size.y + 0.1f, 0.011f);
    EXPECT_EQ(board.Background[0].Polygon.size(), 4u) << "square corners: the miter limit is never reached";
}

TEST(PhyllotaxisBoardTest, TheSameSeedGivesTheSameBoard) {
    const odlet::BoardGeometry first = Generate(59, 0.75f, 99), second = Generate(59, 0.75f, 99);
    ASSERT_EQ(first.Shapes.size(), second.Shapes.size());
    for (size_t i = 0; i < first.Shapes.size(); ++i) EXPECT_EQ(first.Shapes[i].Shape, second.Shapes[i].Shape);
    EXPECT_NE(Generate(59, 0.75f, 100).Shapes[0].Shape, first.Shapes[0].Shape);
}

} // namespace
