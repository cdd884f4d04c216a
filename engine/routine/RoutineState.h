// What the scheduler keeps for one started routine: its stack of coroutine
// frames, its host, what it waits for and who waits for it. Only the routine
// module and its awaitables touch this.
#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class AsyncOperation;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class WaitKindEnum {
    None,
    ScaledTime, // WaitSeconds, WaitUntilTime: until TimeSinceStart reaches Until
    RealTime,   // WaitRealSeconds: until RealtimeSinceStartup reaches Until
    NextFrame,
    EndOfFrame,
    Predicate,
    Tween,
    Async,
    Routine, // parked on the awaited routine's Waiters list
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Component* Host = nullptr;
    // The started frame at the bottom, nested awaited routines above it; the
    // top one is the one to resume.
    std::vector<Routine::Handle> Frames;

    bool Running = false; // inside a resume, somewhere on the call stack
    bool Finished = false;
    bool Stopped = false;

    // The current wait.
    WaitKindEnum Wait = WaitKindEnum::None;
    uint64_t WaitFrame = 0; // the frame it suspended in: polled waits end on a later frame
    double Until = 0.0;
    std::function<bool()> Predicate;
    TweenPtr WaitedTween;
    std::shared_ptr<AsyncOperation> WaitedAsync;
    const RoutineState* WaitedRoutine = nullptr;

    // Routines parked until this one ends. A stopped routine never wakes them.
    std::vector<std::weak_ptr<RoutineState>> Waiters;
};

} // namespace engine
