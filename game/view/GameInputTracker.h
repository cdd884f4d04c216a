// The game screen's reading of presses, kept apart from the window so its
// rules can be checked headless: a press that begins, drags into a pan past
// a threshold, pinches with two fingers, and ends either as a pan or pinch
// end or as a tap; a tap on empty board tested for a double tap that resets
// the camera; and the wheel zoom. It reads one frame of pointer state at a
// time and asks its target to act.
#pragma once

#include "engine/base/Vector.h"
#include "engine/input/Input.h"

#include <vector>

namespace odlet {

// One frame of the pointer as the screen reads it, in screen pixels.
struct PointerFrame {
    bool PrimaryDown = false; // the primary button (or a touch) went down this frame
    bool PrimaryHeld = false;
    bool PrimaryUp = false;
    engine::Vec3 Mouse;
    std::vector<engine::Touch> Touches;
    float Wheel = 0;
    // The frame clock: game seconds since start, scaled.
    float Clock = 0;
};

// What a tap's ray met.
enum class TapHitEnum { Shape, OtherObject, Nothing };

// What the tracker asks of the screen.
class IGameInputTarget {
public:
    virtual ~IGameInputTarget() = default;
    // A tap at that screen point: the screen casts the ray and selects.
    virtual TapHitEnum Tap(engine::Vec3 position) = 0;
    // True when the camera now lies out of its bounds.
    virtual bool Pan(engine::Vec3 newPosition, engine::Vec3 lastPosition) = 0;
    virtual void Zoom(float offset, float speed) = 0;
    virtual void RepanInsideBounds() = 0;
    virtual void ResetCamera() = 0;
};

struct GameInputSettings {
    float MinDistanceForPanning = 1;
    float MinDistanceForZooming = 1;
    float MaxDurationBetweenClicksForDoubleClick = 0.35f;
    float MaxDistanceBetweenClicksForDoubleClick = 5;
    bool DoubleClickToResetCamera = true;
    float CameraZoomSpeedTouch = 0.05f;
    float CameraZoomSpeedMouse = 8;
};

class GameInputTracker {
public:
    explicit GameInputTracker(GameInputSettings settings = {}) : _settings(settings) {}

    // One listening frame. False when the step ended early (a release with
    // no press begun, or a double tap): the wheel and the back key are then
    // not read in this frame.
    bool Step(const PointerFrame& frame, IGameInputTarget& target);
    // Listening turned back on: a press begun before is no longer a tap.
    void ForgetPress() { _hasTouchPhaseBeginHappened = false; }

    bool HasPressBegun() const { return _hasTouchPhaseBeginHappened; }
    bool IsPanning() const { return _wasCameraPanningLastFrame; }
    bool IsZooming() const { return _wasCameraZoomingLastFrame; }
    engine::Vec3 ReferencePoint() const { return _lastInputFirstPosition; }
    float LastClickTime() const { return _lastClickTime; }

private:
    bool IsDrag(const PointerFrame& frame) const;
    bool IsPinch(const PointerFrame& frame) const;
    bool IsRelease(const PointerFrame& frame) const;
    bool IsOneOfTwoLifted(const PointerFrame& frame) const;
    void BeginPress(const PointerFrame& frame);
    void Drag(const PointerFrame& frame, IGameInputTarget& target);
    void Pinch(const PointerFrame& frame, IGameInputTarget& target);
    // False when a double tap ended the step.
    bool Release(const PointerFrame& frame, IGameInputTarget& target);
    void LiftOneOfTwo(const PointerFrame& frame);
    // False when it was a double tap.
    bool TestDoubleTap(engine::Vec3 releasePosition, float clock, IGameInputTarget& target);

    GameInputSettings _settings;
    engine::Vec3 _lastInputFirstPosition;
    int _lastInputFirstFingerId = 0;
    bool _hasTouchPhaseBeginHappened = false;
    engine::Vec3 _lastUpPosition;
    bool _wasCameraPanningLastFrame = false;
    bool _wasCameraZoomingLastFrame = false;
    float _lastClickTime = 0;
    bool _isPanningOutOfBounds = false;
};

} // namespace odlet
