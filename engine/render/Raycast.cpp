// Ray-triangle and ray-polygon intersection.
#include "engine/render/Raycast.h"

#include <cmath>

namespace engine {

namespace {

// Finds where a ray meets a mesh or a flat polygon. AgainstMesh moves the vertices to world space,
// runs RayTriangle on the triangles and keeps the smallest distance. AgainstPolygon moves the ray
// into the polygon's space instead, cuts the z = 0 plane and asks PolygonContains about that
// point. A miss comes back as an empty optional.
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Moller-Trumbore, two-sided.
std::optional<float> RayTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float epsilon = 1e-9f;
    Vec3 e1 = b - a, e2 = c - a;
    Vec3 p = Cross(ray.Direction, e2);
    float det = Dot(e1, p);
    // Near zero means the ray runs parallel to the triangle or the triangle has no area; the
    // absolute value lets both windings through.
    if (std::fabs(det) < epsilon) return std::nullopt;
    float inv = 1.0f / det;
    Vec3 s = ray.Origin - a;
    float u = Dot(s, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    Vec3 q = Cross(s, e1);
    float v = Dot(ray.Direction, q) * inv;
    if (v < 0 || u + v > 1) return std::nullopt;
    float t = Dot(e2, q) * inv;
    if (t < 0) return std::nullopt;
    return t;
}

} // namespace

std::optional<RaycastHit> Raycast::AgainstMesh(const Ray& ray, const std::vector<Vec3>& vertices,
                                               const std::vector<uint32_t>& indices, const Matrix4& localToWorld) {
    std::vector<Vec3> world(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) world[i] = localToWorld.MultiplyPoint(vertices[i]);
    std::optional<float> best;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (i0 >= world.size() || i1 >= world.size() || i2 >= world.size()) continue;
        auto d = RayTriangle(ray, world[i0], world[i1], world[i2]);
        if (d && (!best || *d < *best)) best = d;
    }
    if (!best) return std::nullopt;
    return RaycastHit{*best, ray.GetPoint(*best)};
}

bool Raycast::PolygonContains(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        // An edge counts only when its ends lie on different sides of the point's height, which
        // also rules out a zero divisor. In the square (0,0) (2,0) (2,2) (0,2), the point (1,1)
        // has one crossing to its right, at x = 2, so it is inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::optional<RaycastHit> Raycast::AgainstPolygon(const Ray& ray, const std::vector<Vec2>& polygon,
                                                  const Matrix4& localToWorld) {
    if (polygon.size() < 3) return std::nullopt;
    // Intersect in the polygon's own space, where its plane is z = 0.
    Matrix4 worldToLocal = localToWorld.Inverse();
    Vec3 origin = worldToLocal.MultiplyPoint(ray.Origin);
    Vec3 direction = worldToLocal.MultiplyVector(ray.Direction);
    if (std::fabs(direction.z) < 1e-9f) return std::nullopt;
    // Solves origin.z + s * direction.z = 0: from z = -10 with direction.z = 2, s is 5.
    float s = -origin.z / direction.z;
    if (s < 0) return std::nullopt;
    Vec3 local = origin + direction * s;
    if (!PolygonContains(polygon, local.XY())) return std::nullopt;
    Vec3 world = localToWorld.MultiplyPoint(local);
    // Measured in world space, since the matrix may scale local lengths.
    return RaycastHit{(world - ray.Origin).Length(), world};
}

} // namespace engine
