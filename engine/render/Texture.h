// A GPU texture with its size and sampling options. Sprites, glyph atlases,
// render targets and procedural pattern masks all end up as one. Without a GL
// context only the size is kept, so layout code still sees real dimensions.
#pragma once

#include <cstdint>
#include <functional>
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
    // The surface's pixels as RGBA8 rows turned bottom-up; empty when SDL
    // cannot convert them.
    static std::vector<uint8_t> BottomUpPixels(SDL_Surface* surface);
    // A picture made only when first drawn: until then it holds its size and
    // no pixels, so one never drawn costs nothing. `pixels` gives width x
    // height RGBA8 pixels, rows bottom-up; none (its maker says why) or
    // another count (reported under `name`) show transparent.
    static std::shared_ptr<Texture> WhenDrawn(int width, int height, std::function<std::vector<uint8_t>()> pixels,
                                              std::string name);
    // True while a WhenDrawn picture has not been made yet.
    bool IsPending() const { return bool(_pending); }
    // A 1x1 opaque white texture, bound wherever a shader samples nothing.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Makes a pending picture first.
    unsigned Id() const {
        if (_pending) MakePending();
        return _id;
    }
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
    // A WhenDrawn picture: no GL name and no pixels until first used.
    Texture(int width, int height, std::function<std::vector<uint8_t>()> pixels, std::string name);
    void ApplySampling() const;
    void Upload(const uint8_t* rgba) const;
    void MakePending() const;

    // Made on first use by a const Id(): the GL name and what makes it.
    mutable unsigned _id = 0;
    mutable std::function<std::vector<uint8_t>()> _pending;
    std::string _pendingName;
    int _width = 0;
    int _height = 0;
    FilterModeEnum _filter;
    WrapModeEnum _wrap;
    uint64_t _version = 1;
    bool _coverage = false;
};

} // namespace engine
