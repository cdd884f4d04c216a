// The routine scheduler: synchronous first step, polled waits, end-of-frame
// waits, nested frames, and stop semantics that are safe from inside a routine.
#include "engine/routine/RoutineScheduler.h"

#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// A fixed step that does not divide a wait exactly (1/60 s against 1 s) sums
// to a hair under the target; without this slack the wait would slip a frame.
constexpr double kTimeSlack = 1e-6;
} // namespace

std::vector<std::shared_ptr<RoutineState>> RoutineScheduler::_polled;
std::vector<std::shared_ptr<RoutineState>> RoutineScheduler::_endOfFrame;
std::vector<std::shared_ptr<RoutineState>> RoutineScheduler::_scratch;

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    if (!host || !host->CanHostRoutines()) {
        const std::string name = host ? host->GetGameObject()->Name() : std::string("no host");
        Log::Write(LogKind::Warning, "(RoutineScheduler) Routine not started: its host is inactive or destroyed", name);
        frame.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->Host = host;
    state->Frames.push_back(frame);
    frame.promise().State = state.get();
    host->_routines.push_back(state);
    Run(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->Finished || state->Stopped) return;
    state->Stopped = true;
    state->Waiters.clear();
    DetachFromHost(*state);
    // A routine on the call stack is torn down by Run once it suspends.
    if (!state->Running) DestroyFrames(*state);
}

void RoutineScheduler::Run(const std::shared_ptr<RoutineState>& state) {
    state->Running = true;
    state->Wait = WaitKindEnum::None;
    bool finished = false;
    while (!state->Stopped) {
        Routine::Handle top = state->Frames.back();
        top.resume();
        if (state->Stopped) break;
        if (top.done()) {
            const bool faulted = top.promise().Faulted;
            top.destroy();
            state->Frames.pop_back();
            if (faulted) {
                state->Running = false;
                Stop(state);
                return;
            }
            if (state->Frames.empty()) {
                finished = true;
                break;
            }
            continue; // the awaiting parent goes on at once
        }
        if (state->Frames.back() != top) continue; // a nested routine was pushed: run its first step
        break;                                     // suspended on a wait
    }
    state->Running = false;
    if (state->Stopped) {
        DestroyFrames(*state);
    } else if (finished) {
        Complete(state);
    }
}

void RoutineScheduler::Complete(const std::shared_ptr<RoutineState>& state) {
    state->Finished = true;
    DetachFromHost(*state);
    // Wake the routines that awaited this one, in the order they started waiting.
    std::vector<std::weak_ptr<RoutineState>> waiters;
    waiters.swap(state->Waiters);
    for (auto& weak : waiters) {
        std::shared_ptr<RoutineState> waiter = weak.lock();
        if (!waiter || waiter->Stopped || waiter->Finished) continue;
        if (waiter->Wait != WaitKindEnum::Routine || waiter->WaitedRoutine != state.get()) continue;
        waiter->WaitedRoutine = nullptr;
        Run(waiter);
    }
}

void RoutineScheduler::DestroyFrames(RoutineState& state) {
    // Top first: a nested frame is referenced by the one below it.
    std::vector<Routine::Handle> frames;
    frames.swap(state.Frames);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) it->destroy();
    state.Predicate = nullptr;
    state.WaitedTween.reset();
    state.WaitedAsync.reset();
}

void RoutineScheduler::DetachFromHost(RoutineState& state) {
    if (!state.Host) return;
    auto& list = state.Host->_routines;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; });
    if (it != list.end()) {
        // Order does not matter on the host's list, so swap-remove keeps this O(1).
        std::iter_swap(it, list.end() - 1);
        list.pop_back();
    }
    state.Host = nullptr;
}

bool RoutineScheduler::IsDue(const RoutineState& state) {
    // Nothing polled ends in the frame it started waiting in.
    if (Time::FrameCount() <= state.WaitFrame) return false;
    switch (state.Wait) {
    case WaitKindEnum::ScaledTime: return Time::TimeSinceStart() + kTimeSlack >= state.Until;
    case WaitKindEnum::RealTime: return Time::RealtimeSinceStartup() + kTimeSlack >= state.Until;
    case WaitKindEnum::NextFrame: return true;
    case WaitKindEnum::Predicate: return !state.Predicate || state.Predicate();
    case WaitKindEnum::Tween: return !state.WaitedTween || !state.WaitedTween->IsActive();
    case WaitKindEnum::Async: return !state.WaitedAsync || state.WaitedAsync->IsDone();
    default: return false;
    }
}

double RoutineScheduler::SecondsToNextDue() {
    if (!_endOfFrame.empty()) return 0.0;
    double next = std::numeric_limits<double>::infinity();
    const double scale = Time::TimeScale();
    for (const auto& state : _polled) {
        if (state->Stopped || state->Finished) continue;
        switch (state->Wait) {
        case WaitKindEnum::ScaledTime:
            if (scale > 0) next = std::min(next, std::max(0.0, (state->Until - Time::TimeSinceStart()) / scale));
            break;
        case WaitKindEnum::RealTime:
            next = std::min(next, std::max(0.0, state->Until - Time::RealtimeSinceStartup()));
            break;
        case WaitKindEnum::NextFrame:
        case WaitKindEnum::Tween:
        case WaitKindEnum::Async: return 0.0;
        default: break;
        }
    }
    return next;
}

void RoutineScheduler::Suspend(RoutineState& state, WaitKindEnum kind) {
    state.Wait = kind;
    state.WaitFrame = Time::FrameCount();
    auto& list = kind == WaitKindEnum::EndOfFrame ? _endOfFrame : _polled;
    list.push_back(state.shared_from_this());
}

void RoutineScheduler::SuspendOnRoutine(RoutineState& state, RoutineState& awaited) {
    state.Wait = WaitKindEnum::Routine;
    state.WaitFrame = Time::FrameCount();
    state.WaitedRoutine = &awaited;
    awaited.Waiters.push_back(state.weak_from_this());
}

void RoutineScheduler::ResumeWaiting() {
    // Work on the list as it stood when the phase began: routines that wait
    // again while it runs land on the fresh list for a later frame.
    _scratch.swap(_polled);
    for (auto& state : _scratch) {
        if (state->Stopped || state->Finished) continue;
        if (!IsDue(*state)) {
            _polled.push_back(std::move(state));
            continue;
        }
        state->Predicate = nullptr;
        state->WaitedTween.reset();
        state->WaitedAsync.reset();
        Run(state);
    }
    _scratch.clear();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Routines that wait for the end of the frame again while this runs wait
    // for the next frame's end, so two such waits in a row span two frames.
    std::vector<std::shared_ptr<RoutineState>> batch;
    batch.swap(_endOfFrame);
    for (auto& state : batch) {
        if (state->Stopped || state->Finished) continue;
        Run(state);
    }
}

size_t RoutineScheduler::NbWaiting() { return _polled.size() + _endOfFrame.size(); }

void RoutineScheduler::Reset() {
    std::vector<std::shared_ptr<RoutineState>> all;
    all.swap(_polled);
    all.insert(all.end(), _endOfFrame.begin(), _endOfFrame.end());
    _endOfFrame.clear();
    for (auto& state : all) Stop(state);
}

namespace {

[[maybe_unused]] const bool kProcessReset = ProcessState::RegisterReset(
    ResetStageEnum::EngineServices, "engine::RoutineScheduler", [] { RoutineScheduler::Reset(); });

} // namespace

} // namespace engine
