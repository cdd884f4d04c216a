// Flat meshes of board polygons.
#include "board/view/PolygonMesh.h"

#include "board/PolygonTriangulator.h"
#include "core/util/view/MeshHelper.h"

#include <cmath>

namespace odlet {

std::shared_ptr<engine::Mesh> PolygonMesh::Build(const std::vector<engine::Vec2>& polygon, bool withUVs) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vec3> vertices = MeshHelper::ConvertToVector3Array(polygon, 0);
    if (withUVs) mesh->SetUVs(MeshHelper::CreateFlatGeometryUVs(vertices));
    mesh->SetVertices(std::move(vertices));
    std::vector<uint32_t> indices;
    for (int index : PolygonTriangulator::Triangulate(polygon)) indices.push_back(uint32_t(index));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

engine::Vec2 PolygonMesh::InnerPoint(const std::vector<engine::Vec2>& polygon) {
    std::vector<int> triangles = PolygonTriangulator::Triangulate(polygon);
    engine::Vec2 best;
    float bestArea = -1;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        engine::Vec2 a = polygon[size_t(triangles[i])], b = polygon[size_t(triangles[i + 1])],
                     c = polygon[size_t(triangles[i + 2])];
        float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (area > bestArea) bestArea = area, best = (a + b + c) / 3.0f;
    }
    return best;
}

} // namespace odlet
