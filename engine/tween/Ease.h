// Easing curves: how a tween's progress maps to the share of the change applied,
// with the names the settings use for them ("out-cubic", "in-out-expo"...).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Every ease a tween or a settings field can name.
enum class EaseEnum {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    // A blink: the value swings between start and end three times and lands on the end.
    // The In form deepens its swings as it goes, the Out form fades them.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The two settings some eases take. Amplitude is the overshoot of Back and the
// amplitude of Elastic (below 1 it acts as 1). Period is Elastic's period in the
// tween's own seconds; 0 or less picks a share of the duration.
struct EaseParams {
    float Amplitude = 1.70158f;
    float Period = 0;
};

// The settings an ease uses when none are given.
EaseParams DefaultEaseParams(EaseEnum ease);

// The eased share at progress t in 0..1, on a one-second tween with default settings.
// Every ease gives exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Evaluate(EaseEnum ease, float t);
// The eased share at `time` seconds of a tween lasting `duration` seconds; the
// duration matters only to Elastic, whose period is counted in seconds.
float Evaluate(EaseEnum ease, float time, float duration, EaseParams params);

// Names: "out-cubic", "in-out-expo", "linear" as the settings write them, and the
// "OutCubic" / "InOutExpo" spellings; case, '-', '_' and spaces are ignored.
// Parse gives nothing for an unknown name; EaseFromName logs an error and gives Linear.
std::optional<EaseEnum> ParseEase(std::string_view name);
EaseEnum EaseFromName(std::string_view name);
// The settings spelling of an ease, e.g. "in-out-expo".
const char* EaseName(EaseEnum ease);

} // namespace engine
