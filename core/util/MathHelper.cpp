// Number helpers.
#include "core/util/MathHelper.h"

#include <cmath>

namespace odlet {

float MathHelper::Map(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    return (value - leftMin) * (rightMax - rightMin) / (leftMax - leftMin) + rightMin;
}

float MathHelper::TruncatedPart(float value) { return value - std::trunc(value); }

} // namespace odlet
