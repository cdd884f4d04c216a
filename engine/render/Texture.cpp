// Texture upload and image loading.
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

Texture::Texture(int width, int height, const std::vector<uint8_t>& rgba, FilterModeEnum filter, WrapModeEnum wrap)
    : Texture(width, height, rgba, filter, wrap, false) {}

Texture::Texture(int width, int height, const std::vector<uint8_t>& rgba, FilterModeEnum filter, WrapModeEnum wrap,
                 bool coverage)
    : _width(width), _height(height), _filter(filter), _wrap(wrap), _coverage(coverage) {
    _storedWidth = width;
    _storedHeight = height;
    if (!Gl::HasContext()) return;
    glGenTextures(1, &_id);
    // A coverage texture gets its storage from Coverage().
    if (coverage) return;
    Upload(rgba.size() >= size_t(width) * height * 4 ? rgba.data() : nullptr);
}

void Texture::Upload(const uint8_t* rgba) const {
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _storedWidth, _storedHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    ApplySampling();
}

Texture::Texture(int width, int height, std::vector<std::pair<int, int>> levels,
                 std::function<std::vector<uint8_t>(int level)> pixels, std::string name)
    : _maker(std::move(pixels)), _pending(true), _stale(true), _levels(std::move(levels)),
      _pendingName(std::move(name)), _width(width), _height(height), _filter(FilterModeEnum::Bilinear),
      _wrap(WrapModeEnum::Clamp) {
    _storedWidth = width;
    _storedHeight = height;
    // Level 0 is the picture's own size, whatever the caller listed.
    if (_levels.empty())
        _levels.emplace_back(width, height);
    else
        _levels.front() = {width, height};
}

std::shared_ptr<Texture> Texture::WhenDrawn(int width, int height, std::function<std::vector<uint8_t>()> pixels,
                                            std::string name) {
    return std::shared_ptr<Texture>(new Texture(
        width, height, {}, [pixels = std::move(pixels)](int) { return pixels(); }, std::move(name)));
}

std::shared_ptr<Texture> Texture::WhenDrawnAtShownSize(int width, int height, std::vector<std::pair<int, int>> levels,
                                                       std::function<std::vector<uint8_t>(int level)> pixels,
                                                       std::string name) {
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(levels), std::move(pixels), std::move(name)));
}

int Texture::WantedLevel() const {
    if (!_noted || _ownSizeKept) return 0;
    int level = 0;
    while (level + 1 < int(_levels.size()) && float(_levels[size_t(level) + 1].first) >= _shownWidth &&
           float(_levels[size_t(level) + 1].second) >= _shownHeight)
        ++level;
    return level;
}

void Texture::NoteLarger(float width, float height) {
    _shownWidth = std::max(_shownWidth, width);
    _shownHeight = std::max(_shownHeight, height);
    _noted = true;
    // Not drawn yet, the first draw picks the level; drawn already, only a
    // level too small for what is shown now is drawn again.
    if (_level > 0 && WantedLevel() < _level) _stale = true;
}

void Texture::KeepOwnSizeFromNow() {
    _ownSizeKept = true;
    if (_level > 0)
        _stale = true;
    else if (_level == 0)
        _maker = nullptr;
}

void Texture::MakePending() const {
    _stale = false;
    _pending = false;
    if (!Gl::HasContext()) {
        _maker = nullptr;
        return;
    }
    const bool again = _id != 0;
    // Drawn already and nothing left to draw it again with: keep what it shows.
    if (again && !_maker) return;
    const int level = WantedLevel();
    const auto [width, height] = _levels[size_t(level)];
    std::vector<uint8_t> rgba = _maker ? _maker(level) : std::vector<uint8_t>{};
    ++_drawnCount;
    const size_t wanted = size_t(width) * height * 4;
    // An empty answer is a picture that could not be made, which its maker
    // reported; a wrong size is reported here. Drawn already, it keeps the
    // smaller pixels it has and is not tried again; else it shows transparent.
    if (!rgba.empty() && rgba.size() != wanted)
        Log::Error("The picture " + _pendingName + " came out with " + std::to_string(rgba.size()) +
                   " bytes instead of " + std::to_string(wanted) +
                   (again ? "; it keeps its smaller pixels" : "; it shows transparent"));
    if (rgba.size() != wanted && again) {
        _maker = nullptr;
        return;
    }
    if (rgba.size() != wanted) rgba.assign(wanted, 0);
    if (!_id) glGenTextures(1, &_id);
    _level = level;
    _storedWidth = width;
    _storedHeight = height;
    Upload(rgba.data());
    if (again) ++_version;
    // At its own size it is never drawn again: what makes it can go.
    if (_level == 0) _maker = nullptr;
}

Texture::~Texture() {
    if (_id && Gl::HasContext()) glDeleteTextures(1, &_id);
}

std::shared_ptr<Texture> Texture::LoadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Could not load the image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!texture) Log::Error("Could not convert the image " + path + ": " + SDL_GetError());
    return texture;
}

std::vector<uint8_t> Texture::BottomUpPixels(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    // Flip to bottom-up rows while copying out.
    std::vector<uint8_t> pixels(size_t(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row) {
        const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * rgba->pitch;
        std::memcpy(&pixels[size_t(rgba->h - 1 - row) * rgba->w * 4], src, size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    std::vector<uint8_t> pixels = BottomUpPixels(surface);
    if (pixels.empty() && surface->w > 0 && surface->h > 0) return nullptr;
    return std::make_shared<Texture>(surface->w, surface->h, pixels);
}

const std::shared_ptr<Texture>& Texture::White() {
    // Made again in each new context (and when one appears after a headless run).
    static std::shared_ptr<Texture> white;
    static int madeInContext = -1;
    int context = Gl::HasContext() ? Gl::ContextGeneration() : 0;
    if (!white || context != madeInContext) {
        white = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
        madeInContext = context;
    }
    return white;
}

void Texture::UpdateRegion(int x, int y, int width, int height, const uint8_t* rgba) {
    ++_version;
    // The region is in the picture's own pixels.
    KeepOwnSize();
    if (_stale) MakePending();
    if (!_id || !Gl::HasContext()) return;
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

std::shared_ptr<Texture> Texture::Coverage(int width, int height, const std::vector<uint8_t>& coverage) {
    std::shared_ptr<Texture> texture(
        new Texture(width, height, {}, FilterModeEnum::Bilinear, WrapModeEnum::Clamp, true));
    if (!texture->_id) return texture;
    glBindTexture(GL_TEXTURE_2D, texture->_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* data = coverage.size() >= size_t(width) * height ? coverage.data() : nullptr;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, data);
    // Sampled as (1, 1, 1, coverage), as an RGBA atlas of white glyphs was.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    texture->ApplySampling();
    return texture;
}

void Texture::UpdateCoverageRegion(int x, int y, int width, int height, const uint8_t* coverage) {
    ++_version;
    if (!_id || !Gl::HasContext()) return;
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void Texture::SetFilter(FilterModeEnum filter) {
    _filter = filter;
    ++_version;
    ApplySampling();
}

void Texture::SetWrap(WrapModeEnum wrap) {
    // A tiled picture shows its own pixels side by side.
    if (wrap == WrapModeEnum::Repeat) KeepOwnSize();
    _wrap = wrap;
    ++_version;
    ApplySampling();
}

void Texture::ApplySampling() const {
    if (!_id || !Gl::HasContext()) return;
    glBindTexture(GL_TEXTURE_2D, _id);
    GLint filter = _filter == FilterModeEnum::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = _wrap == WrapModeEnum::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace engine
