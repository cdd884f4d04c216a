// What a routine can wait for. Each is a small awaitable value, so a wait can
// be made once and awaited again (`WaitSeconds tick(1); ... co_await tick;`).
// A wait that has not ended when it is reached is checked in the App's
// routine phase, never in the frame it began; the end-of-frame wait runs after
// rendering, and a routine waiting for another resumes the moment it ends.
#pragma once

#include "engine/routine/Routine.h"

#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// Scaled seconds on the engine time scale (never the tween time scale),
// counted from the moment the routine reaches the wait.
struct WaitSeconds {
    float Seconds = 0.0f;
    explicit WaitSeconds(float seconds) : Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Real seconds: runs on while the time scale is 0.
struct WaitRealSeconds {
    float Seconds = 0.0f;
    explicit WaitRealSeconds(float seconds) : Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Until scaled time since start-up reaches an absolute value. Ticks computed
// as start + n * period never drift, and a tick already due does not wait, so
// a late frame catches up instead of pushing every later tick back.
struct WaitUntilTime {
    double At = 0.0;
    explicit WaitUntilTime(double absoluteScaledTime) : At(absoluteScaledTime) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// The routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// The end of this frame, after layout and rendering. Reached during the
// end-of-frame phase itself, it waits for the next frame's end.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Until a predicate holds; checked when reached, then once per routine phase.
struct WaitUntil {
    std::function<bool()> Predicate;
    explicit WaitUntil(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}
    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Until a tween completes or is killed. An empty or finished tween does not wait.
struct WaitTween {
    TweenPtr Target;
    explicit WaitTween(TweenPtr tween) : Target(std::move(tween)) {}
    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Until a scene operation is done.
struct WaitAsync {
    std::shared_ptr<AsyncOperation> Operation;
    explicit WaitAsync(std::shared_ptr<AsyncOperation> operation) : Operation(std::move(operation)) {}
    explicit WaitAsync(AsyncOperation& operation);
    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Until another started routine ends. An empty or finished handle does not
// wait; a routine waiting for one that gets stopped is never resumed.
struct WaitRoutine {
    RoutineHandle Target;
    explicit WaitRoutine(RoutineHandle handle) : Target(std::move(handle)) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// `co_await handle` is WaitRoutine(handle).
inline WaitRoutine operator co_await(const RoutineHandle& handle) { return WaitRoutine(handle); }

} // namespace engine
