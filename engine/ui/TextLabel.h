// A text graphic: a UTF-8 string drawn with a TrueType font, aligned and
// wrapped in its rectangle. Glyphs are rasterised at the canvas's scale so
// they stay crisp; the measured size is known after each layout pass.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class TextLabel : public Graphic {
public:
    TextLabel() { RaycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::string FontName = Font::DefaultName;
    float FontSize = 40; // reference units
    TextAnchorEnum Alignment = TextAnchorEnum::UpperLeft;
    bool Wrap = true;
    float LineSpacing = 1;

    // The size the text takes in its rect (wrapped at the rect's width), in
    // reference units; what layouts and self-sizing toasts read.
    Vec2 PreferredSize() const;
    int NbLines() const;

    void Populate(UIGeometry& out, const UIRect& rect, float canvasScale) override;
    std::shared_ptr<Texture> MainTexture() const override;
    const Material& DrawMaterial() const override;

private:
    std::shared_ptr<Font> FontAt(float canvasScale) const;
    // The layout of the text in the rect; kept, so a frame that draws the same
    // text in the same place again does not lay it out again.
    const TextLayoutResult& LayoutAt(const UIRect& rect, float canvasScale) const;

    std::string _text;
    mutable float _lastScale = 1;

    // The font last asked for, while the fonts' generation holds.
    mutable std::shared_ptr<Font> _font;
    mutable std::string _fontName;
    mutable int _fontPixels = 0;
    mutable uint64_t _fontGeneration = 0;
    // The last layout and what it was made of.
    struct LayoutKey {
        std::string Text;
        const Font* FontUsed = nullptr;
        Vec2 Box;
        TextSettings Settings;
        uint64_t Generation = 0;
    };
    mutable LayoutKey _layoutKey;
    mutable TextLayoutResult _layout;
    mutable bool _hasLayout = false;
};

} // namespace engine
