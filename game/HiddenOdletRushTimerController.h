// The hidden step timer of the Odlet rush: one step per pair left, each
// expecting one Odlet. The screen makes it when the rush is set up, ticks it
// with the frame's scaled time while it listens, and tells the rules when a
// step runs out; the rules set up the next step.
#pragma once

namespace odlet {

class IGameObserver;

class HiddenOdletRushTimerController {
public:
    explicit HiddenOdletRushTimerController(IGameObserver* observer = nullptr) : _observer(observer) {}

    // A step of that duration, not started.
    void Setup(float duration);
    void StartTimer();
    // False once the step is used up; the timer then stops at 0.
    bool TryDecreaseTimer(float timeOffset);

    bool IsStarted() const { return _isStarted; }
    float InitialTimeGauge() const { return _initialTimeGauge; }
    float TimeLeft() const { return _timeLeft; }

private:
    void Report() const;

    float _initialTimeGauge = 0;
    float _timeLeft = 0;
    bool _isStarted = false;
    IGameObserver* _observer;
};

} // namespace odlet
