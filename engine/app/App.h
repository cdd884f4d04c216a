// The main loop: one App per process (or per test) steps every engine
// service in a fixed order each frame (see App.cpp). In headless mode it has
// no window, GL or audio and advances the clocks by a fixed step, so a run is
// the same every time for the same seeds.
#pragma once

#include "engine/app/IAppPlatform.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The phases that other engine modules hook into.
enum class AppPhaseEnum {
    Animate, // animators and particles, after routines
    Layout,  // UI layout, just before rendering
};

struct AppConfig {
    // Headless: fixed frame time, no sleeping, the null platform unless one is given.
    bool Headless = false;
    double FixedDeltaTime = 1.0 / 60.0;
    // Frames per second to pace to by sleeping; 0 leaves pacing to the
    // platform (vsync on desktop).
    int TargetFrameRate = 0;
};

class App {
public:
    // The platform may be null: the null platform is used then.
    explicit App(AppConfig config, std::unique_ptr<IAppPlatform> platform = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The App that is running, if any.
    static App* Current();

    // Run frames until a quit, then shut down. Returns once everything is torn down.
    void Run();
    // One frame. False once the app has shut down.
    bool Step();
    // Headless helpers: a number of frames, or until a condition holds
    // (checked after each frame; true when it did within maxFrames).
    void RunFrames(int count);
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // Ask to quit at the end of this frame: every live component gets its
    // quit callback, then every scene is torn down (disable, then destroy).
    void Quit() { _quitRequested = true; }
    bool IsRunning() const { return !_hasShutDown; }

    // Without a target frame rate, the shortest wait of an undrawn frame.
    static constexpr double IdleFrameSeconds = 1.0 / 60.0;

    // When every tween that plays loops for ever (a button's endless pulse)
    // and nothing else is due, the tweens are stepped this many times a
    // second instead of every frame, so a screen that only pulses is drawn
    // at this rate. A window only: headless runs step every frame.
    static constexpr int DefaultEndlessTweenFrameRate = 30;
    void SetEndlessTweenFrameRate(int framesPerSecond);

    int TargetFrameRate() const { return _config.TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    bool IsHeadless() const { return _config.Headless; }

    // Hooks run in their phase, in the order added. Returns an id for removal.
    int AddHook(AppPhaseEnum phase, std::function<void()> hook);
    void RemoveHook(int id);

    // Push an application event as if the platform had reported it this frame
    // (headless tests script focus and pause this way).
    void InjectEvent(AppEvent event) { _injected.push_back(event); }

private:
    struct Hook {
        int Id;
        AppPhaseEnum Phase;
        std::function<void()> Run;
    };
    using Clock = std::chrono::steady_clock;

    void AdvanceClocks();
    void HandlePlatformEvents();
    void RunHooks(AppPhaseEnum phase);
    // Steps the tweens, or holds their time back while only endless ones play.
    void UpdateTweens();
    bool OnlyEndlessTweensPlay() const;
    double EndlessTweenStep() const { return 1.0 / _endlessTweenFrameRate; }
    int _endlessTweenFrameRate = DefaultEndlessTweenFrameRate;
    float _heldTweenSeconds = 0.0f;         // game time the held tweens have not had yet
    float _heldUnscaledTweenSeconds = 0.0f; // and real time
    void PaceFrame();
    // Real seconds until the next frame has something to do; 0 for the next frame.
    double SecondsToNextDue() const;
    static constexpr double IdleWakeSlack = 0.02;
    double _idleAllowance = 0.0; // the idle wait the last frame chose
    void Shutdown(bool deliverQuit);

    AppConfig _config;
    std::unique_ptr<IAppPlatform> _platform;
    std::vector<Hook> _hooks;
    int _nextHookId = 0;
    std::vector<AppEvent> _events;
    std::vector<AppEvent> _injected;
    bool _quitRequested = false;
    bool _hasShutDown = false;
    bool _firstFrame = true;
    Clock::time_point _lastFrameStart;
};

} // namespace engine
