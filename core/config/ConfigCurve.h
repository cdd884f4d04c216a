// An authored curve: (x, y) keyframes joined by straight lines.
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

// Keys are sorted by x (the loader refuses any other order). Between keys the
// value is interpolated linearly; outside them it holds the end key's value.
// An empty curve evaluates to 0, and NaN to the first key's value.
struct ConfigCurve {
    std::vector<engine::Vec2> Keys;

    float Evaluate(float x) const;
    bool operator==(const ConfigCurve&) const = default;
};

} // namespace odlet
