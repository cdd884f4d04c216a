// Runs every started routine on the main loop: the first step inside
// StartRoutine, later steps in the App's routine phase (time, frame,
// predicate, tween and scene-load waits) and end-of-frame phase. A static
// engine service; hosts (components) own their routines through it.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineState.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler {
public:
    // Start a routine on a host and run it up to its first wait. Refused, with
    // a warning and an empty handle, when the host is missing, its object is
    // inactive or it is being destroyed.
    static RoutineHandle Start(Component* host, Routine routine);
    // Stop one routine: a no-op when it has ended or was stopped. Safe from
    // inside the routine itself: it then stops at its next wait. Routines it
    // started keep running; routines waiting for it are never resumed.
    static void Stop(const std::shared_ptr<RoutineState>& state);

    // Frame phases, called by the App in its documented order.
    static void ResumeWaiting();
    static void ResumeEndOfFrame();

    // Called by the awaitables when a routine suspends.
    static void Suspend(RoutineState& state, WaitKindEnum kind);
    static void SuspendOnRoutine(RoutineState& state, RoutineState& awaited);

    // Routines waiting in the polled and end-of-frame lists (stopped ones
    // drop out lazily, at the next phase).
    static size_t NbWaiting();
    // Seconds of real time until a waiting routine is due: 0 when one waits
    // for a frame, a tween or a load; the nearest timed wait otherwise (game
    // time counted at the current time scale); infinity when only predicates
    // and other routines are waited on (those are checked whenever a frame runs).
    static double SecondsToNextDue();
    // Stop everything (tests, shutdown).
    static void Reset();

private:
    static void Run(const std::shared_ptr<RoutineState>& state);
    static void Complete(const std::shared_ptr<RoutineState>& state);
    static void DestroyFrames(RoutineState& state);
    static void DetachFromHost(RoutineState& state);
    static bool IsDue(const RoutineState& state);

    static std::vector<std::shared_ptr<RoutineState>> _polled;
    static std::vector<std::shared_ptr<RoutineState>> _endOfFrame;
    static std::vector<std::shared_ptr<RoutineState>> _scratch;
};

} // namespace engine
