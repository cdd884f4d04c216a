// A GPU texture with its size and sampling options. Sprites, glyph atlases,
// render targets and procedural pattern masks all end up as one. Without a GL
// context only the size is kept, so layout code still sees real dimensions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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
    // A WhenDrawn picture that can also be drawn with fewer pixels when it is
    // only shown small. `levels` are the pixel sizes it can be drawn at: the
    // first is width x height, each next one half the last (rounded up);
    // `pixels(level)` draws one of them, rows bottom-up. Its Width() and
    // Height() stay width x height whatever level it holds.
    static std::shared_ptr<Texture> WhenDrawnAtShownSize(int width, int height, std::vector<std::pair<int, int>> levels,
                                                         std::function<std::vector<uint8_t>(int level)> pixels,
                                                         std::string name);
    // True while a WhenDrawn picture has not been made yet.
    bool IsPending() const { return _pending; }

    // The largest size, in screen pixels, at which something shows the whole
    // picture (the canvas tells it for its images at every draw). The picture
    // is drawn at the smallest level at least that large; one shown larger
    // than the level it holds is drawn again, once, at the level that fits.
    // A picture nobody noted is drawn at its own size. Costs a comparison
    // when nothing grew.
    void NoteShownSize(float width, float height) {
        if (width > _shownWidth || height > _shownHeight) NoteLarger(width, height);
    }
    // From now on drawn at its own size whatever the notes say: a nine-slice
    // border, a tiled picture, a material or a mesh in the world samples it.
    void KeepOwnSize() {
        if (!_ownSizeKept) KeepOwnSizeFromNow();
    }
    // The pixels the GPU holds (the level drawn); Width() x Height() before
    // the picture is made or when it has no levels.
    int StoredWidth() const { return _storedWidth; }
    int StoredHeight() const { return _storedHeight; }
    // How many times the picture was drawn into pixels.
    int DrawnCount() const { return _drawnCount; }
    // A 1x1 opaque white texture, bound wherever a shader samples nothing.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Makes a pending picture first.
    unsigned Id() const {
        if (_stale) MakePending();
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
    Texture(int width, int height, std::vector<std::pair<int, int>> levels,
            std::function<std::vector<uint8_t>(int level)> pixels, std::string name);
    void ApplySampling() const;
    void Upload(const uint8_t* rgba) const;
    void MakePending() const;
    void NoteLarger(float width, float height);
    void KeepOwnSizeFromNow();
    // The level to draw at for what was noted.
    int WantedLevel() const;

    // Made on first use by a const Id(): the GL name and what makes it. A
    // picture with levels keeps its maker while it may be drawn again.
    mutable unsigned _id = 0;
    mutable std::function<std::vector<uint8_t>(int level)> _maker;
    mutable bool _pending = false;
    // Id() must draw the picture first (for the first time, or again larger).
    mutable bool _stale = false;
    // The level the GPU holds; -1 before it is made.
    mutable int _level = -1;
    mutable int _storedWidth = 0;
    mutable int _storedHeight = 0;
    mutable int _drawnCount = 0;
    std::vector<std::pair<int, int>> _levels;
    // Below any size, so that a note of an empty rect still counts.
    float _shownWidth = -1;
    float _shownHeight = -1;
    bool _noted = false;
    bool _ownSizeKept = false;
    std::string _pendingName;
    int _width = 0;
    int _height = 0;
    FilterModeEnum _filter;
    WrapModeEnum _wrap;
    mutable uint64_t _version = 1;
    bool _coverage = false;
};

} // namespace engine
