// The hidden timer of hard mode: it waits, then a random pair turns half
// over; it waits again while the temporary decoy can be repaired, then the
// decoy spoils. The screen makes it at mode start, ticks it with the frame's
// scaled time while it listens to input, and asks the rules what to do when
// it runs out in its current state.
#pragma once

#include "game/GameEnums.h"

namespace odlet {

class IGameObserver;

class HiddenTemporaryFlipTimerController {
public:
    explicit HiddenTemporaryFlipTimerController(IGameObserver* observer = nullptr) : _observer(observer) {}

    // Not started, waiting for the next flip with half the wait duration.
    void Setup(float temporaryFlipWaitDuration, float temporaryFlipSpoilDuration);
    void StartTimer();
    void StopTimer();
    // False once the time is used up; the timer then stops at 0.
    bool TryDecreaseTimer(float timeOffset);
    // On to the other state with its full duration, started.
    void Resume();

    bool IsStarted() const { return _isStarted; }
    HiddenTemporaryFlipTimerStateEnum State() const { return _state; }
    float TimeLeft() const { return _timeLeft; }

private:
    void Report() const;

    float _waitNextFlipDuration = 0;
    float _waitSpoilDuration = 0;
    float _timeLeft = 0;
    bool _isStarted = false;
    HiddenTemporaryFlipTimerStateEnum _state = HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip;
    IGameObserver* _observer;
};

} // namespace odlet
