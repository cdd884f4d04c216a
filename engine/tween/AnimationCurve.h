// An authored float-to-float curve: keyframes joined by straight lines, flat
// beyond the first and last key. Configuration data uses it for durations and
// prices that vary with a count.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float X = 0;
    float Y = 0;
};

class AnimationCurve {
public:
    // Keys may come in any order; they are kept sorted by X. Keys with a
    // non-finite X or Y are dropped with a warning, since they cannot be drawn.
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // The value at x: linear between neighbouring keys, the first key's value at
    // or before it, the last key's value at or after it, 0 for a curve with no key.
    float Evaluate(float x) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys; // sorted by X; equal X keep their authored order (a step)
};

} // namespace engine
