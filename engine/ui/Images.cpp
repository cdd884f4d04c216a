// Image geometry: plain, nine-sliced and filled.
#include "engine/ui/Images.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::shared_ptr<Texture> Image::MainTexture() const { return _sprite ? _sprite->GetTexture() : nullptr; }

void Image::NoteShownSize(const UIRect& rect, Vec2 pixelsPerUnit) {
    if (!_sprite) return;
    Texture* texture = _sprite->GetTexture().get();
    if (!texture) return;
    // Checked before any size is worked out: a bordered sprite asks for the texture's own size,
    // however small or large the image shows.
    if (_sprite->HasBorder()) {
        texture->KeepOwnSize();
        return;
    }
    PixelRect part = _sprite->Rect();
    // An empty sprite rect would divide by zero below, so nothing is reported for it.
    if (part.width <= 0 || part.height <= 0) return;
    // The sprite may be part of its texture: the whole texture shows larger.
    UIRect r = DrawRect(rect);
    // The shown size is scaled up by the sprite's share of the texture. A sprite 64 pixels wide in
    // a texture 256 wide, showing over 128 screen pixels, reports 128 * 256 / 64 = 512.
    texture->NoteShownSize(r.width * pixelsPerUnit.x * float(texture->Width()) / part.width,
                           r.height * pixelsPerUnit.y * float(texture->Height()) / part.height);
}

UIRect Image::DrawRect(const UIRect& rect) const {
    // The height checks guard both divisions below; a rect or sprite without height is drawn in
    // the full rect instead.
    if (!PreserveAspect || !_sprite || _sprite->Rect().height <= 0 || rect.height <= 0) return rect;
    float spriteAspect = _sprite->Rect().width / _sprite->Rect().height;
    float rectAspect = rect.width / rect.height;
    UIRect r = rect;
    // The sprite is fitted inside the rect and centred along the axis that has room left. A 200 by
    // 100 sprite in a 100 by 100 rect has aspect 2 against 1, so the height becomes 50 and y moves
    // up by 25.
    if (spriteAspect > rectAspect) {
        r.height = rect.width / spriteAspect;
        r.y += (rect.height - r.height) / 2;
    } else {
        r.width = rect.height * spriteAspect;
        r.x += (rect.width - r.width) / 2;
    }
    return r;
}

void Image::Populate(UIGeometry& out, const UIRect& rect, float) {
    Color color = VertexColor();
    // A sliced image without a sprite or border falls through to the plain quad below. The sliced
    // path gets the full rect, so PreserveAspect has no effect on it.
    if (Type == ImageTypeEnum::Sliced && _sprite && _sprite->HasBorder()) {
        PopulateSliced(out, rect, color);
        return;
    }
    if (Type == ImageTypeEnum::Filled) {
        PopulateFilled(out, DrawRect(rect), color);
        return;
    }
    UIRect r = DrawRect(rect);
    // Without a sprite the quad still gets drawn, with the whole 0..1 texture range.
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (_sprite) {
        uvMin = _sprite->UV({0, 0});
        uvMax = _sprite->UV({_sprite->Rect().width, _sprite->Rect().height});
    }
    out.AddQuad(r.Min(), r.Max(), uvMin, uvMax, color);
}

void Image::PopulateSliced(UIGeometry& out, const UIRect& rect, Color color) {
    // Borders keep their size; the middle stretches. Borders larger than the
    // rect shrink in proportion so opposite corners never cross.
    Vec4 b = _sprite->Border();
    // Converts border pixels to canvas units. With 100 pixels per unit and a multiplier of 2, a 20
    // pixel border becomes 10 units. The lower bound keeps a zero or negative multiplier from
    // dividing by zero or flipping the borders.
    float toUnits = (100.0f / _sprite->PixelsPerUnit()) / std::max(0.001f, PixelsPerUnitMultiplier);
    float left = b.x * toUnits, bottom = b.y * toUnits, right = b.z * toUnits, top = b.w * toUnits;
    // Each axis shrinks on its own. Borders of 30 and 30 in a width of 40 give sx = 40 / 60, so
    // both become 20 and the middle column has no width left.
    float sx = left + right > rect.width ? rect.width / (left + right) : 1;
    float sy = bottom + top > rect.height ? rect.height / (bottom + top) : 1;
    left *= sx, right *= sx, bottom *= sy, top *= sy;
    float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    PixelRect sr = _sprite->Rect();
    // The texture cuts use the border in sprite pixels, not the scaled sizes above, so a shrunken
    // corner still shows its whole corner picture.
    float us[4] = {0, b.x, sr.width - b.z, sr.width};
    float vs[4] = {0, b.y, sr.height - b.w, sr.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cells without area are skipped. A sprite with only left and right borders has empty
            // top and bottom rows and ends up as three quads.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, _sprite->UV({us[i], vs[j]}),
                        _sprite->UV({us[i + 1], vs[j + 1]}), color);
        }
}

