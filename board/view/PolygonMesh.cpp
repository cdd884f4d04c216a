// Ear clipping and flat meshes of board polygons.
#include "board/view/PolygonMesh.h"

#include "core/util/MeshHelper.h"

#include <algorithm>

namespace odlet {

namespace {

float Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const std::vector<engine::Vec2>& p) {
    float area = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

bool InsideTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Whether corner i (between prev and next) is an ear of the counter-clockwise
// ring: convex, with no other corner of the ring inside it.
bool IsEar(const std::vector<engine::Vec2>& p, const std::vector<uint32_t>& ring, size_t i) {
    size_t n = ring.size();
    engine::Vec2 a = p[ring[(i + n - 1) % n]], b = p[ring[i]], c = p[ring[(i + 1) % n]];
    if (Cross(a, b, c) <= 0) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        engine::Vec2 q = p[ring[k]];
        if ((q.x == a.x && q.y == a.y) || (q.x == b.x && q.y == b.y) || (q.x == c.x && q.y == c.y)) continue;
        if (InsideTriangle(q, a, b, c)) return false;
    }
    return true;
}

} // namespace

std::vector<uint32_t> PolygonMesh::Triangulate(const std::vector<engine::Vec2>& polygon) {
    std::vector<uint32_t> triangles;
    if (polygon.size() < 3) return triangles;
    std::vector<uint32_t> ring(polygon.size());
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    if (SignedArea(polygon) < 0) std::reverse(ring.begin(), ring.end());

    // Clip one ear per pass; a pass that finds none (a degenerate or self-
    // touching ring) clips the first corner anyway, so the loop always ends.
    while (ring.size() > 3) {
        size_t n = ring.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i)
            if (IsEar(polygon, ring, i)) ear = i;
        if (ear == n) ear = 0;
        triangles.insert(triangles.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + long(ear));
    }
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

std::shared_ptr<engine::Mesh> PolygonMesh::Build(const std::vector<engine::Vec2>& polygon, bool withUVs) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vec3> vertices;
    vertices.reserve(polygon.size());
    for (const auto& p : polygon) vertices.push_back({p.x, p.y, 0});
    if (withUVs) mesh->SetUVs(MeshHelper::CreateFlatGeometryUVs(vertices));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(Triangulate(polygon));
    return mesh;
}

} // namespace odlet
