// One money counter.
#include "menu/view/VirtualMoneyStockUIController.h"

#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "menu/MoneyFlowRules.h"

#include <string>

namespace odlet {

namespace {

// The shake of a counter whose value changes.
constexpr float ShakeStrength = 0.5f;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

// The shake works around the scale it finds, so callers stop earlier shakes first. A duration of
// zero or less starts nothing.
void ShakeScale(engine::Transform* t, float duration, float delay = 0) {
    if (!t || duration <= 0) return;
    engine::TweenManager::Shake([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); }, duration,
                                ShakeStrength, ShakeVibrato, ShakeRandomness, true)
        ->SetDelay(delay)
        ->SetTarget(t);
}

// Kills before resetting, or a running shake would overwrite the restored size.
void StopScale(engine::Transform* t) {
    if (!t) return;
    engine::TweenManager::KillTarget(t);
    t->SetLocalScale(engine::Vec3::One());
}

} // namespace

void VirtualMoneyStockUIController::ShowValue() {
    if (_stockText) _stockText->SetText(std::to_string(_lastKnownValue));
}

void VirtualMoneyStockUIController::RefreshView(int stockValue) {
    StopAllAnimations();
    _lastKnownValue = stockValue;
    ShowValue();
}

// A count cut short keeps the number it had reached: rolling from 10 by 5 and stopped after three
// units, it stays at 13. RefreshView then puts the given value in its place.
void VirtualMoneyStockUIController::StopAllAnimations() {
    if (!_animateCounterOffsetRoutine.IsEmpty()) StopRoutine(_animateCounterOffsetRoutine);
    _animateCounterOffsetRoutine.Reset();
    if (_image) StopScale(_image->GetTransform());
    if (_stockText) StopScale(_stockText->GetTransform());
}

void VirtualMoneyStockUIController::StartCount(int offsetValue, float duration, float delay) {
    // A hidden counter cannot host a routine: it shows its end value instead.
    if (!GetGameObject()->ActiveInHierarchy()) {
        _lastKnownValue += offsetValue;
        ShowValue();
        return;
    }
    _animateCounterOffsetRoutine = StartRoutine(DoAnimateCounterOffset(offsetValue, duration, delay));
}

void VirtualMoneyStockUIController::AlertValueIsChanging(int offsetValue, float duration) {
    StopAllAnimations();
    if (_image) ShakeScale(_image->GetTransform(), duration);
    if (_stockText) ShakeScale(_stockText->GetTransform(), duration);
    StartCount(offsetValue, duration, 0);
}

// Counts on from the last known value, one unit per step. An offset of 5 over 1 second shows its
// units at 0, 0.2, 0.4, 0.6 and 0.8 seconds and ends at 1.
engine::Routine VirtualMoneyStockUIController::DoAnimateCounterOffset(int offsetValue, float duration, float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    money_flow::CountSteps steps = money_flow::RollingCount(offsetValue, duration);
    // Each unit is due at a fixed tick from the start, so waits rounded up to
    // whole frames do not add up; still, each unit shows for a frame at least.
    double start = engine::Time::TimeSinceStart();
    for (int i = 0; i < steps.NbSteps; ++i) {
        _lastKnownValue += steps.Unit;
        ShowValue();
        double due = start + double(i + 1) * steps.Interval;
        // A step already overdue still yields one frame, so large offsets outlast the duration:
        // 300 units in 1 second at 60 frames per second take about 5 seconds.
        if (engine::Time::TimeSinceStart() >= due)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitUntilTime{due};
    }
}

// With a total of 2 seconds, a quarter is 0.5: the icon shakes from 0.5 to 2, and the count starts
// at 0.5 and is spread over 1.75 seconds. The number itself does not shake here.
void VirtualMoneyStockUIController::PlayFlowDestinationAnimation(int offsetValue, float totalDuration) {
    float quarter = totalDuration * 0.25f;
    StopAllAnimations();
    if (_image) ShakeScale(_image->GetTransform(), 3 * quarter, quarter);
    StartCount(offsetValue, 3.5f * quarter, quarter);
}

engine::Vec3 VirtualMoneyStockUIController::FlowDestinationPosition() const {
    // Without an icon, the money flies to the counter's own position.
    return _image ? _image->GetTransform()->Position() : GetTransform()->Position();
}

} // namespace odlet
