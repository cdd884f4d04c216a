// Fits a rectangle to the screen's safe area (the screen minus notches and
// rounded corners): its anchors become the safe area's share of the screen.
// Every live instance is listed; the first of the list watches the screen
// each frame and fits every instance again when the resolution or the safe
// area changes (a window resized on a desktop, a phone turned).
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class RectTransform;
class Transform;
} // namespace engine

namespace odlet {

class SafeAreaCanvasUIController : public engine::Component {
public:
    // The rectangle to fit; none fits nothing (the instance still watches).
    engine::RectTransform* SafeAreaTransform = nullptr;
    // The fitted rectangle reaches the bottom of the screen.
    bool DontApplyOnBottom = false;

    // A full-screen rectangle under the parent, fitted to the safe area by a
    // controller on its own object.
    static engine::Transform* CreateFitted(engine::Transform* parent, const std::string& name,
                                           bool dontApplyOnBottom = false);

    void ApplySafeArea();

    static bool IsLandscape() { return _isLandscape; }
    // The size of the first live instance's rectangle (zero with none).
    static engine::Vec2 GetCanvasSize();
    // The first live instance's fitted rectangle, or the canvas size when no
    // instance fits one.
    static engine::Vec2 GetSafeAreaSize();
    static const std::vector<SafeAreaCanvasUIController*>& LiveInstances() { return _instances; }

    // No part of the game listens to these; they are here for screens that
    // lay themselves out again.
    static engine::Event<engine::NoArgs> OnOrientationChangedEvent;
    static engine::Event<engine::NoArgs> OnResolutionChangedEvent;

    // The anchors a safe area gives, as fractions of the screen (pure).
    static void AnchorsFor(engine::PixelRect safe, engine::Vec2 screenPixels, bool dontApplyOnBottom,
                           engine::Vec2& anchorMin, engine::Vec2& anchorMax);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckScreen();

    engine::RectTransform* _rectTransform = nullptr;

    static inline std::vector<SafeAreaCanvasUIController*> _instances;
    static inline bool _isLandscape = false;
    static inline bool _hasRead = false;
    static inline int _lastResolutionVersion = -1;
    static inline engine::Vec2 _lastResolution{};
    static inline engine::ScreenOrientationEnum _lastOrientation = engine::ScreenOrientationEnum::Portrait;
    static inline engine::PixelRect _lastSafeArea{};
};

} // namespace odlet
