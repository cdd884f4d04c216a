// Meshes of board polygons: a simple polygon in board units becomes a flat
// triangle mesh (vertices at depth 0), with planar UVs over its bounding box
// for the backing.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace odlet {

class PolygonMesh {
public:
    // The mesh of the polygon; with uvs, planar UVs over its bounding box.
    static std::shared_ptr<engine::Mesh> Build(const std::vector<engine::Vec2>& polygon, bool withUVs = false);
    // The band between a polygon and the same polygon offset outwards (the
    // rim of a shape): the two outlines are zipped together by the share of
    // their perimeter, which suits two curves that follow each other. An
    // outline of fewer than three points gives an empty mesh.
    static std::shared_ptr<engine::Mesh> BuildRing(const std::vector<engine::Vec2>& outer,
                                                   const std::vector<engine::Vec2>& inner);
    // A point surely inside the polygon: the centroid of its largest
    // triangle (a bounding box's centre can lie outside a thin shape).
    static engine::Vec2 InnerPoint(const std::vector<engine::Vec2>& polygon);
};

} // namespace odlet
