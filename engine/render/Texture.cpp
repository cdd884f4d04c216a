// Texture upload and image loading.
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

Texture::Texture(int width, int height, const std::vector<uint8_t>& rgba, FilterModeEnum filter, WrapModeEnum wrap)
    : _width(width), _height(height), _filter(filter), _wrap(wrap) {
    if (!Gl::HasContext()) return;
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* data = rgba.size() >= size_t(width) * height * 4 ? rgba.data() : nullptr;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    ApplySampling();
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

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return nullptr;
    // Flip to bottom-up rows while copying out.
    std::vector<uint8_t> pixels(size_t(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row) {
        const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * rgba->pitch;
        std::memcpy(&pixels[size_t(rgba->h - 1 - row) * rgba->w * 4], src, size_t(rgba->w) * 4);
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, pixels);
    SDL_FreeSurface(rgba);
    return texture;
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
    if (!_id || !Gl::HasContext()) return;
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::SetFilter(FilterModeEnum filter) {
    _filter = filter;
    ++_version;
    ApplySampling();
}

void Texture::SetWrap(WrapModeEnum wrap) {
    _wrap = wrap;
    ++_version;
    ApplySampling();
}

void Texture::ApplySampling() {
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
