// Font loading, glyph metrics and the glyph atlas.
#include "engine/text/Font.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/Gl.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

namespace engine {

namespace {

uint64_t gGeneration = 1;

std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    return cache;
}

// Fonts that could not be opened: each is reported once, not at every frame
// that asks for it again.
std::map<std::string, std::string>& FailedFonts() {
    static std::map<std::string, std::string> failed;
    return failed;
}

bool InitTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Could not start the font renderer: ") + TTF_GetError());
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<Font> Font::Get(const std::string& name, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    std::string key = name + "@" + std::to_string(pixelSize);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end() && (it->second->_madeWithContext || !Gl::HasContext()))
        return it->second;
    if (!InitTtf()) return nullptr;
    std::string path = PathOf(name);
    TTF_Font* ttf = FailedFonts().count(path) ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!ttf) {
        if (FailedFonts().emplace(path, TTF_GetError()).second)
            Log::Error("Could not open the font " + path + ": " + FailedFonts()[path]);
        if (name == DefaultName) return nullptr;
        auto fallback = Get(DefaultName, pixelSize);
        cache[key] = fallback;
        ++gGeneration;
        return fallback;
    }
    std::shared_ptr<Font> font(new Font(ttf, pixelSize));
    cache[key] = font;
    ++gGeneration;
    return font;
}

void Font::ReleaseAll() {
    Cache().clear();
    FailedFonts().clear();
    ++gGeneration;
}

uint64_t Font::Generation() { return gGeneration; }

std::string Font::PathOf(const std::string& name) {
    return Files::Join(Files::Join(Paths::AssetsPath(), "fonts"), name + ".ttf");
}

std::string Font::CheckFile(const std::string& path) {
    if (!Files::Exists(path)) return path + " is missing";
    if (!InitTtf()) return std::string("the font renderer cannot start: ") + TTF_GetError();
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), 16);
    if (!ttf) return path + " cannot be opened as a font: " + TTF_GetError();
    std::string problem;
    // Drawing a few glyphs reads their outlines, which a cut file lacks.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(ttf, "Odlet 0123 éà", SDL_Color{255, 255, 255, 255});
    if (!TTF_GlyphIsProvided32(ttf, 'A') || TTF_FontLineSkip(ttf) <= 0 || drawn == nullptr)
        problem = path + " has no usable glyphs";
    if (drawn) SDL_FreeSurface(drawn);
    TTF_CloseFont(ttf);
    return problem;
}

Font::Font(TTF_Font* font, int pixelSize)
    : _font(font), _pixelSize(pixelSize), _ascent(float(TTF_FontAscent(font))), _descent(float(TTF_FontDescent(font))),
      _lineHeight(float(TTF_FontLineSkip(font))), _madeWithContext(Gl::HasContext()) {
    TTF_SetFontKerning(font, 1);
    // One byte a pixel: glyphs are white, only their coverage is kept.
    if (Gl::HasContext())
        _atlas = Texture::Coverage(_atlasSize, _atlasSize, std::vector<uint8_t>(size_t(_atlasSize) * _atlasSize, 0));
    else
        _atlas = Texture::Coverage(_atlasSize, _atlasSize);
}

