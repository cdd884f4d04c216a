// The root of an interface: everything under it is laid out in reference units
// (a 1080x1920 design matched on height, so the scale factor is the screen
// height over 1920) and drawn on top of the cameras in sibling order. Overlay
// canvases use screen pixels as world units with the origin at the bottom
// left; camera canvases sit in front of their camera. Canvases from every
// scene are drawn, and tapped, by sort order.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderers.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace engine {

enum class RenderModeEnum { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    RenderModeEnum RenderMode = RenderModeEnum::ScreenSpaceOverlay;
    int SortingOrder = 0;
    Camera* WorldCamera = nullptr; // for camera canvases
    float PlaneDistance = 100;

    // Screen pixels per reference unit.
    float ScaleFactor() const;
    // The canvas size in screen pixels.
    Vec2 PixelSize() const;
    // The canvas of a component's object, or null when not under one.
    static Canvas* Of(const Component* component);
    // Enabled canvases in drawing order (lowest sort order first).
    static std::vector<Canvas*> InDrawingOrder();

    // The batched geometry of the last frame, owned by the canvas.
    Mesh& BatchMesh() { return *_mesh; }
    uint64_t Sequence() const { return _sequence; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Mesh> _mesh;
    uint64_t _sequence = 0;
};

} // namespace engine
