// The frame loop. Each frame runs these phases, in this order:
//
//   1. clocks             Time advances (fixed step when headless)
//   2. platform events    input edges; focus and pause reach components; quit noted
//   3. dispatcher         work posted from other threads runs, FIFO
//   4. scene operations   queued loads and unloads, FIFO (a held-back load blocks)
//   5. first frame        Start of components enabled since the last phase
//   6. per frame          Update of every active, enabled, started component
//   7. tweens             TweenManager::Update(scaled, unscaled); while only
//                         endless tweens play, at their lower rate
//   8. routines           time, frame, predicate, tween and load waits resume
//   9. animate hooks      animators and particles
//  10. layout hooks       UI layout, so end-of-frame waits see final sizes
//  11. render             the platform draws the frame
//  12. end of frame       WaitEndOfFrame routines resume
//  13. destroys           deferred and timed destroys, scene unloads
//  14. present            the platform shows the frame
//  15. pacing             a drawn frame keeps the target rate; an undrawn one
//                         waits for an event up to the next due moment
//
// A quit asked for during a frame is handled after present: quit callbacks
// to every live component first, then every scene is torn down.
#include "engine/app/App.h"

#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {
App* gCurrent = nullptr;
} // namespace

App::App(AppConfig config, std::unique_ptr<IAppPlatform> platform) : _config(config), _platform(std::move(platform)) {
    if (!_platform) _platform = std::make_unique<NullAppPlatform>();
    if (gCurrent) Log::Warning("(App) A second App replaces the running one");
    gCurrent = this;
    MainThreadDispatcher::BindToCurrentThread();
    Time::Reset();
}

App::~App() {
    if (!_hasShutDown) Shutdown(false);
    if (gCurrent == this) gCurrent = nullptr;
}

App* App::Current() { return gCurrent; }

bool App::Step() {
    if (_hasShutDown) return false;
    AdvanceClocks();
    HandlePlatformEvents();
    MainThreadDispatcher::Drain();
    SceneManager::ProcessSceneOperations();
    SceneManager::RunFirstFrameCallbacks();
    SceneManager::RunUpdates();
    UpdateTweens();
    RoutineScheduler::ResumeWaiting();
    RunHooks(AppPhaseEnum::Animate);
    RunHooks(AppPhaseEnum::Layout);
    _platform->Render();
    RoutineScheduler::ResumeEndOfFrame();
    SceneManager::ProcessDestroys();
    _platform->Present();
    if (_quitRequested) {
        Shutdown(true);
        return false;
    }
    PaceFrame();
    return true;
}

void App::Run() {
    while (Step()) {}
}

void App::RunFrames(int count) {
    for (int i = 0; i < count && Step(); ++i) {}
}

bool App::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    if (predicate()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        if (!Step()) return predicate();
        if (predicate()) return true;
    }
    return false;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    _config.TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
}

int App::AddHook(AppPhaseEnum phase, std::function<void()> hook) {
    const int id = ++_nextHookId;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void App::RemoveHook(int id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.Id == id; });
}

void App::AdvanceClocks() {
    if (_config.Headless) {
        Time::BeginFrame(_config.FixedDeltaTime, _config.FixedDeltaTime);
        return;
    }
    const Clock::time_point now = Clock::now();
    const double delta = _firstFrame ? 0.0 : std::chrono::duration<double>(now - _lastFrameStart).count();
    _firstFrame = false;
    _lastFrameStart = now;
    // A frame after an idle wait may be longer than MaxDeltaTime by what it
    // chose to wait (and a little for the wake-up); a hitch is still clamped.
    const double maxDelta = std::max(double(Time::MaxDeltaTime), _idleAllowance + IdleWakeSlack);
    _idleAllowance = 0.0;
    Time::BeginFrame(delta, delta, maxDelta);
}

void App::HandlePlatformEvents() {
    _events.clear();
    _platform->PollEvents(_events);
    _events.insert(_events.end(), _injected.begin(), _injected.end());
    _injected.clear();
    for (const AppEvent& event : _events) {
        if (event.Kind == AppEventKindEnum::Focus)
            SceneManager::BroadcastFocus(event.Value);
        else
            SceneManager::BroadcastPause(event.Value);
    }
    if (_platform->IsQuitRequested()) _quitRequested = true;
}

void App::RunHooks(AppPhaseEnum phase) {
    // A copy, so a hook may add or remove hooks.
    const std::vector<Hook> hooks = _hooks;
    for (const Hook& hook : hooks)
        if (hook.Phase == phase && hook.Run) hook.Run();
}

void App::SetEndlessTweenFrameRate(int framesPerSecond) { _endlessTweenFrameRate = std::max(1, framesPerSecond); }

bool App::OnlyEndlessTweensPlay() const {
    const int playing = TweenManager::NbPlayingTweens();
    return playing > 0 && TweenManager::NbPlayingEndlessTweens() == playing;
}

void App::UpdateTweens() {
    _heldTweenSeconds += Time::DeltaTime();
    _heldUnscaledTweenSeconds += Time::UnscaledDeltaTime();
    // An endless pulse alone is not worth a picture every frame: its time is
    // kept and given at the lower rate, so it stays in step with the clock.
    if (!_config.Headless && OnlyEndlessTweensPlay() && _heldUnscaledTweenSeconds < EndlessTweenStep()) return;
    TweenManager::Update(_heldTweenSeconds, _heldUnscaledTweenSeconds);
    _heldTweenSeconds = _heldUnscaledTweenSeconds = 0.0f;
}

double App::SecondsToNextDue() const {
    if (MainThreadDispatcher::Pending() > 0) return 0.0;
    double next = std::min(RoutineScheduler::SecondsToNextDue(), SceneManager::SecondsToNextWork());
    const int playing = TweenManager::NbPlayingTweens();
    if (playing == 0) return next;
    if (TweenManager::NbPlayingEndlessTweens() < playing) return 0.0;
    return std::min(next, std::max(0.0, EndlessTweenStep() - _heldUnscaledTweenSeconds));
}

void App::PaceFrame() {
    if (_config.Headless) return;
    if (!_platform->DrewLastFrame()) {
        // A still screen: sleep until an event, or until a timer, a tween or
        // a routine is due, instead of ticking. A frame still runs at least
        // every MaxDeltaTime, so the game's clock never falls behind real time
        // and what polls in its Update is still seen.
        const double idleFrame = _config.TargetFrameRate > 0 ? 1.0 / _config.TargetFrameRate : IdleFrameSeconds;
        const double wait = std::clamp(SecondsToNextDue(), idleFrame, std::max(idleFrame, _platform->MaxIdleWait()));
        // The next frame's clock keeps the whole wait: it is not a hitch.
        _idleAllowance = wait;
        const double elapsed = std::chrono::duration<double>(Clock::now() - _lastFrameStart).count();
        if (wait > elapsed) _platform->WaitForEvents(wait - elapsed);
        return;
    }
    if (_config.TargetFrameRate <= 0) return;
    // Sleep rather than spin: a phone on battery should idle between frames.
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _config.TargetFrameRate));
    std::this_thread::sleep_until(_lastFrameStart + frame);
}

void App::Shutdown(bool deliverQuit) {
    if (deliverQuit) SceneManager::BroadcastQuit();
    SceneManager::UnloadAll();
    RoutineScheduler::Reset();
    _hasShutDown = true;
}

} // namespace engine
