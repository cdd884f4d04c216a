// The game's clocks: frame delta, the engine time scale, scaled and real time
// since start-up, the frame count and the time since the active scene loaded.
// The App advances them once at the start of every frame; everything else reads.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // A stalled frame (a debugger break, a slow load, the app coming back from
    // the background) must not drain a gauge in one go, so the raw delta of a
    // frame is clamped to this before the time scale applies.
    static constexpr float MaxDeltaTime = 0.1f;

    // Scaled seconds of this frame: the clamped raw delta times TimeScale.
    static float DeltaTime();
    // Real seconds of this frame, neither clamped nor scaled.
    static float UnscaledDeltaTime();

    // The engine time scale (default 1). Negative values are refused; 0 pauses
    // scaled time while real time runs on. Tweens have their own scale.
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Scaled seconds since start-up, summed frame by frame.
    static double TimeSinceStart();
    // Real seconds since start-up; runs on while paused or in the background.
    static double RealtimeSinceStartup();
    // Scaled seconds since the active scene finished loading (0 without one).
    static double TimeSinceLevelLoad();
    // The number of the current frame: 1 during the first frame, 0 before it.
    static uint64_t FrameCount();

    // Called by the App at the start of each frame with the raw and real deltas.
    static void BeginFrame(double rawDelta, double realDelta);
    // The same with another bound than MaxDeltaTime for the raw delta (a frame
    // after a deliberate idle wait keeps the time it waited).
    static void BeginFrame(double rawDelta, double realDelta, double maxDelta);
    // Back to the start-up state (a new App, or a test).
    static void Reset();

private:
    static float _timeScale;
    static float _deltaTime;
    static float _unscaledDeltaTime;
    static double _timeSinceStart;
    static double _realtimeSinceStartup;
    static uint64_t _frameCount;
};

} // namespace engine
