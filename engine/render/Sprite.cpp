// Sprites and their loading from SVG or PNG.
#include "engine/render/Sprite.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    PixelRect rect{0, 0, float(texture->Width()), float(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), rect, Vec2{0.5f, 0.5f}, pixelsPerUnit);
}

Vec2 Sprite::UV(Vec2 spritePixel) const {
    float w = float(std::max(1, _texture->Width())), h = float(std::max(1, _texture->Height()));
    return {(_rect.x + spritePixel.x) / w, (_rect.y + spritePixel.y) / h};
}

std::shared_ptr<Sprite> SpriteLoader::Load(const std::string& path, int pixelHeight) {
    SDL_Surface* surface = nullptr;
    if (EndsWith(path, ".svg")) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) {
            surface = IMG_LoadSizedSVG_RW(rw, 0, pixelHeight);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (!surface) {
        Log::Error("Could not load the sprite " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    auto sprite = Sprite::FromTexture(texture);
    if (sprite) sprite->Name = path;
    return sprite;
}

std::shared_ptr<Sprite> SpriteLoader::Get(const std::string& name, int pixelHeight) {
    std::string key = name + "@" + std::to_string(pixelHeight);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string folder = Files::Join(Paths::AssetsPath(), "sprites");
    std::string svg = Files::Join(folder, name + ".svg");
    std::string path = Files::Exists(svg) ? svg : Files::Join(folder, name + ".png");
    auto sprite = Load(path, pixelHeight);
    if (sprite) sprite->Name = name;
    cache[key] = sprite;
    return sprite;
}

void SpriteLoader::ReleaseAll() { Cache().clear(); }

} // namespace engine
