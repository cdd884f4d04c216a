// Fitting, panning and zooming the board camera, and its game-event moves.
#include "board/view/GameViewController.h"

#include "board/BoardSettings.h"
#include "board/view/GameZoneBackgroundController.h"
#include "core/config/SettingsSO.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace odlet {

namespace {

// The ease is looked up by name from the settings on each call. The opening zoom, the panel refit
// and the rush and end moves share it, while MoveCameraToInitialPosition uses a fixed ease
// instead.
engine::EaseEnum SetupEase() { return engine::EaseFromName(BoardSettings().SetupGameCameraEasing); }

// The framed size of a board: the board and its margin.
engine::Vec2 Framed(engine::Vec2 size, engine::Vec2 marginPct) {
    // The margin is a fraction of the board's size for both sides together: a width of 10 with a
    // margin of 0.1 frames 11 units, leaving 0.5 on each side.
    return {size.x * (1 + marginPct.x), size.y * (1 + marginPct.y)};
}

// What the fit divides by: the framed width over the aspect when the board
// is wider than the screen's proportions, the framed height otherwise.
float FitExtent(engine::Vec2 framed, float aspect) {
    // A framed board of 12 by 10 at aspect 0.5 is limited by its width, since 1.2 exceeds 0.5, and
    // gives 12 / 0.5 = 24. FitOrthoSize halves that to 12, which shows 24 units of height and 12
    // of width. The test on the height also avoids dividing by zero for an empty board.
    return framed.y > 0 && framed.x / framed.y > aspect ? framed.x / aspect : framed.y;
}

} // namespace

void GameViewController::Awake() {
    _camera = GetComponent<engine::Camera>();
    // The authored view is the initial one until a board is fitted, so the
    // resets work before that.
    if (_camera) _initialCameraOrthoSize = _camera->OrthographicSize;
    _initialCameraPosition = GetTransform()->Position();
    _cameraPositionWithoutOffset = _initialCameraPosition;
}

void GameViewController::SetUp(engine::Transform* gameZone, GameZoneBackgroundController* background,
                               float referenceHeight) {
    _gameZone = gameZone;
    _gameZoneBackgroundController = background;
    // A zero or negative height falls back to 1920, because AdjustCameraForPanels divides by this
    // value.
    _referenceHeight = referenceHeight > 0 ? referenceHeight : 1920;
}

float GameViewController::Aspect() const {
    // The board is framed in the safe area, not under a notch or round corners.
    engine::PixelRect safe = engine::Screen::SafeArea();
    // Without a usable safe area the whole screen's proportions serve, and with no screen height
    // either the view counts as square, so nothing is divided by zero.
    if (safe.width > 0 && safe.height > 0) return safe.width / safe.height;
    return engine::Screen::Height() > 0 ? float(engine::Screen::Width()) / float(engine::Screen::Height()) : 1;
}

float GameViewController::FitOrthoSize(engine::Vec2 patchworkSize, engine::Vec2 marginPct, float aspect) {
    return 0.5f * FitExtent(Framed(patchworkSize, marginPct), aspect);
}

engine::PixelRect GameViewController::SafeRect() {
    engine::PixelRect safe = engine::Screen::SafeArea();
    if (safe.width > 0 && safe.height > 0) return safe;
    return {0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())};
}

