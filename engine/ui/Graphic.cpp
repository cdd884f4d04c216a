// Shared graphic behaviour.
#include "engine/ui/Graphic.h"

#include "engine/render/Gl.h"

namespace engine {

void UIGeometry::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    // Taken before the inserts, so the indices point at this quad's own vertices even when the
    // geometry already holds others. For a second quad base is 4, and the two triangles are 4, 5,
    // 6 and 4, 6, 7. Colours and UVs grow by the same count as the positions, which keeps one
    // index valid for all three arrays.
    uint32_t base = uint32_t(Positions.size());
    Positions.insert(Positions.end(), {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}});
    UVs.insert(UVs.end(), {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}});
    Colors.insert(Colors.end(), {color, color, color, color});
    Indices.insert(Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIGeometry::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color color) {
    uint32_t base = uint32_t(Positions.size());
    Positions.insert(Positions.end(), {{a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0}});
    UVs.insert(UVs.end(), {uvA, uvB, uvC});
    Colors.insert(Colors.end(), {color, color, color});
    Indices.insert(Indices.end(), {base, base + 1, base + 2});
}

void UIGeometry::Clear() {
    Positions.clear();
    UVs.clear();
    Colors.clear();
    Indices.clear();
}

const Material& Graphic::MaterialForDrawing() const {
    // The shared material's shader belongs to the context it was made in.
    static std::shared_ptr<Material> shared;
    static int madeInContext = -1;
    // A graphic's own material wins and is returned as it is, without the context check made for
    // the shared one.
    if (_material) return *_material;
    if (!shared || !shared->GetShader() || madeInContext != Gl::ContextGeneration()) {
        shared = std::make_shared<Material>("UIDefault");
        madeInContext = Gl::ContextGeneration();
    }
    return *shared;
}

Color Graphic::VertexColor() const {
    // The product is worked out on each call and not stored, so resetting the tint to white brings
    // the plain colour back. An alpha of 0.5 under a tint alpha of 0.5 draws at 0.25.
    return {_color.r * TintMultiplier.r, _color.g * TintMultiplier.g, _color.b * TintMultiplier.b,
            _color.a * TintMultiplier.a};
}

} // namespace engine
