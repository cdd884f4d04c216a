// The coroutine return type, its nested-await step and the handle's queries.
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineState.h"

#include <exception>
#include <string>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Game code does not use exceptions; one escaping a routine is a bug, so
    // it is logged and the routine ends as if stopped instead of taking the
    // frame loop down.
    Faulted = true;
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    Log::Write(LogKind::Exception, "(Routine) A routine threw and was stopped: " + what);
}

void Routine::NestedAwaiter::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().State;
    Child.promise().State = state;
    state->Frames.push_back(Child);
}

Routine::Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine::Handle Routine::Release() {
    Handle handle = _handle;
    _handle = nullptr;
    return handle;
}

bool RoutineHandle::IsRunning() const { return _state && !_state->Finished && !_state->Stopped; }
bool RoutineHandle::IsFinished() const { return _state && _state->Finished; }
bool RoutineHandle::IsStopped() const { return _state && _state->Stopped; }

} // namespace engine
