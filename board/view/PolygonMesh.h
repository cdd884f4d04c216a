// Meshes of board polygons: a simple polygon in board units becomes a flat
// triangle mesh (vertices at depth 0), with planar UVs over its bounding box
// for the backing. The triangulation is a plain ear clipping, kept here until
// the board's geometry code provides its own.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace odlet {

class PolygonMesh {
public:
    // Index triples over the points, in either winding; empty for fewer than
    // three points. A polygon that is not simple still yields triangles
    // covering most of it, never an endless loop.
    static std::vector<uint32_t> Triangulate(const std::vector<engine::Vec2>& polygon);
    // The mesh of the polygon; with uvs, planar UVs over its bounding box.
    static std::shared_ptr<engine::Mesh> Build(const std::vector<engine::Vec2>& polygon, bool withUVs = false);
};

} // namespace odlet
