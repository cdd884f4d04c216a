// Colour to text.
#include "core/util/ColorExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace odlet {

namespace {

unsigned ToByte(float channel) {
    // NaN fails every comparison; treat it as 0.
    if (!(channel > 0)) return 0;
    return static_cast<unsigned>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

} // namespace

std::string ColorExtensionMethods::ToHex(engine::Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return text;
}

} // namespace odlet
