// The timer gauge at the top of the game screen: a capacity, the time left,
// and its layout (one segment, a dual gauge with the marker of the banked
// step, or the rush's many steps). It is ticked by the screen while input is
// listened to, stops itself at 0, and shows a frozen look while a time
// freeze holds it.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/GameEnums.h"

#include <vector>

namespace engine {
class Image;
class TextLabel;
class RectTransform;
} // namespace engine

namespace odlet {

class TimerPanelUIController : public engine::Component {
public:
    // The gauge's pieces, made by the screen's builder.
    struct Views {
        engine::Image* Fill = nullptr;
        engine::RectTransform* Track = nullptr;
        engine::TextLabel* Time = nullptr;
        engine::Image* Icon = nullptr;
        engine::RectTransform* MarkerParent = nullptr;
    };
    explicit TimerPanelUIController(const Views& views) : _views(views) {}

    // --- the gauge's rules -----------------------------------------------------------
    void NoSplitModeSetup(float timerDuration);
    // Capacity timerDuration, marker at dualStep, time left dualStep +
    // carried, then bonus added as the gauge fills.
    engine::Routine DoWaitDualModeSetup(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                        float bonusTime);
    void ManySplitModeSetup(float timerDuration, const std::vector<float>& markerDurations);
    void StartTimer() { _isStarted = true; }
    void StopTimer() { _isStarted = false; }
    bool IsStarted() const { return _isStarted; }
    // False when the gauge reached 0 in this step; it then stops itself.
    bool TryDecreaseTimer(float seconds);
    void AddTimeToTimer(float seconds);
    void RefillTimer(float percent) { AddTimeToTimer(_capacity * percent); }
    float TimeLeft() const { return _timeLeft; }
    float Capacity() const { return _capacity; }
    float DualStep() const { return _dualStep; }
    float TimeLeftBeforeDualStep() const { return _timeLeft - _dualStep; }
    TimerSplitModeEnum SplitMode() const { return _splitMode; }

    // --- looks -----------------------------------------------------------------------------
    // The time freeze: the gauge stops, punches and turns icy.
    void DoAlertTimeFreeze();
    void RemoveTimeFreeze();
    bool IsFrozen() const { return _isFrozen; }
    // The time above the marker flows into the bank.
    engine::Routine DoWaitAnimationStockTimeOverDualStep();
    void AnimationOdletRush();

protected:
    void Update() override;

private:
    void RefreshView();
    void BuildMarkers(const std::vector<float>& atSeconds);

    Views _views;
    float _capacity = 1;
    float _timeLeft = 0;
    float _dualStep = 0;
    bool _isStarted = false;
    bool _isFrozen = false;
    TimerSplitModeEnum _splitMode = TimerSplitModeEnum::NoSplit;
    std::vector<engine::Image*> _markers;
};

} // namespace odlet
