// Ray tests against the 2D shapes of the board: triangle meshes and plain
// polygons lying in their object's z = 0 plane, placed by a local-to-world
// matrix. Both windings hit, since run-time meshes come in either.
#pragma once

#include "engine/render/Matrix4.h"
#include "engine/render/OrthographicView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct RaycastHit {
    float Distance = 0; // along the ray
    Vec3 Point;         // world position of the hit
};

class Raycast {
public:
    // Nearest hit of the ray on any triangle of the mesh; indices out of range skip their triangle.
    static std::optional<RaycastHit> AgainstMesh(const Ray& ray, const std::vector<Vec3>& vertices,
                                                 const std::vector<uint32_t>& indices, const Matrix4& localToWorld);
    // Hit of the ray on the polygon's plane when the point lies inside it (even-odd rule).
    static std::optional<RaycastHit> AgainstPolygon(const Ray& ray, const std::vector<Vec2>& polygon,
                                                    const Matrix4& localToWorld);
    static bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point);
};

} // namespace engine
