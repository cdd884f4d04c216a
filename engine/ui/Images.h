// The two picture graphics: Image draws a sprite (plain, nine-sliced or
// partly filled, as gauges are), RawImage draws a whole texture such as a
// render texture.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageTypeEnum { Simple, Sliced, Filled };
enum class FillMethodEnum { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    ImageTypeEnum Type = ImageTypeEnum::Simple;
    // Filled images: the part shown, 0..1, from the origin (left or bottom for
    // the straight fills, the top going clockwise for the radial fill).
    FillMethodEnum FillMethod = FillMethodEnum::Horizontal;
    float FillAmount = 1;
    bool FillFromEnd = false; // right or top instead
    bool FillClockwise = true;
    bool PreserveAspect = false;
    // Sliced borders are the sprite's border pixels divided by this.
    float PixelsPerUnitMultiplier = 1;

    void Populate(UIGeometry& out, const UIRect& rect, float canvasScale) override;
    std::shared_ptr<Texture> MainTexture() const override;
    // A nine-slice sprite keeps its texture at its own size: its borders are
    // drawn one to one.
    void NoteShownSize(const UIRect& rect, Vec2 pixelsPerUnit) override;

private:
    void PopulateSliced(UIGeometry& out, const UIRect& rect, Color color);
    void PopulateFilled(UIGeometry& out, const UIRect& rect, Color color);
    UIRect DrawRect(const UIRect& rect) const;
    std::shared_ptr<Sprite> _sprite;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> TextureToShow;
    // The part of the texture shown, in texture coordinates.
    UIRect UVRect{0, 0, 1, 1};

    void Populate(UIGeometry& out, const UIRect& rect, float canvasScale) override;
    std::shared_ptr<Texture> MainTexture() const override { return TextureToShow; }
};

} // namespace engine
