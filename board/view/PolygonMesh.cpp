// Flat meshes of board polygons.
#include "board/view/PolygonMesh.h"

#include "board/PolygonTriangulator.h"
#include "core/util/view/MeshHelper.h"

#include <algorithm>
#include <cmath>

namespace odlet {

// Builds filled polygons, the rims around them and a point inside them, without keeping any state
// between calls. Build and InnerPoint both rest on the triangulator, whose indices point into the
// polygon they were given. BuildRing does not triangulate: it lines up two outlines with
// WalkAround and zips them into a band.
std::shared_ptr<engine::Mesh> PolygonMesh::Build(const std::vector<engine::Vec2>& polygon, bool withUVs) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vec3> vertices = MeshHelper::ConvertToVector3Array(polygon, 0);
    // The UVs must be made first, because the next line moves the vertices away.
    if (withUVs) mesh->SetUVs(MeshHelper::CreateFlatGeometryUVs(vertices));
    mesh->SetVertices(std::move(vertices));
    std::vector<uint32_t> indices;
    for (int index : PolygonTriangulator::Triangulate(polygon)) indices.push_back(uint32_t(index));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

namespace {

// Shoelace sum, positive for a counter-clockwise outline with y up: the square (0,0), (1,0),
// (1,1), (0,1) gives 1, and the same points reversed give -1.
float SignedArea(const std::vector<engine::Vec2>& p) {
    float area = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

// The outline counter-clockwise, starting at its point nearest to `from`,
// with each point's share of the perimeter walked to reach it.
struct Walk {
    std::vector<engine::Vec2> Points;
    std::vector<float> Shares;
};

// Takes the points by value because it reverses and rotates them. Both outlines must run the same
// way round, or the band would cross itself.
Walk WalkAround(std::vector<engine::Vec2> points, engine::Vec2 from) {
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    size_t start = 0;
    float best = 1e30f;
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Vec2 d = points[i] - from;
        if (d.x * d.x + d.y * d.y < best) best = d.x * d.x + d.y * d.y, start = i;
    }
    std::rotate(points.begin(), points.begin() + long(start), points.end());
    Walk walk;
    walk.Points = points;
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Stored before the edge is added, so the first share is 0 and a unit square gets 0, 0.25,
        // 0.5, 0.75; the closing 1 is left to the caller.
        walk.Shares.push_back(length);
        engine::Vec2 d = points[(i + 1) % points.size()] - points[i];
        length += std::sqrt(d.x * d.x + d.y * d.y);
    }
    // A length of 0 means that all points coincide, and the test avoids dividing by it.
    for (float& share : walk.Shares) share = length > 0 ? share / length : 0;
    return walk;
}

} // namespace

std::shared_ptr<engine::Mesh> PolygonMesh::BuildRing(const std::vector<engine::Vec2>& outer,
                                                     const std::vector<engine::Vec2>& inner) {
    auto mesh = std::make_shared<engine::Mesh>();
    if (outer.size() < 3 || inner.size() < 3) return mesh;
    // The inner outline starts near the outer's first point, then the outer starts near that inner
    // point, so the seam joins two neighbours.
    Walk in = WalkAround(inner, outer.front());
    Walk out = WalkAround(outer, in.Points.front());
    size_t n = in.Points.size(), m = out.Points.size();

    std::vector<engine::Vec3> vertices;
    for (engine::Vec2 p : in.Points) vertices.push_back({p.x, p.y, 0});
    for (engine::Vec2 p : out.Points) vertices.push_back({p.x, p.y, 0});
    // The remainder wraps the last step back to the first point, which closes the band.
    auto inIndex = [&](size_t i) { return uint32_t(i % n); };
    auto outIndex = [&](size_t j) { return uint32_t(n + j % m); };

    // Step along whichever outline is behind in its share of the perimeter,
    // one triangle a step, until both have gone all the way round.
    std::vector<uint32_t> triangles;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        float nextIn = i + 1 < n ? in.Shares[i + 1] : 1.0f;
        float nextOut = j + 1 < m ? out.Shares[j + 1] : 1.0f;
        // A finished outline no longer steps, and a tie goes to the inner one. Two squares with
        // equal shares therefore alternate, inner first, and give 4 + 4 = 8 triangles.
        bool stepInner = j >= m || (i < n && nextIn <= nextOut);
        if (stepInner) {
            // Both branches list their corners clockwise, so the whole band faces one way.
            triangles.insert(triangles.end(), {inIndex(i), inIndex(i + 1), outIndex(j)});
            ++i;
        } else {
            triangles.insert(triangles.end(), {inIndex(i), outIndex(j + 1), outIndex(j)});
            ++j;
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

engine::Vec2 PolygonMesh::InnerPoint(const std::vector<engine::Vec2>& polygon) {
    std::vector<int> triangles = PolygonTriangulator::Triangulate(polygon);
    engine::Vec2 best;
    // Starting below zero lets even a triangle of no area be taken.
    float bestArea = -1;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        engine::Vec2 a = polygon[size_t(triangles[i])], b = polygon[size_t(triangles[i + 1])],
                     c = polygon[size_t(triangles[i + 2])];
        // This is twice the area, which ranks the triangles just as well.
        float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (area > bestArea) bestArea = area, best = (a + b + c) / 3.0f;
    }
    return best;
}

} // namespace odlet
