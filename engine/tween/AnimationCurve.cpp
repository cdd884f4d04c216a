// Piecewise-linear evaluation of authored curves.
#include "engine/tween/AnimationCurve.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    size_t before = _keys.size();
    std::erase_if(_keys, [](const Keyframe& k) { return !std::isfinite(k.X) || !std::isfinite(k.Y); });
    if (_keys.size() != before) {
        Log::Warning("Curve: dropped " + std::to_string(before - _keys.size()) + " key(s) that are not finite numbers");
    }
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.X < b.X; });
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

float AnimationCurve::Evaluate(float x) const {
    if (_keys.empty()) return 0;
    // NaN compares false with everything; it reads as the start of the curve.
    if (!(x > _keys.front().X)) return _keys.front().Y;
    if (x >= _keys.back().X) return _keys.back().Y;
    // First key strictly after x; its predecessor is at or before x.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), x, [](float v, const Keyframe& k) { return v < k.X; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float t = (x - a.X) / (b.X - a.X);
    return a.Y + (b.Y - a.Y) * t;
}

} // namespace engine
