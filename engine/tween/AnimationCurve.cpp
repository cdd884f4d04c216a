// Piecewise-linear evaluation of authored curves.
#include "engine/tween/AnimationCurve.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    size_t before = _keys.size();
    std::erase_if(_keys, [](const Keyframe& k) { return !std::isfinite(k.x) || !std::isfinite(k.y); });
    if (_keys.size() != before) {
        Log::Warning("Curve: dropped " + std::to_string(before - _keys.size()) + " key(s) that are not finite numbers");
    }
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.x < b.x; });
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

float AnimationCurve::EvaluateSorted(const std::vector<Keyframe>& keys, float x) {
    if (keys.empty()) return 0;
    // NaN compares false with everything; it reads as the start of the curve.
    if (!(x > keys.front().x)) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;
    // First key strictly after x; its predecessor is at or before x, so the
    // span between them is never zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), x, [](float v, const Keyframe& k) { return v < k.x; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float t = (x - a.x) / (b.x - a.x);
    return a.y + (b.y - a.y) * t;
}

} // namespace engine
