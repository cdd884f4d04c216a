// Colour to text, and graphic colours.
#include "core/util/view/ColorExtensionMethods.h"

#include "core/util/DebugHelper.h"
#include "engine/ui/Graphic.h"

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

void ColorExtensionMethods::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) {
        DebugHelper::LogError("(ColorExtensionMethods) SetAlpha called without a graphic");
        return;
    }
    graphic->SetAlpha(alpha);
}

void ColorExtensionMethods::SetColor(engine::Graphic* graphic, engine::Color color, float alpha) {
    if (!graphic) {
        DebugHelper::LogError("(ColorExtensionMethods) SetColor called without a graphic");
        return;
    }
    graphic->SetColor({color.r, color.g, color.b, alpha});
}

float ColorExtensionMethods::GetAlpha(const engine::Graphic* graphic) {
    if (!graphic) {
        DebugHelper::LogError("(ColorExtensionMethods) GetAlpha called without a graphic");
        return 0.0f;
    }
    return graphic->GetAlpha();
}

} // namespace odlet
