// A 4x4 float matrix for placing objects and projecting them, stored column
// by column the way GL uniforms expect it.
#pragma once

#include "engine/base/Vector.h"

#include <array>

namespace engine {

struct Matrix4 {
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    // Builders.
    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vec3 t);
    static Matrix4 Scaling(Vec3 s);
    static Matrix4 RotationZ(float degrees);
    // Translation * rotation about z * scale: how a transform places its children.
    static Matrix4 TRS(Vec3 position, float rotationZDegrees, Vec3 scale);
    // Maps x in [left, right], y in [bottom, top], z in [zNear, zFar] to clip space.
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    // Products and inverse (a singular matrix inverts to the identity).
    Matrix4 operator*(const Matrix4& o) const;
    bool operator==(const Matrix4&) const = default;
    Matrix4 Inverse() const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
};

} // namespace engine
