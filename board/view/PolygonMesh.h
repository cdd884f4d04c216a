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
    // A point surely inside the polygon: the centroid of its largest
    // triangle (a bounding box's centre can lie outside a thin shape).
    static engine::Vec2 InnerPoint(const std::vector<engine::Vec2>& polygon);
};

} // namespace odlet