GameViewController::Framing GameViewController::FrameIn(engine::Vec2 patchworkSize, engine::Vec2 marginPct,
                                                        engine::Vec2 screen, engine::PixelRect free) {
    // The world units per pixel that fit the framed board into the free
    // rectangle on both axes; the camera's size is half the screen's height in them.
    engine::Vec2 framed = Framed(patchworkSize, marginPct);
    // With no screen height or no free area there is no scale to compute, so the board's framed
    // height alone sets the size and the camera stays centred.
    if (screen.y <= 0 || free.width <= 0 || free.height <= 0) return {0.5f * framed.y, {0, 0, 0}};
    // The larger ratio is the tighter axis, and using it keeps the other axis inside too. Take a
    // framed board of 10 by 10, a screen of 1000 by 2000 and a free rectangle 1000 by 1400
    // starting at y 400: the ratios are 0.01 and about 0.007, so 0.01 is used and the size is 0.01
    // * 2000 / 2 = 10.
    float unitsPerPixel = std::max(framed.x / free.width, framed.y / free.height);
    // The camera moves against the free rectangle's offset from the screen's
    // centre, so the board's centre (the world origin) shows at its centre.
    float dx = (free.x + free.width / 2 - screen.x / 2) * unitsPerPixel;
    // In the same example the free centre is at pixel 1100, 100 above the screen's centre, so dy
    // is 1 and the camera drops to y -1. That lifts the board by 100 pixels on screen.
    float dy = (free.y + free.height / 2 - screen.y / 2) * unitsPerPixel;
    return {unitsPerPixel * screen.y / 2, {-dx, -dy, 0}};
}

engine::PixelRect GameViewController::FreeRect(engine::PixelRect safe, float pixelsPerUnit, float timerPanelHeight,
                                               float bottomPanelHeight, float adBannerHeight) {
    float top = timerPanelHeight * pixelsPerUnit;
    float bottom = bottomPanelHeight * pixelsPerUnit + adBannerHeight;
    // Rectangles start at the bottom left, so the bottom bands raise y while both bands shorten
    // the height. A safe area of 1000 by 2000 at the origin, with 200 pixels taken at the top and
    // 400 at the bottom, leaves 1000 by 1400 starting at y 400.
    engine::PixelRect free{safe.x, safe.y + bottom, safe.width, safe.height - top - bottom};
    // Panels that would leave next to nothing keep the bare fit.
    return free.height > 0.05f * safe.height ? free : safe;
}

void GameViewController::SetBackgroundScale(float orthoSize) {
    if (!_gameZoneBackgroundController) return;
    float a = Aspect();
    // An orthographic camera shows twice its size in height, and that times the aspect in width.
    // The background matches the height and doubles the width: size 10 at aspect 0.5 gives 20 by
    // 20 over a view 10 wide. The rush emitters are placed by this proportion, so the two must
    // change together.
    _gameZoneBackgroundController->GetTransform()->SetLocalScale({4 * a * orthoSize, 2 * orthoSize, 1});
}

engine::TweenPtr GameViewController::TweenSize(float size, float duration) {
    // The lambdas use the camera without a null check, so every caller tests _camera before
    // calling this.
    engine::Camera* camera = _camera;
    return engine::TweenManager::To([camera] { return camera->OrthographicSize; },
                                    [camera](float s) { camera->OrthographicSize = s; }, size, duration)
        ->SetTarget(camera);
}

engine::TweenPtr GameViewController::TweenPosition(engine::Vec3 position, float duration) {
    engine::Transform* t = GetTransform();
    return engine::TweenManager::To([t] { return t->Position(); }, [t](engine::Vec3 p) { t->SetPosition(p); }, position,
                                    duration)
        ->SetTarget(t);
}

