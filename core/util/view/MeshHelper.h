// Vertex helpers for the meshes the board generators build.
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace engine {
class Mesh;
} // namespace engine

namespace odlet {

class MeshHelper {
public:
    // Each 2D point (x, y) becomes (x, y, z).
    static std::vector<engine::Vec3> ConvertToVector3Array(const std::vector<engine::Vec2>& points, float z);
    // Planar texture coordinates over the vertices' bounding box:
    // u = (x - min x) / width, v = (y - min y) / height. An axis of zero
    // extent maps to 0 instead of dividing by zero.
    static std::vector<engine::Vec2> CreateFlatGeometryUVs(const std::vector<engine::Vec3>& vertices);
    // Moves every vertex by minus the centre of the mesh's bounds, so the mesh
    // sits around its own origin, and returns that centre (where the object
    // must go to keep the mesh where it was). A null or empty mesh gives zero.
    static engine::Vec3 Center(engine::Mesh* mesh);
};

} // namespace odlet
