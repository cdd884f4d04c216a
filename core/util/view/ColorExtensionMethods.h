// Colour helpers: colour to text, and the colour and alpha of interface graphics.
#pragma once

#include "engine/base/Vector.h"

#include <string>

namespace engine {
class Graphic;
} // namespace engine

namespace odlet {

class ColorExtensionMethods {
public:
    // "#RRGGBB": each channel clamped to 0..1, scaled to a byte and rounded,
    // two upper-case hexadecimal digits each; alpha is not written.
    static std::string ToHex(engine::Color color);

    // Colour and alpha of an image, a raw image or a text label (all graphics
    // of a canvas share one colour). SetAlpha changes only the alpha; SetColor
    // takes the red, green and blue of the colour with the alpha given. A null
    // graphic is reported and left alone; its alpha reads 0.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetColor(engine::Graphic* graphic, engine::Color color, float alpha);
    static float GetAlpha(const engine::Graphic* graphic);
};

} // namespace odlet
