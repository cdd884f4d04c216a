// Routines: C++20 coroutines that the game writes as `Routine DoSomething()`
// and that wait across frames with `co_await`. A Routine object only holds a
// routine that has not started yet; Component::StartRoutine hands it to the
// scheduler, runs it at once up to its first wait, and returns a RoutineHandle.
#pragma once

#include <coroutine>
#include <memory>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // The coroutine machinery. Every frame of a routine (the started one and
    // the ones it awaits directly) points at the shared state of the routine.
    struct promise_type {
        RoutineState* State = nullptr;
        bool Faulted = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Routines start suspended so that the scheduler knows their host
        // before the first line runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys finished frames itself.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a Routine inside another runs it as a nested step of the same
    // routine: stopping the outer one stops it too, and the outer one goes on
    // as soon as it ends.
    struct NestedAwaiter {
        Handle Child;
        bool await_ready() const noexcept { return !Child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    NestedAwaiter operator co_await() && { return {Release()}; }
    // Give up ownership of the unstarted frame (the scheduler takes it).
    Handle Release();

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// A reference to a started routine. Copies refer to the same routine; an empty
// handle refers to none. Awaiting a handle waits for that routine to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const;
    bool IsFinished() const;
    bool IsStopped() const;
    bool IsEmpty() const { return !_state; }
    void Reset() { _state.reset(); }

    const std::shared_ptr<RoutineState>& State() const { return _state; }
    bool operator==(const RoutineHandle& other) const { return _state == other._state; }

private:
    std::shared_ptr<RoutineState> _state;
};

} // namespace engine
