// The board camera's forwards.
#include "game/view/BoardCameraGameView.h"

#include "board/view/GameViewController.h"

namespace odlet {

// Passes the game rules' view calls straight to the board camera, with the same arguments and no
// state of its own. Each call first checks that there is a camera, so a game object built with a
// null one accepts the calls and does nothing.
engine::Routine BoardCameraGameView::DoWaitInitGame(engine::Vec2 patchworkSize) {
    // Awaiting the camera's routine keeps the caller waiting until the camera has finished its own
    // start. With no camera this routine ends without waiting for anything.
    if (_camera) co_await _camera->DoWaitInitGame(patchworkSize);
}

void BoardCameraGameView::AdjustCameraForPanels(float timerPanelHeight, float bottomPanelHeight, float adBannerHeight) {
    if (_camera) _camera->AdjustCameraForPanels(timerPanelHeight, bottomPanelHeight, adBannerHeight);
}

void BoardCameraGameView::ZoomCamera(float offset, float speed) {
    if (_camera) _camera->ZoomCamera(offset, speed);
}

bool BoardCameraGameView::PanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition) {
    // The one forward with an answer: no camera reads as false, the same as a pan the camera
    // turned down.
    return _camera && _camera->PanCamera(newPosition, lastPosition);
}

void BoardCameraGameView::RepanCameraInsideBounds() {
    if (_camera) _camera->RepanCameraInsideBounds();
}

void BoardCameraGameView::ResetCamera() {
    if (_camera) _camera->ResetCamera();
}

void BoardCameraGameView::MoveCameraToInitialPosition(float duration) {
    if (_camera) _camera->MoveCameraToInitialPosition(duration);
}

void BoardCameraGameView::DoSkipAnimation() {
    if (_camera) _camera->DoSkipAnimation();
}

void BoardCameraGameView::ShowTimeFreezeEffect() {
    if (_camera) _camera->ShowTimeFreezeEffect();
}

void BoardCameraGameView::HideAnyTimeFreezeEffect() {
    if (_camera) _camera->HideAnyTimeFreezeEffect();
}

// The background's freeze ends with the freeze's look.
void BoardCameraGameView::EndTimeFreeze() { HideAnyTimeFreezeEffect(); }

void BoardCameraGameView::SwitchToOdletRush() {
    if (_camera) _camera->SwitchToOdletRush();
}

void BoardCameraGameView::OdletRushTimerHasReachedEnd() {
    if (_camera) _camera->OdletRushTimerHasReachedEnd();
}

void BoardCameraGameView::PlayEndOfGameAnimation() {
    if (_camera) _camera->PlayEndOfGameAnimation();
}

} // namespace odlet
