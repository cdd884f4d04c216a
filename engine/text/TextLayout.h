// Lays UTF-8 text out in a box: lines broken at spaces (or anywhere in a word
// too long for a line), aligned on nine anchors, and the size the text needs.
// Units are the box's own; scale says how many box units one font pixel is,
// so a label drawn at a higher pixel density stays the same size.
#pragma once

#include "engine/text/Font.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAnchorEnum {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    TextAnchorEnum Alignment = TextAnchorEnum::UpperLeft;
    bool Wrap = true;
    // Multiplies the font's line height.
    float LineSpacing = 1;
    // Box units per font pixel.
    float Scale = 1;
};

// One glyph to draw: a quad in box coordinates (origin lower left, y up).
struct PlacedGlyph {
    Vec2 Min, Max;
    Vec2 UVMin, UVMax;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> Glyphs;
    // The size the text takes: widest line by the lines' total height.
    Vec2 Size;
    int NbLines = 0;
};

class TextLayout {
public:
    // Decodes UTF-8; malformed bytes become U+FFFD rather than stopping the text.
    static std::vector<uint32_t> DecodeUtf8(const std::string& text);
    // Lays the text out in a box width x height; a width of 0 or less never wraps.
    static TextLayoutResult Layout(const std::string& text, Font& font, Vec2 box, const TextSettings& settings);
    // The size the text needs without a box (no wrapping).
    static Vec2 Measure(const std::string& text, Font& font, const TextSettings& settings);
};

} // namespace engine
