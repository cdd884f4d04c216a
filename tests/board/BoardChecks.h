// What every generated board must hold, whatever its kind: the shape count,
// simple non-empty shapes on the board, no overlaps, the gap the shrinking
// implies, and meshes a tap can hit. Plus the boards the game can ask for.
#pragma once

#include "GeometryChecks.h"
#include "board/BoardGeometry.h"
#include "core/config/ConfigReader.h"
#include "core/config/SettingsSO.h"
#include "progress/GameConfigSO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace board_test {

// Screen ratios (width / height) from a tall phone held upright to one on its side.
inline const std::vector<std::pair<std::string, float>>& ScreenRatios() {
    static const std::vector<std::pair<std::string, float>> ratios{
        {"9:21", 9.0f / 21.0f}, {"9:16", 9.0f / 16.0f}, {"3:4", 0.75f},        {"1:1", 1.0f},
        {"4:3", 4.0f / 3.0f},   {"16:9", 16.0f / 9.0f}, {"21:9", 21.0f / 9.0f}};
    return ratios;
}

// Every shape count a deck allows under the shipped rules: 2 x (F x P - L) - 1
// for F filled slots and L patterns the deck level still locks (none with one
// slot, up to all but one of the newest slot's patterns otherwise).
inline std::vector<int> AllBoardShapeCounts() {
    odlet::GameConfigSO rules;
    odlet::SettingsSO settings;
    const std::string folder = std::string(ODLET_ASSETS_DIR) + "/config/";
    EXPECT_TRUE(odlet::ConfigReader::LoadFile(folder + "GameConfigSO.json", rules).Ok);
    EXPECT_TRUE(odlet::ConfigReader::LoadFile(folder + "SettingsSO.json", settings).Ok);
    const int p = rules.NbPatternPerDeckItem;
    std::set<int> counts;
    for (int filled = 1; filled <= settings.NbSlotInDeck; ++filled)
        for (int locked = 0; locked <= (filled == 1 ? 0 : p - 1); ++locked)
            counts.insert(2 * (filled * p - locked) - 1);
    return {counts.begin(), counts.end()};
}

struct Box {
    float MinX, MinY, MaxX, MaxY;
};

inline Box BoundsOf(const Points& points) {
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const engine::Vec2& p : points) {
        box.MinX = std::min(box.MinX, p.x), box.MaxX = std::max(box.MaxX, p.x);
        box.MinY = std::min(box.MinY, p.y), box.MaxY = std::max(box.MaxY, p.y);
    }
    return box;
}

inline bool Near(const Box& a, const Box& b, float margin) {
    return a.MinX <= b.MaxX + margin && b.MinX <= a.MaxX + margin && a.MinY <= b.MaxY + margin &&
           b.MinY <= a.MaxY + margin;
}

// Each shape alone: simple, non-empty, on the board, meshed so that a tap
// inside it hits the mesh; the outline around it meshed as well.
inline void ExpectSoundShape(const odlet::BoardShapeGeometry& shape, engine::Vec2 boardSize) {
    ASSERT_TRUE(IsSimple(shape.Shape)) << "shape" << Describe(shape.Shape);
    EXPECT_TRUE(IsSimple(shape.Outline)) << "outline" << Describe(shape.Outline);
    for (const engine::Vec2& p : shape.Shape) {
        EXPECT_GE(p.x, 0.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.x, boardSize.x);
        EXPECT_LE(p.y, boardSize.y);
    }
    EXPECT_EQ(CoverageFault(shape.Shape), "") << Describe(shape.Shape);
    EXPECT_EQ(CoverageFault(shape.Outline), "");
    const engine::Vec2 inside = InteriorPoint(shape.Shape);
    EXPECT_TRUE(Contains(shape.Shape, inside));
    EXPECT_TRUE(MeshHit(shape.Shape, inside));
    EXPECT_TRUE(Contains(shape.Outline, inside)) << "the outline surrounds its shape";
}

// Shapes pairwise: none overlaps another, none comes nearer than the gap
// both shrinks leave; a tap inside one hits no other.
inline void ExpectApart(const odlet::BoardGeometry& board, double gap, double tolerance) {
    std::vector<Box> boxes;
    for (const odlet::BoardShapeGeometry& shape : board.Shapes) boxes.push_back(BoundsOf(shape.Shape));
    for (size_t i = 0; i < board.Shapes.size(); ++i) {
        const Points& a = board.Shapes[i].Shape;
        const engine::Vec2 inside = InteriorPoint(a);
        for (size_t j = i + 1; j < board.Shapes.size(); ++j) {
            const Points& b = board.Shapes[j].Shape;
            EXPECT_FALSE(Contains(b, inside));
            if (!Near(boxes[i], boxes[j], static_cast<float>(gap))) continue;
            EXPECT_EQ(IntersectionArea(ToPath(a), ToPath(b)), 0.0) << "shapes " << i << " and " << j;
            EXPECT_GE(Distance(a, b), gap - tolerance) << "shapes " << i << " and " << j;
        }
    }
}

inline void ExpectSoundBoard(const odlet::BoardGeometry& board, int nbShapes, double gap, double tolerance) {
    ASSERT_EQ(static_cast<int>(board.Shapes.size()), nbShapes);
    EXPECT_EQ(nbShapes % 2, 1) << "pairs and one Odlet";
    for (const odlet::BoardShapeGeometry& shape : board.Shapes) ExpectSoundShape(shape, board.Size);
    ExpectApart(board, gap, tolerance);
    for (const odlet::BoardBackgroundGeometry& piece : board.Background) EXPECT_EQ(CoverageFault(piece.Polygon), "");
}

} // namespace board_test
