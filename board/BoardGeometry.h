// The geometry of one generated board, in board units: what the generators
// compute and what the shapes and the board's meshes are built from. Plain
// data, headless; the lower-left corner of the board is (0, 0).
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

// One shape: the tappable polygon and its larger selection outline.
struct BoardShapeGeometry {
    std::vector<engine::Vec2> Polygon;
    std::vector<engine::Vec2> Outline;
};

// One background piece, drawn behind the shapes: an outer boundary, or a hole
// (a part of the board no shape took), drawn with its own material.
struct BoardBackgroundPolygon {
    std::vector<engine::Vec2> Points;
    bool IsHole = false;
};

struct BoardGeometry {
    engine::Vec2 Size;                          // W x H
    std::vector<BoardShapeGeometry> Shapes;     // in the generator's id order
    std::vector<BoardBackgroundPolygon> Background;
};

} // namespace odlet
