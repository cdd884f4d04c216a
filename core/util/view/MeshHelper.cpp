// Vertex helpers.
#include "core/util/view/MeshHelper.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace odlet {

std::vector<engine::Vec3> MeshHelper::ConvertToVector3Array(const std::vector<engine::Vec2>& points, float z) {
    std::vector<engine::Vec3> result;
    result.reserve(points.size());
    for (const engine::Vec2& p : points) result.emplace_back(p.x, p.y, z);
    return result;
}

std::vector<engine::Vec2> MeshHelper::CreateFlatGeometryUVs(const std::vector<engine::Vec3>& vertices) {
    std::vector<engine::Vec2> uvs;
    if (vertices.empty()) return uvs;
    // Starts from a real vertex, not from zero, so a shape lying away from the origin gets its own
    // bounds.
    engine::Vec2 low{vertices[0].x, vertices[0].y};
    engine::Vec2 high = low;
    for (const engine::Vec3& v : vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    float width = high.x - low.x;
    float height = high.y - low.y;
    uvs.reserve(vertices.size());
    for (const engine::Vec3& v : vertices) {
        // With x running from 2 to 6, a vertex at x = 3 gets u = (3 - 2) / 4 = 0.25. The
        // coordinates stay in the order of the vertices.
        uvs.emplace_back(width > 0 ? (v.x - low.x) / width : 0.0f, height > 0 ? (v.y - low.y) / height : 0.0f);
    }
    return uvs;
}

engine::Vec3 MeshHelper::Center(engine::Mesh* mesh) {
    if (!mesh || mesh->Vertices().empty()) return {};
    // Taken before the vertices move. With bounds from 2 to 6 in x the centre is 4, the vertices
    // end up between -2 and 2, and 4 is returned.
    const engine::Vec3 center = mesh->LocalBounds().Center();
    std::vector<engine::Vec3> moved = mesh->Vertices();
    for (engine::Vec3& v : moved) v -= center;
    mesh->SetVertices(std::move(moved));
    return center;
}

} // namespace odlet
