// Triangulation of simple polygons by ear clipping, for the meshes of shapes,
// outlines and background pieces.
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

class PolygonTriangulator {
public:
    // Index triples into points, three ints per triangle, every triangle
    // counter-clockwise whatever the polygon's winding. Repeated points and
    // points on a straight run are tolerated (they end up in no triangle or in
    // zero-area ones never emitted); a polygon of no area gives no triangle.
    // The polygon is closed implicitly: the last point joins the first.
    static std::vector<int> Triangulate(const std::vector<engine::Vec2>& points);
};

} // namespace odlet
