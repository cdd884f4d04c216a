// A GPU texture with its size and sampling options. Sprites, glyph atlases,
// render targets and procedural pattern masks all end up as one. Without a GL
// context only the size is kept, so layout code still sees real dimensions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

enum class FilterModeEnum { Point, Bilinear };
enum class WrapModeEnum { Clamp, Repeat };

class Texture {
public:
    // Pixels are RGBA8, rows bottom-up as GL wants them; empty leaves it undefined.
    Texture(int width, int height, const std::vector<uint8_t>& rgba = {},
            FilterModeEnum filter = FilterModeEnum::Bilinear, WrapModeEnum wrap = WrapModeEnum::Clamp);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG (or any raster format SDL_image knows); null and a log line on failure.
    static std::shared_ptr<Texture> LoadImage(const std::string& path);
    // The surface's pixels as RGBA8 rows turned bottom-up; null when SDL cannot
    // convert them. The surface stays the caller's.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A 1x1 opaque white texture, bound wherever a shader samples nothing.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned Id() const { return _id; }
    // Grows at every change of the pixels, for redraw detection.
    uint64_t Version() const { return _version; }

    // Replaces a region; rows bottom-up, RGBA8.
    void UpdateRegion(int x, int y, int width, int height, const uint8_t* rgba);

    // A coverage texture: one byte a pixel, sampled as white with that byte
    // as alpha (what glyph atlases need, at a quarter of the memory).
    // `coverage` is width x height bytes, rows bottom-up; empty leaves it undefined.
    static std::shared_ptr<Texture> Coverage(int width, int height, const std::vector<uint8_t>& coverage = {});
    bool IsCoverage() const { return _coverage; }
    // Replaces a region of a coverage texture; one byte a pixel.
    void UpdateCoverageRegion(int x, int y, int width, int height, const uint8_t* coverage);
    void SetFilter(FilterModeEnum filter);
    void SetWrap(WrapModeEnum wrap);
    WrapModeEnum Wrap() const { return _wrap; }

private:
    Texture(int width, int height, const std::vector<uint8_t>& rgba, FilterModeEnum filter, WrapModeEnum wrap,
            bool coverage);
    void ApplySampling();

    unsigned _id = 0;
    int _width = 0;
    int _height = 0;
    FilterModeEnum _filter;
    WrapModeEnum _wrap;
    uint64_t _version = 1;
    bool _coverage = false;
};

} // namespace engine
