// Colour helpers that need no renderer.
#pragma once

#include "engine/base/Vector.h"

#include <string>

namespace odlet {

class ColorExtensionMethods {
public:
    // "#RRGGBB": each channel clamped to 0..1, scaled to a byte and rounded,
    // two upper-case hexadecimal digits each; alpha is not written.
    static std::string ToHex(engine::Color color);
};

} // namespace odlet