// Must run before AdjustCameraForPanels, panning or zooming, since it sets the board size, the
// bounds and the zoom limits they read. The camera's position and the background are set at once;
// only the zoom takes time.
engine::Routine GameViewController::DoWaitInitGame(engine::Vec2 patchworkSize) {
    const SettingsSO& s = BoardSettings();
    _patchworkSize = patchworkSize;
    // Shifting the container by half the board puts the board's centre on the world origin, which
    // FrameIn and the symmetrical bounds below rely on.
    if (_gameZone) _gameZone->SetLocalPosition({-patchworkSize.x / 2, -patchworkSize.y / 2, 0});
    _cameraBoundsX = {-patchworkSize.x / 2, patchworkSize.x / 2};
    _cameraBoundsY = {-patchworkSize.y / 2, patchworkSize.y / 2};

    engine::Vec2 screen{float(engine::Screen::Width()), float(engine::Screen::Height())};
    Framing fit = FrameIn(patchworkSize, s.CameraBoardMarginPct, screen, SafeRect());
    float size = fit.OrthoSize;
    _initialCameraOrthoSize = size;
    // A greater zoom means a smaller orthographic size, so the largest zoom gives the smallest
    // limit. With a fitted size of 10, a maximum zoom of 2 gives 5 and a minimum zoom of 0.5 gives
    // 20.
    _minZoom = size / s.CameraZoomMax;
    _maxZoom = size / s.CameraZoomMin;
    GetTransform()->SetPosition({fit.Position.x, fit.Position.y, GetTransform()->Position().z});
    _initialCameraPosition = GetTransform()->Position();
    _cameraPositionWithoutOffset = _initialCameraPosition;

    SetBackgroundScale(size);
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->SwitchToStartGame();
    // Without a camera the routine ends here, with the framing values already stored for later
    // calls.
    if (!_camera) co_return;
    // Starts from a scaled size and tweens to the fitted one: at a factor of 1.5, a fit of 10
    // opens at 15.
    _camera->OrthographicSize = size * s.SetupGameCameraZoomInitialPercent;
    co_await engine::WaitTween(TweenSize(size, s.SetupGameCameraZoomDuration)->SetEase(SetupEase()));
}

void GameViewController::AdjustCameraForPanels(float timerPanelHeight, float bottomPanelHeight, float adBannerHeight) {
    const SettingsSO& s = BoardSettings();
    // The panels are measured in the canvas's reference units (the canvas is
    // matched on the screen's height), the banner in pixels.
    engine::Vec2 screen{float(engine::Screen::Width()), float(engine::Screen::Height())};
    // On a screen 2400 pixels high with a reference height of 1920, one canvas unit is 1.25
    // pixels, so a panel of 160 units takes 200.
    float pixelsPerUnit = screen.y > 0 ? screen.y / _referenceHeight : 1;
    engine::PixelRect free = FreeRect(SafeRect(), pixelsPerUnit, timerPanelHeight, bottomPanelHeight, adBannerHeight);
    Framing fit = FrameIn(_patchworkSize, s.CameraBoardMarginPct, screen, free);
    float size = fit.OrthoSize;
    _initialCameraOrthoSize = size;
    engine::Vec3 target{fit.Position.x, fit.Position.y, GetTransform()->Position().z};
    TweenPosition(target, s.SetupGameCameraPanDuration)->SetEase(SetupEase());
    if (_camera) TweenSize(size, s.SetupGameCameraZoomDuration)->SetEase(SetupEase());
    // The target is stored now, not when the tween ends, so a reset during the move already
    // returns to the new framing.
    _initialCameraPosition = target;
    // Sized for the widest permitted zoom, so the background still fills the view's height when
    // the player zooms right out.
    SetBackgroundScale(_maxZoom);
}

