// Runs the interface each frame: lays every canvas out, turns the pointer
// into presses, clicks and drags on the topmost control, and batches the
// canvases' graphics into draw passes. A static engine service, driven by the
// view platform in the app's layout phase (so it runs headless too).
//
// Hit-testing: canvases by sort order (highest first), then the reverse of
// drawing order. Only active, enabled graphics marked as raycast targets are
// hit, inside their masks and under canvas groups that block raycasts. The
// first hit takes the press, even when its control cannot react (a
// non-interactable button, or a plain full-screen backdrop, still blocks).
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

class UISystem {
public:
    // Lays out every canvas; glides scroll views by deltaSeconds of real time.
    // True when a placement changed: a pass that changed nothing left the
    // layout settled, and a second one would change nothing either.
    static bool Layout(float deltaSeconds);
    // Reads the pointer from Input and delivers presses, clicks and drags.
    // True when there was a press, a hold or a release to deliver.
    static bool ProcessPointer();

    // Raycast targets under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    static Graphic* RaycastTop(Vec2 screen);
    // Whether the pointer is over an interface element. The board's taps must
    // not ask: a tap on a booster button is also a board tap.
    static bool IsPointerOverUI();

    // Draw passes of the canvases drawn with a camera (or, for null, the
    // overlay canvases), in drawing order.
    static void AddCanvasPasses(Renderer& renderer, Camera* camera, const RenderPass* cameraPass);

    // Pixels the pointer must travel before a press becomes a drag.
    static float DragThreshold();
    // Forgets the pointer state (a new app or a test).
    static void Reset();
};

} // namespace engine
