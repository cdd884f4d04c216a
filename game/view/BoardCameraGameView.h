// The board camera as the game rules see it: IGameView on the game object,
// forwarding to the camera's GameViewController.
#pragma once

#include "engine/scene/Component.h"
#include "game/IGameView.h"

namespace odlet {

// Lets the rules drive the board camera through IGameView, without knowing its class. The camera
// is given once, at construction, and the overrides hand their calls on to it; the forward
// declaration is enough here because only a pointer is held.
class GameViewController;

class BoardCameraGameView : public engine::Component, public IGameView {
public:
    explicit BoardCameraGameView(GameViewController* camera) : _camera(camera) {}

    engine::Routine DoWaitInitGame(engine::Vec2 patchworkSize) override;
    void AdjustCameraForPanels(float timerPanelHeight, float bottomPanelHeight, float adBannerHeight) override;
    void ZoomCamera(float offset, float speed) override;
    bool PanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition) override;
    void RepanCameraInsideBounds() override;
    void ResetCamera() override;
    void MoveCameraToInitialPosition(float duration) override;
    void DoSkipAnimation() override;
    void ShowTimeFreezeEffect() override;
    void HideAnyTimeFreezeEffect() override;
    void EndTimeFreeze() override;
    void SwitchToOdletRush() override;
    void OdletRushTimerHasReachedEnd() override;
    void PlayEndOfGameAnimation() override;

private:
    // Not owned: nothing here deletes it. It may be null, but otherwise must stay alive as long as
    // calls can arrive.
    GameViewController* _camera;
};

} // namespace odlet
