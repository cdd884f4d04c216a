// Evaluation of authored curves.
#include "core/config/ConfigCurve.h"

#include <algorithm>
#include <cmath>

namespace odlet {

float ConfigCurve::Evaluate(float x) const {
    if (Keys.empty()) return 0;
    // NaN fails every comparison below and would send the search past the
    // last key; it reads as the curve's start instead.
    if (std::isnan(x) || x <= Keys.front().x) return Keys.front().y;
    if (x >= Keys.back().x) return Keys.back().y;
    // First key strictly right of x; the one before it is at or left of x.
    auto right = std::upper_bound(Keys.begin(), Keys.end(), x,
                                  [](float value, const engine::Vec2& key) { return value < key.x; });
    auto left = right - 1;
    float span = right->x - left->x;
    if (span <= 0) return right->y;
    float t = (x - left->x) / span;
    return left->y + (right->y - left->y) * t;
}

} // namespace odlet
