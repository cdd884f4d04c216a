// The press rules of the game screen.
#include "game/view/GameInputTracker.h"

#include <cmath>

namespace odlet {

namespace {

using engine::TouchPhaseEnum;
using engine::Vec3;

// Turns one frame of pointer state at a time into calls on the target: pan, zoom, tap, repan or
// camera reset. Step picks at most one press branch per frame, then passes on the wheel. A press
// starts as a possible tap; Drag or Pinch turns it into a pan or a zoom by setting one of two
// flags, and Release reads those flags to decide whether a tap is left to report. The two flags
// are never set together, and the shared reference point is what the next drag is measured from.
Vec3 At(engine::Vec2 p) { return {p.x, p.y, 0}; }

float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Moved(const engine::Touch& touch) { return touch.Phase == TouchPhaseEnum::Moved; }
bool Ended(const engine::Touch& touch) { return touch.Phase == TouchPhaseEnum::Ended; }

} // namespace

bool GameInputTracker::Step(const PointerFrame& frame, IGameInputTarget& target) {
    // The order matters: the frame of the press only records it, and with a mouse a frame still
    // marked as held counts as a drag before a release is looked for.
    if (frame.PrimaryDown) {
        BeginPress(frame);
    } else if (IsDrag(frame)) {
        Drag(frame, target);
    } else if (IsPinch(frame)) {
        Pinch(frame, target);
    } else if (IsRelease(frame)) {
        // ForgetPress or a lifted second finger clears the flag, so the release that follows makes
        // no tap.
        if (!_hasTouchPhaseBeginHappened) return false;
        if (!Release(frame, target)) return false;
    } else if (IsOneOfTwoLifted(frame)) {
        LiftOneOfTwo(frame);
    }
    // Reached with a wheel of 0 too, and also in frames that dragged or pinched.
    target.Zoom(frame.Wheel, _settings.CameraZoomSpeedMouse);
    return true;
}

bool GameInputTracker::IsDrag(const PointerFrame& frame) const {
    // Once there are touches the held button is ignored, so a resting finger is no drag.
    if (frame.Touches.empty()) return frame.PrimaryHeld;
    return frame.Touches.size() == 1 && Moved(frame.Touches[0]);
}

bool GameInputTracker::IsPinch(const PointerFrame& frame) const {
    return frame.Touches.size() == 2 && (Moved(frame.Touches[0]) || Moved(frame.Touches[1]));
}

bool GameInputTracker::IsRelease(const PointerFrame& frame) const {
    return frame.PrimaryUp || (frame.Touches.size() == 1 && Ended(frame.Touches[0]));
}

bool GameInputTracker::IsOneOfTwoLifted(const PointerFrame& frame) const {
    return frame.Touches.size() == 2 && (Ended(frame.Touches[0]) || Ended(frame.Touches[1]));
}

void GameInputTracker::BeginPress(const PointerFrame& frame) {
    if (frame.Touches.empty()) {
        _lastInputFirstPosition = frame.Mouse;
    } else {
        _lastInputFirstPosition = At(frame.Touches[0].Position);
        _lastInputFirstFingerId = frame.Touches[0].FingerId;
    }
    _hasTouchPhaseBeginHappened = true;
}

void GameInputTracker::Drag(const PointerFrame& frame, IGameInputTarget& target) {
    Vec3 position = frame.Mouse;
    if (!frame.Touches.empty()) {
        const engine::Touch& touch = frame.Touches[0];
        position = At(touch.Position);
        // Another finger now leads. Measuring from the old one would make the camera jump, so the
        // reference restarts here and this frame's movement is 0.
        if (touch.FingerId != _lastInputFirstFingerId) {
            _lastInputFirstPosition = position;
            _lastInputFirstFingerId = touch.FingerId;
        }
    }
    if (_wasCameraPanningLastFrame) {
        _isPanningOutOfBounds = target.Pan(position, _lastInputFirstPosition);
        _lastInputFirstPosition = position;
        return;
    }
    // Below the threshold the reference stays at the press point, so slow moves add up: with a
    // minimum of 1, two steps of 0.6 the same way give 1.2 and start the pan.
    if (Distance(_lastInputFirstPosition, position) > _settings.MinDistanceForPanning) {
        // The press becomes a pan; the camera follows from the next frame.
        _wasCameraPanningLastFrame = true;
        _wasCameraZoomingLastFrame = false;
        _lastInputFirstPosition = position;
    }
}

void GameInputTracker::Pinch(const PointerFrame& frame, IGameInputTarget& target) {
    const engine::Touch& a = frame.Touches[0];
    const engine::Touch& b = frame.Touches[1];
    // The fingers' distance one frame ago, from each position less its delta. Fingers at x 100 and
    // 200, the second having moved by 10, give 90 before and 100 now: a change of 10, positive
    // when they spread.
    float previous = std::hypot((a.Position.x - a.DeltaPosition.x) - (b.Position.x - b.DeltaPosition.x),
                                (a.Position.y - a.DeltaPosition.y) - (b.Position.y - b.DeltaPosition.y));
    float current = std::hypot(a.Position.x - b.Position.x, a.Position.y - b.Position.y);
    float change = current - previous;
    if (std::abs(change) > _settings.MinDistanceForZooming) {
        target.Zoom(change, _settings.CameraZoomSpeedTouch);
        _wasCameraPanningLastFrame = false;
        _wasCameraZoomingLastFrame = true;
    }
    // Kept up to date even when the change is too small to zoom, so a drag after the pinch starts
    // from here.
    _lastInputFirstPosition = At(a.Position);
}

bool GameInputTracker::Release(const PointerFrame& frame, IGameInputTarget& target) {
    Vec3 position = frame.Touches.empty() ? frame.Mouse : At(frame.Touches[0].Position);
    if (_wasCameraPanningLastFrame) {
        _wasCameraPanningLastFrame = false;
        if (_isPanningOutOfBounds) target.RepanInsideBounds();
    } else if (_wasCameraZoomingLastFrame) {
        _wasCameraZoomingLastFrame = false;
    } else {
        // Only a press that neither panned nor zoomed gets this far, so the end of a gesture
        // selects nothing.
        TapHitEnum hit = target.Tap(position);
        if (hit == TapHitEnum::Nothing && _settings.DoubleClickToResetCamera &&
            !TestDoubleTap(position, frame.Clock, target))
            return false;
    }
    // Set after pans, pinches and taps on shapes too, while the click time changes only in
    // TestDoubleTap. A release elsewhere in between therefore breaks up a double tap.
    _lastUpPosition = position;
    _hasTouchPhaseBeginHappened = false;
    return true;
}

bool GameInputTracker::TestDoubleTap(Vec3 releasePosition, float clock, IGameInputTarget& target) {
    const float window = _settings.MaxDurationBetweenClicksForDoubleClick;
    // With the defaults, taps 3 pixels and 0.2 seconds apart are a double tap; 0.4 seconds apart,
    // the second counts as a new first tap. The last condition is there because the click time
    // starts at 0: a lone tap at 0.2 seconds would otherwise seem to follow an earlier one.
    bool isDouble = Distance(releasePosition, _lastUpPosition) < _settings.MaxDistanceBetweenClicksForDoubleClick &&
                    clock - _lastClickTime < window && clock > window;
    if (isDouble) {
        // The reset leaves the last release and click time as they were, so
        // a third tap soon after resets again.
        target.ResetCamera();
        return false;
    }
    _lastClickTime = clock;
    return true;
}

void GameInputTracker::LiftOneOfTwo(const PointerFrame& frame) {
    if (_wasCameraZoomingLastFrame) {
        _wasCameraPanningLastFrame = false;
        _wasCameraZoomingLastFrame = false;
        // The finger still down becomes the reference, so a pan with it starts where it is.
        const engine::Touch& remaining = Ended(frame.Touches[0]) ? frame.Touches[1] : frame.Touches[0];
        _lastInputFirstPosition = At(remaining.Position);
        _lastInputFirstFingerId = remaining.FingerId;
    }
    _hasTouchPhaseBeginHappened = false;
}

} // namespace odlet
