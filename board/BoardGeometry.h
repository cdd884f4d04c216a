// The pure geometry of one board, as a generator computes it: the board
// size, every shape's polygon with its outline, and the background.
//
// Frame: the board lies in its container's plane with its lower-left corner
// at (0, 0) and its upper-right corner at Size, in board units. Polygons are
// closed (the last point joins the first), in board units; the generators
// work in integer hundredths and convert back before filling this.
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

using BoardPolygon = std::vector<engine::Vec2>;

struct BoardShapeGeometry {
    BoardPolygon Shape;   // the tappable face, shrunk so that gaps show between shapes
    BoardPolygon Outline; // the shape polygon offset outward: the rim shown when selected
};

struct BoardBackgroundGeometry {
    BoardPolygon Polygon;
    // A hole shows the game-zone background through (material
    // PatchworkTriangleBGHoles); otherwise the board background
    // (PatchworkTriangleBG). Its object is named "MergedShape", with
    // " (hole)" behind the name of a hole.
    bool IsHole = false;
};

struct BoardGeometry {
    engine::Vec2 Size;                      // (W, H)
    std::vector<BoardShapeGeometry> Shapes; // in the generator's order: shape id i is entry i
    std::vector<BoardBackgroundGeometry> Background;
};

// The centre of a polygon's bounding box (a shape's pivot); (0, 0) for none.
engine::Vec2 BoundingBoxCenter(const BoardPolygon& polygon);

} // namespace odlet
