// The board camera and its background as the game rules see them: the
// framing of a new board, the refit for the game panels, the gesture
// forwards of the game screen, and the looks of the game's events. The
// camera component of the game scene implements it; headless games and
// tests stand in with their own.
#pragma once

#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"

namespace odlet {

class IGameView {
public:
    virtual ~IGameView() = default;

    // Centre, bounds, fit and start zoom for a board of that size (board
    // units); ends when the start zoom has played.
    virtual engine::Routine DoWaitInitGame(engine::Vec2 patchworkSize) = 0;
    // Refit for the bottom panel and a banner (canvas reference pixels).
    virtual void AdjustCameraForPanels(float timerPanelHeight, float bottomPanelHeight, float adBannerHeight) = 0;

    // Gestures of the game screen.
    virtual void ZoomCamera(float offset, float speed) = 0;
    // True when the camera's target now lies out of bounds.
    virtual bool PanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition) = 0;
    virtual void RepanCameraInsideBounds() = 0;
    virtual void ResetCamera() = 0;
    virtual void MoveCameraToInitialPosition(float duration) = 0;

    // Looks of the game's events.
    virtual void DoSkipAnimation() = 0;
    virtual void ShowTimeFreezeEffect() = 0;
    virtual void HideAnyTimeFreezeEffect() = 0;
    // The background's end of a time freeze, at the rush start.
    virtual void EndTimeFreeze() = 0;
    virtual void SwitchToOdletRush() = 0;
    virtual void OdletRushTimerHasReachedEnd() = 0;
    virtual void PlayEndOfGameAnimation() = 0;
};

} // namespace odlet
