/*
 * Counts one step down by the offsets its caller passes, reporting on setup, start and expiry but
 * not on ordinary ticks.
 */
#include "game/HiddenOdletRushTimerController.h"

#include "game/IGameObserver.h"

namespace odlet {

void HiddenOdletRushTimerController::Setup(float duration) {
    _initialTimeGauge = duration;
    _timeLeft = duration;
    _isStarted = false;
    Report();
}

void HiddenOdletRushTimerController::StartTimer() {
    _isStarted = true;
    Report();
}

bool HiddenOdletRushTimerController::TryDecreaseTimer(float timeOffset) {
    _timeLeft -= timeOffset;
    // Exactly 0 counts as used up: 0.5 left minus 0.5 returns false.
    if (_timeLeft > 0) return true;
    _isStarted = false;
    _timeLeft = 0;
    Report();
    return false;
}

void HiddenOdletRushTimerController::Report() const {
    if (_observer) _observer->OnRushTimerChanged(_timeLeft, _isStarted);
}

} // namespace odlet
