// The base of everything drawn on a canvas (images, raw images, text): a
// colour, an optional material, and whether taps can land on it. Subclasses
// say what geometry and texture they draw; the canvas batches them in sibling
// order.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace engine {

// Geometry of one graphic in its own space, before the canvas places it.
struct UIGeometry {
    std::vector<Vec3> Positions;
    std::vector<Vec2> UVs;
    std::vector<Color> Colors;
    std::vector<uint32_t> Indices;
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color color);
    void Clear();
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Taps land on a graphic only when this is on.
    bool RaycastTarget = true;

    // Null draws with the shared UIDefault material. A per-image instance is a
    // Clone of the shared one, so tweening its floats touches nothing else.
    std::shared_ptr<Material> GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    const Material& MaterialForDrawing() const;
    // What the canvas draws it with (text uses its glyph material).
    virtual const Material& DrawMaterial() const { return MaterialForDrawing(); }

    // Set by buttons for their pressed and disabled looks; multiplies the colour
    // without changing it.
    Color TintMultiplier = Color::White();

    // What to draw, in the object's own space; rect is the RectTransform's.
    virtual void Populate(UIGeometry& out, const UIRect& rect, float canvasScale) = 0;
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    // Tells the texture it draws how large it shows on screen, so that it is
    // drawn into no more pixels than that; rect is the RectTransform's, and
    // pixelsPerUnit the screen pixels one of its units covers along x and y.
    virtual void NoteShownSize(const UIRect& rect, Vec2 pixelsPerUnit) {
        (void)rect;
        (void)pixelsPerUnit;
    }
    RectTransform* Rect() const { return GetComponent<RectTransform>(); }

protected:
    Color VertexColor() const;

private:
    Color _color = Color::White();
    std::shared_ptr<Material> _material;
};

} // namespace engine
