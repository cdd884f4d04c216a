// The easing formulas and their names.
#include "engine/tween/Ease.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2 * Pi;
// The usual Back overshoot: about a 10% swing past the end.
constexpr float BackOvershoot = 1.70158f;
// Elastic periods when none is given, as shares of the duration: the classic
// 0.3 for one-sided eases, 1.5 times longer for in-out so each half still rings.
constexpr float ElasticPeriodShare = 0.3f;
constexpr float ElasticInOutPeriodShare = 0.45f;
// Half swings of a flash: end, back to start, end again.
constexpr int FlashHalfSwings = 3;

struct NamedEase {
    EaseEnum Ease;
    const char* Name;
};

constexpr NamedEase Names[] = {
    {EaseEnum::Linear, "linear"},
    {EaseEnum::InSine, "in-sine"},
    {EaseEnum::OutSine, "out-sine"},
    {EaseEnum::InOutSine, "in-out-sine"},
    {EaseEnum::InQuad, "in-quad"},
    {EaseEnum::OutQuad, "out-quad"},
    {EaseEnum::InOutQuad, "in-out-quad"},
    {EaseEnum::InCubic, "in-cubic"},
    {EaseEnum::OutCubic, "out-cubic"},
    {EaseEnum::InOutCubic, "in-out-cubic"},
    {EaseEnum::InQuart, "in-quart"},
    {EaseEnum::OutQuart, "out-quart"},
    {EaseEnum::InOutQuart, "in-out-quart"},
    {EaseEnum::InQuint, "in-quint"},
    {EaseEnum::OutQuint, "out-quint"},
    {EaseEnum::InOutQuint, "in-out-quint"},
    {EaseEnum::InExpo, "in-expo"},
    {EaseEnum::OutExpo, "out-expo"},
    {EaseEnum::InOutExpo, "in-out-expo"},
    {EaseEnum::InCirc, "in-circ"},
    {EaseEnum::OutCirc, "out-circ"},
    {EaseEnum::InOutCirc, "in-out-circ"},
    {EaseEnum::InBack, "in-back"},
    {EaseEnum::OutBack, "out-back"},
    {EaseEnum::InOutBack, "in-out-back"},
    {EaseEnum::InBounce, "in-bounce"},
    {EaseEnum::OutBounce, "out-bounce"},
    {EaseEnum::InOutBounce, "in-out-bounce"},
    {EaseEnum::InElastic, "in-elastic"},
    {EaseEnum::OutElastic, "out-elastic"},
    {EaseEnum::InOutElastic, "in-out-elastic"},
    {EaseEnum::Flash, "flash"},
    {EaseEnum::InFlash, "in-flash"},
    {EaseEnum::OutFlash, "out-flash"},
    {EaseEnum::InOutFlash, "in-out-flash"},
};

