// Value, blendable, punch and shake tweens.
#include "engine/tween/PropertyTweens.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Snapping rounds positions and sizes; a colour has nothing to snap to.
float Snap(float v) { return std::round(v); }
Vec2 Snap(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
Color Snap(Color c) { return c; }

// Swings or jumps over a duration at a rate per second, with a floor so a short
// or vibrato-0 effect still moves.
int CountOver(float duration, int perSecond, int atLeast) {
    float count = std::round(static_cast<float>(std::max(perSecond, 0)) * std::max(duration, 0.0f));
    return std::max(atLeast, static_cast<int>(std::min(count, 100000.0f)));
}

float Radians(float degrees) { return degrees * Pi / 180; }

} // namespace

// ---- ValueTween ----

template <typename T>
ValueTween<T>::ValueTween(Getter<T> getter, Setter<T> setter, T endValue, float duration, EaseEnum ease)
    : Tween(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _given(endValue) {}

template <typename T>
void ValueTween<T>::OnStart() {
    if (IsFrom()) return; // From fixed both ends when it was asked for
    _start = _getter();
    _end = IsRelative() ? _start + _given : _given;
}

template <typename T>
void ValueTween<T>::Apply(int loop, float eased) {
    // The ends are written as they were given, not recomputed, so a finished
    // tween sits exactly on its end value.
    T change = _end - _start;
    T value = eased == 1.0f ? _end : eased == 0.0f ? _start : _start + change * eased;
    if (IsIncremental() && loop > 0) value = value + change * static_cast<float>(loop);
    _setter(IsSnapping() ? Snap(value) : value);
}

template <typename T>
void ValueTween<T>::OnFrom() {
    if (!_hasFromEnd) {
        _end = _getter();
        _hasFromEnd = true;
    }
    _start = IsRelative() ? _end + _given : _given;
    _setter(IsSnapping() ? Snap(_start) : _start);
}

template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

// ---- BlendableTween ----

BlendableTween::BlendableTween(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 by, float duration, EaseEnum ease)
    : Tween(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _by(by) {}

void BlendableTween::OnStart() { _applied = {}; }

void BlendableTween::Apply(int loop, float eased) {
    // Add only the difference since the last step, leaving other movers' shares alone.
    float share = eased + (IsIncremental() ? static_cast<float>(loop) : 0.0f);
    Vec3 wanted = _by * share;
    _setter(_getter() + (wanted - _applied));
    _applied = wanted;
}

// ---- PunchTween ----

PunchTween::PunchTween(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 punch, float duration, int vibrato,
                       float elasticity, EaseEnum ease)
    : Tween(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch),
      _nbSwings(CountOver(duration, vibrato, 1)), _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::OnStart() { _start = _getter(); }

void PunchTween::Apply(int /*loop*/, float eased) { _setter(_start + Offset(eased)); }

Vec3 PunchTween::Offset(float progress) const {
    // Half sine swings, each smaller than the last: out towards the punch, back
    // past the start by the elasticity, out again... down to rest at the end.
    float u = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_nbSwings);
    int swing = static_cast<int>(std::floor(u));
    if (swing >= _nbSwings) return {};
    float phase = u - static_cast<float>(swing);
    float size = static_cast<float>(_nbSwings - swing) / static_cast<float>(_nbSwings);
    float side = swing % 2 == 0 ? 1.0f : -_elasticity;
    return _punch * (size * side * std::sin(Pi * phase));
}

// ---- ShakeTween ----

ShakeTween::ShakeTween(Getter<Vec3> getter, Setter<Vec3> setter, float duration, Vec3 strength, int vibrato,
                       float randomness, bool fadeOut, EaseEnum ease)
    : Tween(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _strength(strength),
      _nbJumps(CountOver(duration, vibrato, 2)), _randomness(std::clamp(randomness, 0.0f, 180.0f)), _fadeOut(fadeOut) {}

void ShakeTween::OnStart() { _start = _getter(); }

void ShakeTween::Apply(int loop, float eased) {
    if (loop != _pointsLoop) {
        MakePoints();
        _pointsLoop = loop;
    }
    float u = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_nbJumps);
    int jump = std::min(static_cast<int>(std::floor(u)), _nbJumps - 1);
    float phase = u - static_cast<float>(jump);
    _setter(_start + Vec3::Lerp(_points[jump], _points[jump + 1], phase));
}

void ShakeTween::MakePoints() {
    // Each direction turns roughly back on the last one (180 degrees, give or take
    // the randomness), so the shake jitters around the start instead of drifting.
    Random& random = Random::Stream("interface");
    _points.assign(static_cast<size_t>(_nbJumps) + 1, Vec3{});
    float turn = random.Range(0.0f, 360.0f);
    float tilt = random.Range(0.0f, 360.0f);
    for (int k = 1; k < _nbJumps; ++k) {
        if (k > 1) {
            turn += 180 + random.Range(-_randomness, _randomness);
            tilt += 180 + random.Range(-_randomness, _randomness);
        }
        float size = _fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(_nbJumps) : 1.0f;
        Vec3 direction{std::cos(Radians(turn)), std::sin(Radians(turn)), std::cos(Radians(tilt))};
        _points[static_cast<size_t>(k)] = Vec3::Scale(_strength, direction) * size;
    }
}

} // namespace engine