void Image::PopulateFilled(UIGeometry& out, const UIRect& r, Color color) {
    float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (_sprite) {
        uv0 = _sprite->UV({0, 0});
        uv1 = _sprite->UV({_sprite->Rect().width, _sprite->Rect().height});
    }
    // Maps a point of the rect to the matching point of the sprite. It always measures against the
    // full rect r, so a partial fill crops the picture instead of squeezing it. The small minimum
    // avoids a division by zero on an empty rect.
    auto uvAt = [&](Vec2 p) {
        return Vec2{uv0.x + (uv1.x - uv0.x) * (p.x - r.x) / std::max(r.width, 1e-6f),
                    uv0.y + (uv1.y - uv0.y) * (p.y - r.y) / std::max(r.height, 1e-6f)};
    };
    if (FillMethod != FillMethodEnum::Radial360) {
        Vec2 min = r.Min(), max = r.Max();
        bool horizontal = FillMethod == FillMethodEnum::Horizontal;
        // These are references into min and max: moving lo or hi below trims the quad itself along
        // the chosen axis.
        float& lo = horizontal ? min.x : min.y;
        float& hi = horizontal ? max.x : max.y;
        float length = hi - lo;
        // With x from 0 to 200 and an amount of 0.25, filling from the end keeps 150..200,
        // otherwise 0..50.
        if (FillFromEnd)
            lo = hi - length * amount;
        else
            hi = lo + length * amount;
        out.AddQuad(min, max, uvAt(min), uvAt(max), color);
        return;
    }
    // Radial: a fan from the centre, starting at the top, with points on the
    // rect's edge every few degrees.
    Vec2 c = r.Center();
    // Finds where a ray from the centre leaves the rect. Sine goes to x and cosine to y, so 0
    // degrees points up and 90 to the right. tx and ty are the distances to the side edges and to
    // the top or bottom edge, and the nearer one is hit first. The huge value stands for an edge
    // the ray runs parallel to.
    auto edgePoint = [&](float degrees) {
        float a = degrees * std::numbers::pi_v<float> / 180.0f;
        Vec2 d{std::sin(a), std::cos(a)};
        float tx = std::fabs(d.x) > 1e-6f ? (r.width / 2) / std::fabs(d.x) : 1e9f;
        float ty = std::fabs(d.y) > 1e-6f ? (r.height / 2) / std::fabs(d.y) : 1e9f;
        return c + d * std::min(tx, ty);
    };
    float sweep = 360 * amount * (FillClockwise ? 1 : -1);
    // One triangle per 5 degrees or part of them: an amount of 0.25 sweeps 90 degrees in 18 steps.
    // Dividing the sweep by the step count makes the last point land exactly on its end.
    int steps = std::max(1, int(std::ceil(std::fabs(sweep) / 5)));
    Vec2 previous = edgePoint(0);
    for (int i = 1; i <= steps; ++i) {
        Vec2 next = edgePoint(sweep * float(i) / float(steps));
        out.AddTriangle(c, previous, next, uvAt(c), uvAt(previous), uvAt(next), color);
        previous = next;
    }
}

void RawImage::Populate(UIGeometry& out, const UIRect& rect, float) {
    out.AddQuad(rect.Min(), rect.Max(), UVRect.Min(), UVRect.Max(), VertexColor());
}

} // namespace engine