// Lower case without separators, so "in-out-expo", "InOutExpo" and "in_out_expo" meet.
std::string Squeeze(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '-' || c == '_' || c == ' ') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The power eases share one shape: In is t^n, Out mirrors it, InOut joins both halves.
float PowerIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float PowerOut(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float PowerInOut(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

float BounceOut(float t) {
    // Four parabolic hops of falling height, the classic ball bounce.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float BackIn(float t, float s) { return t * t * ((s + 1) * t - s); }
float BackOut(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float BackInOut(float t, float s) {
    // The in-out form stretches the overshoot so each half swings about as far.
    s *= 1.525f;
    if (t < 0.5f) {
        t *= 2;
        return t * t * ((s + 1) * t - s) / 2;
    }
    t = t * 2 - 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}

// Elastic works in seconds: `time` and `period` in the tween's time, so a period
// names how long one ring lasts whatever the duration.
struct Ring {
    float Amplitude;
    float Period;
    float Shift; // phase shift that makes the ring start from 0
};

Ring MakeRing(EaseParams params, float duration, float periodShare) {
    float period = params.Period > 0 ? params.Period : duration * periodShare;
    float amplitude = params.Amplitude;
    float shift;
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        shift = period / TwoPi * std::asin(1 / amplitude);
    }
    return {amplitude, period, shift};
}

float ElasticIn(float time, float duration, EaseParams params) {
    Ring r = MakeRing(params, duration, ElasticPeriodShare);
    float t = time - duration; // seconds before the end, negative
    return -(r.Amplitude * std::pow(2.0f, 10 * t / duration) * std::sin((t - r.Shift) * TwoPi / r.Period));
}

float ElasticOut(float time, float duration, EaseParams params) {
    Ring r = MakeRing(params, duration, ElasticPeriodShare);
    return r.Amplitude * std::pow(2.0f, -10 * time / duration) * std::sin((time - r.Shift) * TwoPi / r.Period) + 1;
}

float ElasticInOut(float time, float duration, EaseParams params) {
    Ring r = MakeRing(params, duration, ElasticInOutPeriodShare);
    float half = duration / 2;
    float t = time - half; // seconds from the middle
    float ring = r.Amplitude * std::sin((t - r.Shift) * TwoPi / r.Period);
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t / half) * ring;
    return 0.5f * std::pow(2.0f, -10 * t / half) * ring + 1;
}

// 0 -> 1 -> 0 -> 1 in straight lines over FlashHalfSwings half swings.
float Blink(float t) {
    float u = t * FlashHalfSwings;
    int swing = static_cast<int>(std::floor(u));
    float phase = u - static_cast<float>(swing);
    return swing % 2 == 0 ? phase : 1 - phase;
}

float FlashIn(float t) { return t * Blink(t); }                  // swings between 0 and a rising t
float FlashOut(float t) { return 1 - (1 - t) * (1 - Blink(t)); } // swings between a rising t and 1

// Progress-only eases, t strictly inside 0..1.
float EvaluateShape(EaseEnum ease, float t, EaseParams params) {
    switch (ease) {
    case EaseEnum::Linear: return t;
    case EaseEnum::InSine: return 1 - std::cos(t * Pi / 2);
    case EaseEnum::OutSine: return std::sin(t * Pi / 2);
    case EaseEnum::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case EaseEnum::InQuad: return PowerIn(t, 2);
    case EaseEnum::OutQuad: return PowerOut(t, 2);
    case EaseEnum::InOutQuad: return PowerInOut(t, 2);
    case EaseEnum::InCubic: return PowerIn(t, 3);
    case EaseEnum::OutCubic: return PowerOut(t, 3);
    case EaseEnum::InOutCubic: return PowerInOut(t, 3);
    case EaseEnum::InQuart: return PowerIn(t, 4);
    case EaseEnum::OutQuart: return PowerOut(t, 4);
    case EaseEnum::InOutQuart: return PowerInOut(t, 4);
    case EaseEnum::InQuint: return PowerIn(t, 5);
    case EaseEnum::OutQuint: return PowerOut(t, 5);
    case EaseEnum::InOutQuint: return PowerInOut(t, 5);
    case EaseEnum::InExpo: return std::pow(2.0f, 10 * t - 10);
    case EaseEnum::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case EaseEnum::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case EaseEnum::InCirc: return 1 - std::sqrt(1 - t * t);
    case EaseEnum::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseEnum::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case EaseEnum::InBack: return BackIn(t, params.Amplitude);
    case EaseEnum::OutBack: return BackOut(t, params.Amplitude);
    case EaseEnum::InOutBack: return BackInOut(t, params.Amplitude);
    case EaseEnum::InBounce: return 1 - BounceOut(1 - t);
    case EaseEnum::OutBounce: return BounceOut(t);
    case EaseEnum::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    case EaseEnum::Flash: return Blink(t);
    case EaseEnum::InFlash: return FlashIn(t);
    case EaseEnum::OutFlash: return FlashOut(t);
    case EaseEnum::InOutFlash: return t < 0.5f ? FlashIn(2 * t) / 2 : 0.5f + FlashOut(2 * t - 1) / 2;
    default: return t;
    }
}

} // namespace

EaseParams DefaultEaseParams(EaseEnum ease) {
    switch (ease) {
    case EaseEnum::InElastic:
    case EaseEnum::OutElastic:
    case EaseEnum::InOutElastic: return {1, 0};
    default: return {BackOvershoot, 0};
    }
}

float Evaluate(EaseEnum ease, float t) { return Evaluate(ease, t, 1, DefaultEaseParams(ease)); }

float Evaluate(EaseEnum ease, float time, float duration, EaseParams params) {
    // The ends are exact for every ease, so a finished tween lands on its end value.
    if (!(duration > 0) || time >= duration) return 1;
    if (!(time > 0)) return 0;
    switch (ease) {
    case EaseEnum::InElastic: return ElasticIn(time, duration, params);
    case EaseEnum::OutElastic: return ElasticOut(time, duration, params);
    case EaseEnum::InOutElastic: return ElasticInOut(time, duration, params);
    default: return EvaluateShape(ease, time / duration, params);
    }
}

std::optional<EaseEnum> ParseEase(std::string_view name) {
    std::string wanted = Squeeze(name);
    for (const NamedEase& entry : Names) {
        if (Squeeze(entry.Name) == wanted) return entry.Ease;
    }
    return std::nullopt;
}

EaseEnum EaseFromName(std::string_view name) {
    if (auto ease = ParseEase(name)) return *ease;
    Log::Error("Unknown ease \"" + std::string(name) + "\"; using linear");
    return EaseEnum::Linear;
}

const char* EaseName(EaseEnum ease) {
    for (const NamedEase& entry : Names) {
        if (entry.Ease == ease) return entry.Name;
    }
    return "linear";
}

} // namespace engine
