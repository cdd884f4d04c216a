// The kinds of tween that animate a value through a getter and a setter: plain
// "to" tweens, blendable relative moves, punches and shakes. TweenManager makes
// them; callers only see TweenPtr.
#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

// From the start value (read when the tween starts playing) to an end value.
// Made for float, Vec2, Vec3 and Color.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(Getter<T> getter, Setter<T> setter, T endValue, float duration, EaseEnum ease);

protected:
    void OnStart() override;
    void Apply(int loop, float eased) override;
    void OnFrom() override;

private:
    Getter<T> _getter;
    Setter<T> _setter;
    T _given; // the end value as asked for (an offset when relative, the start with From)
    T _start{};
    T _end{};
    bool _hasFromEnd = false; // From read the current value as the end
};

// A relative move that adds its change to whatever else moves the same value, so
// successive drags of a camera add up instead of cancelling each other.
class BlendableTween final : public Tween {
public:
    BlendableTween(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 by, float duration, EaseEnum ease);

protected:
    void OnStart() override;
    void Apply(int loop, float eased) override;

private:
    Getter<Vec3> _getter;
    Setter<Vec3> _setter;
    Vec3 _by;
    Vec3 _applied{}; // the share of _by already added to the value
};

// A punch: the value springs towards start + punch and swings back to rest on the
// start value, with shrinking swings. Vibrato is swings per second; elasticity
// (0..1) is how far each swing goes past the start on the way back, 0 meaning it
// only swings between the start and the punch.
class PunchTween final : public Tween {
public:
    PunchTween(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 punch, float duration, int vibrato, float elasticity,
               EaseEnum ease);

protected:
    void OnStart() override;
    void Apply(int loop, float eased) override;

private:
    Vec3 Offset(float progress) const;

    Getter<Vec3> _getter;
    Setter<Vec3> _setter;
    Vec3 _punch;
    int _nbSwings; // half swings over the duration, at least one out and back
    float _elasticity;
    Vec3 _start{};
};

// A shake: the value jumps between random points around the start, vibrato times
// a second, and ends back on the start. Randomness (0..180 degrees) is how far each
// new direction may turn away from straight back; fade-out shrinks the jumps over time.
// Directions come from the "interface" random stream, new ones for every loop.
class ShakeTween final : public Tween {
public:
    ShakeTween(Getter<Vec3> getter, Setter<Vec3> setter, float duration, Vec3 strength, int vibrato, float randomness,
               bool fadeOut, EaseEnum ease);

protected:
    void OnStart() override;
    void Apply(int loop, float eased) override;

private:
    void MakePoints();

    Getter<Vec3> _getter;
    Setter<Vec3> _setter;
    Vec3 _strength;
    int _nbJumps;
    float _randomness;
    bool _fadeOut;
    Vec3 _start{};
    std::vector<Vec3> _points; // offsets from the start, first and last zero
    int _pointsLoop = -1;      // the loop the points were drawn for
};

} // namespace engine
