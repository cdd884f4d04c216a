// A picture to draw in the interface or the world: a rectangle of a texture,
// its pivot, pixels per world unit and nine-slice borders. Sprites are shared;
// SpriteLoader makes them from SVG files (rasterised at the size asked for, so
// they stay sharp at any density) or PNG files.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           Vec4 border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    // In texture pixels, origin bottom left.
    PixelRect Rect() const { return _rect; }
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Nine-slice borders in texture pixels: left, bottom, right, top.
    Vec4 Border() const { return _border; }
    void SetBorder(Vec4 border) { _border = border; }
    bool HasBorder() const { return _border.x > 0 || _border.y > 0 || _border.z > 0 || _border.w > 0; }
    // Texture coordinates of a point given in the sprite's pixels.
    Vec2 UV(Vec2 spritePixel) const;

    std::string Name;

private:
    std::shared_ptr<Texture> _texture;
    PixelRect _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
    Vec4 _border;
};

class SpriteLoader {
public:
    // Loads a sprite file. SVGs are rasterised pixelHeight high (0 keeps the
    // drawing's own size), keeping their aspect. Null and a log line on failure.
    static std::shared_ptr<Sprite> Load(const std::string& path, int pixelHeight = 0);
    // Loads assets/sprites/<name>.svg or .png once per name and size; a file
    // that cannot be loaded is reported once, whatever the sizes asked.
    static std::shared_ptr<Sprite> Get(const std::string& name, int pixelHeight = 0);
    static void ReleaseAll();
    // The file Get reads for a name (the SVG when there is one).
    static std::string PathOf(const std::string& name);
    // Empty when the file decodes to a picture with something drawn in it (an
    // SVG must also be a whole document); otherwise what is wrong. Needs no window.
    static std::string CheckFile(const std::string& path);
};

} // namespace engine
