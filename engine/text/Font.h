// A TrueType font at one pixel size, with the atlas its glyphs are drawn
// into. The atlas starts small and doubles when a glyph no longer fits, so a
// size that draws a few digits keeps a few kilobytes, not a megabyte. Fonts are shared (Font::Get caches them by file and size) and live
// until ReleaseAll. Without a GL context glyph metrics still work, so text is
// measured and laid out the same in headless runs.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

struct Glyph {
    float Advance = 0;
    // The glyph's box relative to the pen on the baseline, y up.
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    // Where its pixels are in the atlas, in texture coordinates (empty for spaces).
    Vec2 UVMin, UVMax;
};

class Font {
public:
    // A font from assets/fonts/<name>.ttf at a pixel size; the regular face
    // stands in, with a log line, for an unknown name. Null only when no font
    // can be opened at all.
    static std::shared_ptr<Font> Get(const std::string& name, int pixelSize);
    static constexpr const char* DefaultName = "Comfortaa-Regular";
    static void ReleaseAll();
    // Grows whenever what Get answers, or where a font's glyphs are in its
    // atlas, may have changed (a font made or released, an atlas grown):
    // whoever keeps a font or a layout made with one checks it.
    static uint64_t Generation();
    // assets/fonts/<name>.ttf.
    static std::string PathOf(const std::string& name);
    // Empty when the file opens as a font with glyphs; otherwise what is wrong.
    // Needs no window.
    static std::string CheckFile(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return _pixelSize; }
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; } // negative
    float LineHeight() const { return _lineHeight; }
    // Metrics (and atlas place) of a code point; a missing one maps to '?'.
    const Glyph& GetGlyph(uint32_t codePoint);
    float Kerning(uint32_t previous, uint32_t next);
    // The atlas glyphs are drawn from: white, coverage in alpha. A grown
    // atlas is a new texture (and the glyphs' places in it are new).
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }
    // The side an atlas starts at and the largest it grows to.
    static constexpr int InitialAtlasSize = 128;
    static constexpr int MaxAtlasSize = 2048;

private:
    Font(TTF_Font* font, int pixelSize);
    Glyph LoadGlyph(uint32_t codePoint);
    bool PackIntoAtlas(uint32_t codePoint, const SDL_Surface* surface, Glyph& glyph);
    // Doubles the atlas: every glyph drawn so far is drawn again at its
    // place, and every glyph's texture coordinates follow. False at the largest.
    bool GrowAtlas();
    // Lets the font renderer's own copies of the glyphs drawn so far go: the
    // atlas holds their pixels, and the font never draws one twice but to
    // grow the atlas.
    void ForgetDrawnGlyphs();
    void DrawIntoAtlas(const SDL_Surface* surface, int x, int y);

    struct PixelBox {
        int X = 0, Y = 0;
    };

    TTF_Font* _font;
    int _pixelSize;
    float _ascent, _descent, _lineHeight;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::shared_ptr<Texture> _atlas;
    int _atlasSize = InitialAtlasSize;
    // Where each drawn glyph sits in the atlas, to draw it again when it grows.
    std::unordered_map<uint32_t, PixelBox> _packed;
    // Shelf packing: glyphs fill rows left to right, a new row starts above.
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    bool _atlasFullLogged = false;
    // Made in a headless stretch: its atlas has no pixels, so it is made again
    // once a context exists.
    bool _madeWithContext;
};

} // namespace engine
