// Small operations on the engine's 2- and 3-vectors.
#pragma once

#include "engine/base/Vector.h"

#include <optional>

namespace odlet {

// An optional (min, max) pair for one axis.
struct AxisBounds {
    float Min = 0;
    float Max = 0;
};

class Vector3ExtensionMethods {
public:
    // Clamps each axis whose bounds are given; the other axes stay as they are.
    static engine::Vec3 Clamp(engine::Vec3 v, std::optional<AxisBounds> boundsX,
                              std::optional<AxisBounds> boundsY = std::nullopt,
                              std::optional<AxisBounds> boundsZ = std::nullopt);
    static engine::Vec2 ToVector2(engine::Vec3 v) { return {v.x, v.y}; }
    // True when every axis differs by strictly less than the threshold.
    static bool IsNearby(engine::Vec3 a, engine::Vec3 b, float threshold);
};

class Vector2ExtensionMethods {
public:
    static engine::Vec3 ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
};

} // namespace odlet