Font::~Font() {
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

const Glyph& Font::GetGlyph(uint32_t codePoint) {
    if (auto it = _glyphs.find(codePoint); it != _glyphs.end()) return it->second;
    if (!TTF_GlyphIsProvided32(_font, codePoint) && codePoint != '?') {
        const Glyph& question = GetGlyph('?');
        return _glyphs.emplace(codePoint, question).first->second;
    }
    return _glyphs.emplace(codePoint, LoadGlyph(codePoint)).first->second;
}

float Font::Kerning(uint32_t previous, uint32_t next) {
    return float(TTF_GetFontKerningSizeGlyphs32(_font, previous, next));
}

Glyph Font::LoadGlyph(uint32_t codePoint) {
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
    glyph.Advance = float(advance);
    if (!Gl::HasContext() || maxx <= minx || maxy <= miny) {
        glyph.MinX = float(minx);
        glyph.MaxX = float(maxx);
        glyph.MinY = float(miny);
        glyph.MaxY = float(maxy);
        return glyph;
    }
    // The rendered glyph is a full line high with the pen at x 0; use its real
    // pixel box rather than the metrics, which can be off by a pixel.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return glyph;
    glyph.MinX = 0;
    glyph.MaxX = float(surface->w);
    glyph.MaxY = _ascent;
    glyph.MinY = _ascent - float(surface->h);
    PackIntoAtlas(codePoint, surface, glyph);
    SDL_FreeSurface(surface);
    ForgetDrawnGlyphs();
    return glyph;
}

void Font::ForgetDrawnGlyphs() {
    // SDL_ttf keeps every glyph it draws (outline and pixels, some 1 MB over
    // the menu's sizes) and offers no call to drop them but setting the size,
    // which empties that store; the size set is the font's own, so its
    // metrics do not change.
    TTF_SetFontSize(_font, _pixelSize);
}

bool Font::PackIntoAtlas(uint32_t codePoint, const SDL_Surface* surface, Glyph& glyph) {
    int w = surface->w, h = surface->h;
    for (;;) {
        int x = _shelfX, y = _shelfY, shelfHeight = _shelfHeight;
        if (x + w + 1 > _atlasSize) {
            x = 1;
            y += shelfHeight + 1;
            shelfHeight = 0;
        }
        if (y + h + 1 <= _atlasSize && w + 2 <= _atlasSize) {
            _shelfX = x;
            _shelfY = y;
            _shelfHeight = shelfHeight;
            break;
        }
        if (GrowAtlas()) continue;
        if (!_atlasFullLogged)
            Log::Warning("Glyph atlas full at size " + std::to_string(_pixelSize) + "; glyphs left out");
        _atlasFullLogged = true;
        glyph.UVMin = glyph.UVMax = {};
        return false;
    }
    DrawIntoAtlas(surface, _shelfX, _shelfY);
    _packed[codePoint] = {_shelfX, _shelfY};
    const float size = float(_atlasSize);
    glyph.UVMin = {float(_shelfX) / size, float(_shelfY) / size};
    glyph.UVMax = {float(_shelfX + w) / size, float(_shelfY + h) / size};
    _shelfX += w + 1;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

void Font::DrawIntoAtlas(const SDL_Surface* surface, int x, int y) {
    int w = surface->w, h = surface->h;
    // The blended surface is ARGB8888; keep its alpha as coverage of white.
    // Atlas rows are bottom-up, so the glyph's top row goes highest.
    std::vector<uint8_t> coverage(size_t(w) * h);
    for (int row = 0; row < h; ++row) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                size_t(row) * surface->pitch);
        uint8_t* dst = &coverage[size_t(h - 1 - row) * w];
        for (int col = 0; col < w; ++col) dst[col] = uint8_t(src[col] >> 24);
    }
    _atlas->UpdateCoverageRegion(x, y, w, h, coverage.data());
}

bool Font::GrowAtlas() {
    if (_atlasSize >= MaxAtlasSize || !Gl::HasContext()) return false;
    const int grown = _atlasSize * 2;
    // The rows packed so far keep their places in the lower left quarter;
    // the shelf being filled goes on across the new width.
    _atlas = Texture::Coverage(grown, grown, std::vector<uint8_t>(size_t(grown) * grown, 0));
    for (const auto& [codePoint, box] : _packed) {
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, codePoint, SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        DrawIntoAtlas(surface, box.X, box.Y);
        SDL_FreeSurface(surface);
    }
    ForgetDrawnGlyphs();
    const float ratio = float(_atlasSize) / float(grown);
    for (auto& entry : _glyphs) {
        entry.second.UVMin = entry.second.UVMin * ratio;
        entry.second.UVMax = entry.second.UVMax * ratio;
    }
    _atlasSize = grown;
    ++gGeneration;
    return true;
}

} // namespace engine
