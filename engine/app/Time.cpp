// The game's clocks, advanced by the App at the start of each frame.
#include "engine/app/Time.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <string>

namespace engine {

// Keeps the game's clocks in static members that BeginFrame moves on once per call and the getters
// just read. Game time is clamped, then scaled; real time is only kept from running backwards. The
// members have no lock, and a new time scale first shows in the deltas of the next BeginFrame.
float Time::_timeScale = 1.0f;
float Time::_deltaTime = 0.0f;
float Time::_unscaledDeltaTime = 0.0f;
double Time::_timeSinceStart = 0.0;
double Time::_realtimeSinceStartup = 0.0;
uint64_t Time::_frameCount = 0;

float Time::DeltaTime() { return _deltaTime; }
float Time::UnscaledDeltaTime() { return _unscaledDeltaTime; }
float Time::TimeScale() { return _timeScale; }
double Time::TimeSinceStart() { return _timeSinceStart; }
double Time::RealtimeSinceStartup() { return _realtimeSinceStartup; }
uint64_t Time::FrameCount() { return _frameCount; }

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN, which fails this comparison, is refused along with
    // negative values.
    if (!(scale >= 0.0f)) {
        Log::Warning("(Time) Refused time scale " + std::to_string(scale) + ", kept " + std::to_string(_timeScale));
        return;
    }
    _timeScale = scale;
}

double Time::TimeSinceLevelLoad() {
    const Scene* active = SceneManager::GetActiveScene();
    return active ? _timeSinceStart - active->LoadTime() : 0.0;
}

void Time::BeginFrame(double rawDelta, double realDelta) { BeginFrame(rawDelta, realDelta, MaxDeltaTime); }

void Time::BeginFrame(double rawDelta, double realDelta, double maxDelta) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With both deltas 0.5, a bound of 0.1 and scale 2, DeltaTime becomes 0.2 and
    // UnscaledDeltaTime 0.5.
    const double clamped = std::clamp(rawDelta, 0.0, std::max(maxDelta, 0.0));
    _deltaTime = static_cast<float>(clamped * _timeScale);
    _unscaledDeltaTime = static_cast<float>(std::max(realDelta, 0.0));
    // Summed in double from the product itself, not from the float _deltaTime, whose rounding
    // would build up.
    _timeSinceStart += clamped * _timeScale;
    _realtimeSinceStartup += std::max(realDelta, 0.0);
    ++_frameCount;
}

void Time::Reset() {
    _timeScale = 1.0f;
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _timeSinceStart = 0.0;
    _realtimeSinceStartup = 0.0;
    _frameCount = 0;
}

namespace {

[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::Time", [] { Time::Reset(); });

} // namespace

} // namespace engine
