// The awaitables: each records its wait on the routine's state and parks it
// with the scheduler.
#include "engine/routine/Waits.h"

#include "engine/app/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineState.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// Dereferences the promise's State unchecked, so it must be set before the routine reaches its
// first wait.
RoutineState& StateOf(Routine::Handle routine) { return *routine.promise().State; }
} // namespace

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    // The deadline is worked out at suspension, not when the wait is made, so one value can be
    // awaited again: with Seconds 1.5, reaching it at time 12.0 gives Until 13.5, and reaching it
    // again at 14.0 gives 15.5.
    state.Until = Time::TimeSinceStart() + Seconds;
    RoutineScheduler::Suspend(state, WaitKindEnum::ScaledTime);
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.Until = Time::RealtimeSinceStartup() + Seconds;
    RoutineScheduler::Suspend(state, WaitKindEnum::RealTime);
}

// With At 10.0 and the clock at 10.3 this is true, so the routine carries on without being parked
// and can run through several overdue ticks in one go.
bool WaitUntilTime::await_ready() const noexcept { return Time::TimeSinceStart() >= At; }

void WaitUntilTime::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.Until = At;
    RoutineScheduler::Suspend(state, WaitKindEnum::ScaledTime);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::Suspend(StateOf(routine), WaitKindEnum::NextFrame);
}

void WaitEndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::Suspend(StateOf(routine), WaitKindEnum::EndOfFrame);
}

// An empty predicate counts as already satisfied; calling an empty std::function would throw.
bool WaitUntil::await_ready() const { return !Predicate || Predicate(); }

void WaitUntil::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    // Copied rather than moved, so this awaitable keeps its predicate for another co_await.
    state.Predicate = Predicate;
    RoutineScheduler::Suspend(state, WaitKindEnum::Predicate);
}

bool WaitTween::await_ready() const { return !Target || !Target->IsActive(); }

void WaitTween::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    // The state shares ownership, so the tween object outlives the caller's own pointer while the
    // routine is parked.
    state.WaitedTween = Target;
    RoutineScheduler::Suspend(state, WaitKindEnum::Tween);
}

// The operation must already be owned by a shared_ptr, or shared_from_this throws
// std::bad_weak_ptr.
WaitAsync::WaitAsync(AsyncOperation& operation) : Operation(operation.shared_from_this()) {}

bool WaitAsync::await_ready() const { return !Operation || Operation->IsDone(); }

void WaitAsync::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.WaitedAsync = Operation;
    RoutineScheduler::Suspend(state, WaitKindEnum::Async);
}

bool WaitRoutine::await_ready() const noexcept {
    const auto& target = Target.State();
    // Only Finished is tested here, not Stopped.
    return !target || target->Finished;
}

void WaitRoutine::await_suspend(Routine::Handle routine) const {
    // State() is not null here: await_ready lets an empty handle continue without suspending.
    RoutineScheduler::SuspendOnRoutine(StateOf(routine), *Target.State());
}

} // namespace engine
