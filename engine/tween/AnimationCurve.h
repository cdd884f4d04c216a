// An authored float-to-float curve: keyframes joined by straight lines, flat
// beyond the first and last key. Configuration data uses it for durations and
// prices that vary with a count.
#pragma once

#include "engine/base/Vector.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A key: x is the input, y the value there.
using Keyframe = Vec2;

class AnimationCurve {
public:
    // Keys may come in any order; they are kept sorted by X. Keys with a
    // non-finite X or Y are dropped with a warning, since they cannot be drawn.
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // The value at x: linear between neighbouring keys, the first key's value at
    // or before it, the last key's value at or after it, 0 for a curve with no key.
    float Evaluate(float x) const { return EvaluateSorted(_keys, x); }
    // The same for keys already sorted by x, as configuration files hold them.
    static float EvaluateSorted(const std::vector<Keyframe>& keys, float x);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys; // sorted by X; equal X keep their authored order (a step)
};

} // namespace engine
