// Text geometry.
#include "engine/ui/TextLabel.h"

#include "engine/render/Gl.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

std::shared_ptr<Font> TextLabel::FontAt(float canvasScale) const {
    // One font pixel per screen pixel: the glyphs match the screen exactly.
    int pixels = std::max(1, int(std::lround(FontSize * canvasScale)));
    // The font is looked up again when the size, the name or the font generation differs, and on
    // each call as long as there is none. A FontSize of 20 at a canvas scale of 1.5 asks for 30
    // pixels.
    if (!_font || pixels != _fontPixels || _fontGeneration != Font::Generation() || FontName != _fontName) {
        _font = Font::Get(FontName, pixels);
        _fontName = FontName;
        _fontPixels = pixels;
        _fontGeneration = Font::Generation(); // after Get, which may have made the font
    }
    return _font;
}

const TextLayoutResult& TextLabel::LayoutAt(const UIRect& rect, float canvasScale) const {
    // Static because a reference to it is returned when there is no font.
    static const TextLayoutResult none;
    auto font = FontAt(canvasScale);
    if (!font) return none;
    TextSettings settings;
    settings.Alignment = Alignment;
    settings.Wrap = Wrap;
    settings.LineSpacing = LineSpacing;
    // Brings font pixels back to canvas units, undoing the scale FontAt applied. The minimum
    // guards against a zero scale.
    settings.Scale = 1.0f / std::max(canvasScale, 1e-4f);
    const Vec2 box = rect.Size();
    const LayoutKey& k = _layoutKey;
    // The stored layout is reused only if everything that went into it is the same; the text, the
    // longest comparison, comes last.
    if (_hasLayout && k.FontUsed == font.get() && k.Generation == Font::Generation() && k.Box.x == box.x &&
        k.Box.y == box.y && k.Settings.Alignment == settings.Alignment && k.Settings.Wrap == settings.Wrap &&
        k.Settings.LineSpacing == settings.LineSpacing && k.Settings.Scale == settings.Scale && k.Text == _text)
        return _layout;
    // Overwrites the result in place, so a reference returned earlier shows the new layout from
    // here on.
    _layout = TextLayout::Layout(_text, *font, box, settings);
    // Laying out may draw new glyphs and so grow the atlas: the key takes the generation after.
    _layoutKey = {_text, font.get(), box, settings, Font::Generation()};
    _hasLayout = true;
    return _layout;
}

Vec2 TextLabel::PreferredSize() const {
    auto* canvas = Canvas::Of(this);
    float scale = canvas ? canvas->ScaleFactor() : _lastScale;
    RectTransform* rt = Rect();
    UIRect rect = rt ? rt->Rect() : UIRect{};
    // Measures within the label's current rect, through the same stored layout that drawing uses.
    return LayoutAt(rect, scale).Size;
}

int TextLabel::NbLines() const {
    auto* canvas = Canvas::Of(this);
    RectTransform* rt = Rect();
    return LayoutAt(rt ? rt->Rect() : UIRect{}, canvas ? canvas->ScaleFactor() : _lastScale).NbLines;
}

void TextLabel::Populate(UIGeometry& out, const UIRect& rect, float canvasScale) {
    // MainTexture gets no scale of its own and reads this one, so it finds the same font, and so
    // the atlas, whose glyphs are placed here.
    _lastScale = canvasScale;
    Color color = VertexColor();
    // Glyph boxes are relative to the rect's lower-left corner, so its Min is added to both ends.
    for (const PlacedGlyph& g : LayoutAt(rect, canvasScale).Glyphs)
        out.AddQuad(rect.Min() + g.Min, rect.Min() + g.Max, g.UVMin, g.UVMax, color);
}

std::shared_ptr<Texture> TextLabel::MainTexture() const {
    auto font = FontAt(_lastScale);
    return font ? font->Atlas() : nullptr;
}

const Material& TextLabel::DrawMaterial() const {
    // The shared material's shader belongs to the context it was made in.
    static std::shared_ptr<Material> shared;
    static int madeInContext = -1;
    // A material set on the label replaces the shared text material, just as it replaces the
    // default one for other graphics.
    if (GetMaterial()) return *GetMaterial();
    if (!shared || madeInContext != Gl::ContextGeneration()) {
        shared = std::make_shared<Material>("Text");
        madeInContext = Gl::ContextGeneration();
    }
    return *shared;
}

} // namespace engine
