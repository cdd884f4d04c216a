// The flying money's numbers, apart from the window: how many icons a flow
// pops and how far apart, where they turn, the gain sound's pitch per
// currency, the effect camera's frame and the size of the picture it draws
// into, and the steps of a counter's rolling count.
#pragma once

#include "engine/base/Vector.h"
#include "progress/ProgressEnums.h"

#include <optional>

namespace odlet::money_flow {

// How many icons a flow pops: more when it lasts longer than the limit.
struct IconCountRule {
    int NbIfAtMostLimit = 4;
    int NbIfAboveLimit = 8;
    float DurationLimit = 1;
};

int NbIconsToPop(float duration, const IconCountRule& rule = {});
// The wait between two icons, so that the n icons fill the duration.
float DelayBetweenIcons(float duration, int nbIcons);
// Where the icons turn: the origin moved by the angle in x and y; its depth
// is twice the origin's.
engine::Vec3 TurningPoint(engine::Vec3 origin, float angleX, float angleY);

struct GainPitches {
    float Wood = 0.85f;
    float Gold = 1.15f;
    float Coin = 1;
};
// None for a value that is no currency.
std::optional<float> PitchOf(VirtualMoneyTypeEnum type, const GainPitches& pitches = {});

// The effect camera sees the screen in pixels, origin bottom left: its
// orthographic size is half the height, and it stands at the middle, in
// whole pixels, 10 units in front.
struct CameraFrame {
    float OrthographicSize = 0;
    engine::Vec3 Position;
};
CameraFrame EffectCameraFrame(int screenWidth, int screenHeight);

// The effect draws at half the screen's size (rounded, halves to even). A
// screen so tall that half its height would pass the limit gets a picture
// the limit high, its width following the screen's aspect.
struct TextureSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TextureSize&) const = default;
};
constexpr int MaxEffectTextureHeight = 2048;
TextureSize EffectTextureSize(int screenWidth, int screenHeight, int maxHeight = MaxEffectTextureHeight);

// A counter rolls one unit at a time towards its new value.
struct CountSteps {
    int NbSteps = 0;
    int Unit = 1;
    float Interval = 0;
};
CountSteps RollingCount(int offsetValue, float duration);

} // namespace odlet::money_flow
