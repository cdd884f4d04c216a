// The board camera of a bot game: nothing to frame or show, so every call
// does nothing and the start zoom ends at once.
#pragma once

#include "engine/scene/Component.h"
#include "game/IGameView.h"

namespace odlet::bot {

class BotGameView : public engine::Component, public IGameView {
public:
    engine::Routine DoWaitInitGame(engine::Vec2 patchworkSize) override;
    void AdjustCameraForPanels(float, float, float) override {}
    void ZoomCamera(float, float) override {}
    bool PanCamera(engine::Vec3, engine::Vec3) override { return false; }
    void RepanCameraInsideBounds() override {}
    void ResetCamera() override {}
    void MoveCameraToInitialPosition(float) override {}
    void DoSkipAnimation() override {}
    void ShowTimeFreezeEffect() override {}
    void HideAnyTimeFreezeEffect() override {}
    void EndTimeFreeze() override {}
    void SwitchToOdletRush() override {}
    void OdletRushTimerHasReachedEnd() override {}
    void PlayEndOfGameAnimation() override {}
};

} // namespace odlet::bot