bool GameViewController::PanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition) {
    const SettingsSO& s = BoardSettings();
    if (!_camera) return false;
    // Dividing by k scales the drag with the visible size. Zoomed in to half the initial size, k
    // is 2 and the same finger movement shifts the camera half as far. The lower limit on the size
    // avoids a division by zero.
    float k = _initialCameraOrthoSize / std::max(_camera->OrthographicSize, 1e-4f);
    float w = float(std::max(engine::Screen::Width(), 1));
    float h = float(std::max(engine::Screen::Height(), 1));
    // Last minus new, so the camera moves against the finger and the board appears to follow it.
    engine::Vec3 d{(lastPosition.x - newPosition.x) / w * s.CameraPanSpeed / k,
                   (lastPosition.y - newPosition.y) / h * s.CameraPanSpeed / k, 0};
    engine::Vec3 t = GetTransform()->Position() + d;

    // A target on a bound counts as out; the vertical overshoot wins when both axes are out.
    bool out = false;
    float overshoot = 0;
    if (t.x <= _cameraBoundsX.x)
        overshoot = _cameraBoundsX.x - t.x, out = true;
    else if (t.x >= _cameraBoundsX.y)
        overshoot = t.x - _cameraBoundsX.y, out = true;
    if (t.y <= _cameraBoundsY.x)
        overshoot = _cameraBoundsY.x - t.y, out = true;
    else if (t.y >= _cameraBoundsY.y)
        overshoot = t.y - _cameraBoundsY.y, out = true;

    // One factor slows both axes, even one still within its bounds. With bounds of -5 to 5 on both
    // axes and a target of (6, -7), the vertical overshoot of 2 replaces the horizontal 1, and a
    // resistance of 1 leaves a third of the step. The step is never refused, only shortened;
    // RepanCameraInsideBounds brings the view back.
    engine::Vec3 move = out ? d / (1 + overshoot * s.CameraOutOfBoundsPanResist) : d;
    engine::Transform* transform = GetTransform();
    engine::TweenManager::BlendableBy([transform] { return transform->Position(); },
                                      [transform](engine::Vec3 p) { transform->SetPosition(p); }, move,
                                      s.CameraPanTweenDuration)
        ->SetTarget(transform);
    return out;
}

void GameViewController::RepanCameraInsideBounds() {
    engine::Vec3 p = GetTransform()->Position();
    // The upper limit is raised to at least the lower one because std::clamp is undefined when
    // they are reversed.
    engine::Vec3 clamped{std::clamp(p.x, _cameraBoundsX.x, std::max(_cameraBoundsX.x, _cameraBoundsX.y)),
                         std::clamp(p.y, _cameraBoundsY.x, std::max(_cameraBoundsY.x, _cameraBoundsY.y)), p.z};
    TweenPosition(clamped, BoardSettings().CameraPanTweenDuration);
}

void GameViewController::ZoomCamera(float offset, float speed) {
    if (offset == 0 || !_camera) return;
    // A positive offset shrinks the size and so zooms in: from size 10, an offset of 2 at speed 1
    // aims for 8. The step starts from the current size, which may be part way through an earlier
    // tween.
    float size = std::clamp(_camera->OrthographicSize - offset * speed, _minZoom, std::max(_minZoom, _maxZoom));
    TweenSize(size, BoardSettings().CameraZoomTweenDuration);
}

void GameViewController::MoveCameraToInitialPosition(float duration) {
    if (_camera) TweenSize(_initialCameraOrthoSize, duration)->SetEase(engine::EaseEnum::InOutCirc);
    TweenPosition(_initialCameraPosition, duration)->SetEase(engine::EaseEnum::InOutCirc);
}

void GameViewController::ResetCamera() { MoveCameraToInitialPosition(ResetDuration); }

void GameViewController::SwitchToOdletRush() {
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->SwitchToOdletRush();
    TweenPosition(_cameraPositionWithoutOffset, EventMoveDuration)->SetEase(SetupEase());
    if (_camera) TweenSize(_initialCameraOrthoSize, EventMoveDuration)->SetEase(SetupEase());
}

void GameViewController::PlayEndOfGameAnimation() {
    TweenPosition(_cameraPositionWithoutOffset, EventMoveDuration)->SetEase(SetupEase());
    // The zoom settles after 2 seconds while the position goes on moving until 3.
    if (_camera) TweenSize(_initialCameraOrthoSize, EndOfGameZoomDuration)->SetEase(SetupEase());
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->SwitchToEndOfGame();
}

// This and the forwarding methods below do nothing when no background was given to SetUp.
void GameViewController::OdletRushTimerHasReachedEnd() {
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->OdletRushTimerHasReachedEnd();
}

void GameViewController::ShowTimeFreezeEffect() {
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->SwitchToTimeFreeze();
}

void GameViewController::HideAnyTimeFreezeEffect() {
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->EndTimeFreeze();
}

void GameViewController::DoSkipAnimation() {
    if (_gameZoneBackgroundController) _gameZoneBackgroundController->DoSkipAnimation();
}

} // namespace odlet
