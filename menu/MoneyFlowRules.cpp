// The flying money's numbers.
#include "menu/MoneyFlowRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace odlet::money_flow {

// A duration exactly at the limit takes the smaller number: by default 1 second pops 4 icons and
// 1.5 seconds pops 8.
int NbIconsToPop(float duration, const IconCountRule& rule) {
    return duration > rule.DurationLimit ? rule.NbIfAboveLimit : rule.NbIfAtMostLimit;
}

// Filling 2 seconds with 8 icons waits 0.25 seconds between them; a count of 0 or less gives no
// wait instead of a division by zero.
float DelayBetweenIcons(float duration, int nbIcons) { return nbIcons > 0 ? duration / float(nbIcons) : 0; }

engine::Vec3 TurningPoint(engine::Vec3 origin, float angleX, float angleY) {
    return {origin.x + angleX, origin.y + angleY, origin.z * 2};
}

std::optional<float> PitchOf(VirtualMoneyTypeEnum type, const GainPitches& pitches) {
    switch (type) {
    case VirtualMoneyTypeEnum::Wood: return pitches.Wood;
    case VirtualMoneyTypeEnum::Gold: return pitches.Gold;
    case VirtualMoneyTypeEnum::Coin: return pitches.Coin;
    }
    return std::nullopt;
}

CameraFrame EffectCameraFrame(int screenWidth, int screenHeight) {
    // Integer division drops the odd pixel: a height of 1921 gives 960.
    int halfWidth = screenWidth / 2, halfHeight = screenHeight / 2;
    return {float(halfHeight), {float(halfWidth), float(halfHeight), -10}};
}

TextureSize EffectTextureSize(int screenWidth, int screenHeight, int maxHeight) {
    // std::nearbyint rounds halves to even in the default rounding mode.
    double width = std::nearbyint(screenWidth / 2.0), height = std::nearbyint(screenHeight / 2.0);
    if (maxHeight > 0 && height > maxHeight) {
        // The width is scaled before the height is overwritten, since it needs the old height. A
        // 3000 by 6000 screen halves to 1500 by 3000, then becomes 1024 by 2048.
        width = std::max(1.0, std::nearbyint(width * maxHeight / height));
        height = maxHeight;
    }
    // A side of 1 pixel halves to 0.5 and rounds to 0, so it is raised to 1.
    return {std::max(1, int(width)), std::max(1, int(height))};
}

CountSteps RollingCount(int offsetValue, float duration) {
    // No change means no steps, and avoids dividing by zero below.
    if (offsetValue == 0) return {0, 1, 0};
    // An offset of -4 over 2 seconds gives 4 steps of -1, one every 0.5 seconds.
    return {std::abs(offsetValue), offsetValue > 0 ? 1 : -1, std::fabs(duration / float(offsetValue))};
}

} // namespace odlet::money_flow
