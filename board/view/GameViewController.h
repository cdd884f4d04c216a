// The board camera: it centres the board, fits an orthographic camera to it
// with a margin inside the screen's safe area, lets the player pan (with
// resistance past the board's edges) and zoom within limits, brings the view
// back, refits it when the game screen's panels take room, and plays the
// camera and background moves of a game's start, rush, time freeze, skip
// and end. It lives on the camera's object.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace odlet {

class GameZoneBackgroundController;

class GameViewController : public engine::Component {
public:
    // How long ResetCamera takes to bring the view back.
    static constexpr float ResetDuration = 0.1f;
    // How long the rush and end-of-game moves take.
    static constexpr float EventMoveDuration = 3;
    static constexpr float EndOfGameZoomDuration = 2;

    // Set in the scene: the board's container (moved to centre the board),
    // the background, and the game canvas's reference height (panel heights
    // are given in its units, the canvas being matched on the screen's height).
    void SetUp(engine::Transform* gameZone, GameZoneBackgroundController* background, float referenceHeight);

    // Centres and fits the board, then zooms in to the fit; ends when the zoom does.
    engine::Routine DoWaitInitGame(engine::Vec2 patchworkSize);
    // Refits the board into the safe area the panels leave free: the band the
    // gauge takes at the top and the bottom bar's at the bottom, both in the
    // canvas's reference units, and the banner's height in pixels below that.
    void AdjustCameraForPanels(float timerPanelHeight, float bottomPanelHeight, float adBannerHeight);
    // A drag step in screen pixels; true when its target is out of bounds.
    bool PanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition);
    void RepanCameraInsideBounds();
    void ZoomCamera(float offset, float speed);
    void ResetCamera();
    void MoveCameraToInitialPosition(float duration);
    void SwitchToOdletRush();
    void OdletRushTimerHasReachedEnd();
    void ShowTimeFreezeEffect();
    void HideAnyTimeFreezeEffect();
    void DoSkipAnimation();
    void PlayEndOfGameAnimation();

    // The view as fitted and its limits, for the game screen and tests.
    float InitialOrthoSize() const { return _initialCameraOrthoSize; }
    engine::Vec3 InitialPosition() const { return _initialCameraPosition; }
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    engine::Vec2 BoundsX() const { return _cameraBoundsX; }
    engine::Vec2 BoundsY() const { return _cameraBoundsY; }
    engine::Camera* GetCamera() const { return _camera; }

    // The fit: half the visible height that shows a board of the given size
    // with its margin on a screen (or safe area) of the given aspect.
    static float FitOrthoSize(engine::Vec2 patchworkSize, engine::Vec2 marginPct, float aspect);

    // A camera framing: half the visible height, and where the camera sits.
    struct Framing {
        float OrthoSize;
        engine::Vec3 Position;
    };
    // The framing that shows a board of the given size, with its margin,
    // whole and centred in the free rectangle (pixels, from the bottom left)
    // of a screen of the given size in pixels.
    static Framing FrameIn(engine::Vec2 patchworkSize, engine::Vec2 marginPct, engine::Vec2 screen,
                           engine::PixelRect free);
    // The part of the safe area the panels leave: the top and bottom bands in
    // canvas units of pixelsPerUnit pixels, the banner in pixels.
    static engine::PixelRect FreeRect(engine::PixelRect safe, float pixelsPerUnit, float timerPanelHeight,
                                      float bottomPanelHeight, float adBannerHeight);

protected:
    void Awake() override;

private:
    // The safe area's proportions.
    float Aspect() const;
    // The safe area in pixels; the whole screen when it has none.
    static engine::PixelRect SafeRect();
    engine::TweenPtr TweenSize(float size, float duration);
    engine::TweenPtr TweenPosition(engine::Vec3 position, float duration);
    void SetBackgroundScale(float orthoSize);

    engine::Transform* _gameZone = nullptr;
    engine::Camera* _camera = nullptr;
    GameZoneBackgroundController* _gameZoneBackgroundController = nullptr;
    float _referenceHeight = 1920;
    float _minZoom = 0, _maxZoom = 0;
    engine::Vec2 _cameraBoundsX, _cameraBoundsY; // (min, max)
    float _initialCameraOrthoSize = 5;
    engine::Vec3 _initialCameraPosition;
    engine::Vec3 _cameraPositionWithoutOffset;
    engine::Vec2 _patchworkSize;
};

} // namespace odlet
