/*
 * Alternates between two countdowns, one before a flip and one before spoiling. After Setup and
 * StartTimer, the caller ticks TryDecreaseTimer until it returns false, then calls Resume to load
 * the other countdown.
 */
#include "game/HiddenTemporaryFlipTimerController.h"

#include "game/IGameObserver.h"

namespace odlet {

void HiddenTemporaryFlipTimerController::Setup(float temporaryFlipWaitDuration, float temporaryFlipSpoilDuration) {
    _isStarted = false;
    // Kept whole for Resume: a wait of 10 gives 5 before the first flip and 10 before later ones.
    _waitNextFlipDuration = temporaryFlipWaitDuration;
    _waitSpoilDuration = temporaryFlipSpoilDuration;
    _state = HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip;
    // The first flip of an Odlet comes sooner than the later ones.
    _timeLeft = temporaryFlipWaitDuration * 0.5f;
    Report();
}

void HiddenTemporaryFlipTimerController::StartTimer() {
    _isStarted = true;
    Report();
}

void HiddenTemporaryFlipTimerController::StopTimer() {
    _isStarted = false;
    Report();
}

bool HiddenTemporaryFlipTimerController::TryDecreaseTimer(float timeOffset) {
    // _isStarted is not checked, so the caller must hold back ticks while stopped.
    _timeLeft -= timeOffset;
    if (_timeLeft > 0) return true;
    // _state is left alone: it tells which wait ended, and Resume picks the next from it.
    _isStarted = false;
    _timeLeft = 0;
    Report();
    return false;
}

void HiddenTemporaryFlipTimerController::Resume() {
    if (_state == HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling) {
        _state = HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip;
        _timeLeft = _waitNextFlipDuration;
    } else {
        _state = HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling;
        _timeLeft = _waitSpoilDuration;
    }
    _isStarted = true;
    Report();
}

void HiddenTemporaryFlipTimerController::Report() const {
    if (_observer) _observer->OnTemporaryFlipTimerChanged(_state, _timeLeft, _isStarted);
}

} // namespace odlet
