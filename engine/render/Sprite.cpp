// Sprites and their loading from SVG or PNG.
#include "engine/render/Sprite.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Files that could not be loaded, reported once each.
std::set<std::string>& FailedFiles() {
    static std::set<std::string> failed;
    return failed;
}

SDL_Surface* Decode(const std::string& path, int pixelHeight) {
    if (!EndsWith(path, ".svg")) return IMG_Load(path.c_str());
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 0, pixelHeight);
    SDL_RWclose(rw);
    return surface;
}

// The number in an attribute of the tag, as in width="128"; 0 when it is
// missing or carries a unit.
float AttributeNumber(const std::string& tag, const std::string& name) {
    std::string key = " " + name + "=\"";
    size_t at = tag.find(key);
    if (at == std::string::npos) return 0;
    const char* start = tag.c_str() + at + key.size();
    char* end = nullptr;
    float value = std::strtof(start, &end);
    return end != start && *end == '"' && value > 0 ? value : 0;
}

// The width and height an SVG document gives in pixels, read without
// drawing it; none when it does not give them plainly.
std::optional<std::pair<float, float>> SvgDocumentSize(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) return std::nullopt;
    size_t open = text->find("<svg");
    size_t close = open == std::string::npos ? open : text->find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string tag = text->substr(open, close - open);
    for (char& c : tag)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    float width = AttributeNumber(tag, "width"), height = AttributeNumber(tag, "height");
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::make_pair(width, height);
}

// The size a document of that size is rasterised at, pixelHeight high (0:
// its own size). The sums are SDL_image's own.
std::pair<int, int> SvgSize(std::pair<float, float> document, int pixelHeight) {
    float scale = pixelHeight > 0 ? float(pixelHeight) / document.second : 1.0f;
    return {int(std::ceil(document.first * scale)), int(std::ceil(document.second * scale))};
}

// Below this height a picture is not drawn any smaller.
constexpr int kSmallestLevelHeight = 16;

// The heights an SVG can be drawn at: the one asked (0: its own), then half
// of it again and again, rounded up, down to the smallest kept.
std::vector<int> LevelHeights(int ownHeight, int pixelHeight) {
    std::vector<int> heights{pixelHeight};
    for (int divisor = 2;; divisor *= 2) {
        int height = (ownHeight + divisor - 1) / divisor;
        if (height < kSmallestLevelHeight || height >= ownHeight) break;
        heights.push_back(height);
    }
    return heights;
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
    // An SVG is drawn into pixels only when first shown, and with no more
    // pixels than it is shown with: the interface loads many pictures it
    // shows only later, or never, and most of them smaller than their file.
    if (EndsWith(path, ".svg"))
        if (auto document = SvgDocumentSize(path)) {
            const auto [width, height] = SvgSize(*document, pixelHeight);
            std::vector<int> heights = LevelHeights(height, pixelHeight);
            std::vector<std::pair<int, int>> levels;
            for (int levelHeight : heights) levels.push_back(SvgSize(*document, levelHeight));
            auto texture = Texture::WhenDrawnAtShownSize(
                width, height, std::move(levels),
                [path, heights](int level) {
                    SDL_Surface* surface = Decode(path, heights[size_t(level)]);
                    if (!surface) {
                        if (FailedFiles().insert(path).second)
                            Log::Error("Could not load the sprite " + path + ": " + IMG_GetError());
                        return std::vector<uint8_t>{};
                    }
                    std::vector<uint8_t> pixels = Texture::BottomUpPixels(surface);
                    SDL_FreeSurface(surface);
                    return pixels;
                },
                path);
            auto sprite = Sprite::FromTexture(texture);
            sprite->Name = path;
            return sprite;
        }
    SDL_Surface* surface = Decode(path, pixelHeight);
    if (!surface) {
        if (FailedFiles().insert(path).second) Log::Error("Could not load the sprite " + path + ": " + IMG_GetError());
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
    auto sprite = Load(PathOf(name), pixelHeight);
    if (sprite) sprite->Name = name;
    cache[key] = sprite;
    return sprite;
}

void SpriteLoader::ReleaseAll() {
    Cache().clear();
    FailedFiles().clear();
}

std::string SpriteLoader::PathOf(const std::string& name) {
    std::string folder = Files::Join(Paths::AssetsPath(), "sprites");
    std::string svg = Files::Join(folder, name + ".svg");
    return Files::Exists(svg) ? svg : Files::Join(folder, name + ".png");
}

std::string SpriteLoader::CheckFile(const std::string& path) {
    if (!Files::Exists(path)) return path + " is missing";
    if (EndsWith(path, ".svg")) {
        // The SVG reader draws what it could parse of a cut file; a whole
        // document ends with its closing tag.
        auto text = Files::ReadText(path);
        if (!text) return path + " cannot be read: " + Files::LastError().Text();
        size_t end = text->find_last_not_of(" \t\r\n");
        if (end == std::string::npos || end < 5 || text->compare(end - 5, 6, "</svg>") != 0)
            return path + " is not a whole SVG document";
    }
    SDL_Surface* surface = Decode(path, 64);
    if (!surface) return path + " cannot be decoded: " + IMG_GetError();
    std::string problem;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    bool drawn = false;
    if (rgba && rgba->w > 0 && rgba->h > 0) {
        for (int y = 0; y < rgba->h && !drawn; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            for (int x = 0; x < rgba->w && !drawn; ++x) drawn = row[x * 4 + 3] != 0;
        }
    }
    if (!drawn) problem = path + " decodes to an empty picture";
    if (rgba) SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
    return problem;
}

} // namespace engine
