// Vector clamping and proximity.
#include "core/util/VectorExtensionMethods.h"

#include <algorithm>
#include <cmath>

namespace odlet {

namespace {

float ClampAxis(float value, const std::optional<AxisBounds>& bounds) {
    if (!bounds) return value;
    // std::clamp is undefined for min > max; raise to the min, then cap at the
    // max, so that reversed bounds give the max instead of undefined behaviour.
    return std::min(std::max(value, bounds->Min), bounds->Max);
}

} // namespace

engine::Vec3 Vector3ExtensionMethods::Clamp(engine::Vec3 v, std::optional<AxisBounds> boundsX,
                                            std::optional<AxisBounds> boundsY, std::optional<AxisBounds> boundsZ) {
    return {ClampAxis(v.x, boundsX), ClampAxis(v.y, boundsY), ClampAxis(v.z, boundsZ)};
}

bool Vector3ExtensionMethods::IsNearby(engine::Vec3 a, engine::Vec3 b, float threshold) {
    return std::fabs(a.x - b.x) < threshold && std::fabs(a.y - b.y) < threshold && std::fabs(a.z - b.z) < threshold;
}

} // namespace odlet
