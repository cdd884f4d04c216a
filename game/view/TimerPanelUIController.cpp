// The timer gauge.
#include "game/view/TimerPanelUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace odlet {

namespace {

// Below this share of its capacity the gauge warns in coral.
constexpr float LowShare = 0.25f;
// A fixed time whatever the amount, so a large bonus fills faster than a small one.
constexpr float BonusFillDuration = 0.6f;
constexpr float StockDuration = 0.5f;

// Does not clamp t; the caller keeps it between 0 and 1.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Rounds up, so 0.2 s left still reads 1 and 0 appears only once the time has run out.
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))); }

} // namespace

void TimerPanelUIController::NoSplitModeSetup(float timerDuration) {
    _splitMode = TimerSplitModeEnum::NoSplit;
    // The floor keeps the divisions by _capacity in RefreshView and BuildMarkers valid for a
    // duration of 0.
    _capacity = std::max(timerDuration, 0.01f);
    _timeLeft = timerDuration;
    _dualStep = 0;
    _isStarted = false;
    BuildMarkers({});
    RefreshView();
}

// With a capacity of 60, a step of 30, 10 carried over and a bonus of 5, the gauge opens at 40 and
// fills to 45. Start the timer only after this routine ends: the fill writes _timeLeft outright,
// so time taken off meanwhile would be overwritten.
engine::Routine TimerPanelUIController::DoWaitDualModeSetup(float timerDuration, float dualStep,
                                                            float timeLeftFromPrevious, float bonusTime) {
    _splitMode = TimerSplitModeEnum::Dual;
    _capacity = std::max(timerDuration, 0.01f);
    _dualStep = dualStep;
    _timeLeft = std::min(dualStep + timeLeftFromPrevious, _capacity);
    _isStarted = false;
    // BuildMarkers places markers by their share of _capacity, so the capacity has to be set
    // before this call.
    BuildMarkers({dualStep});
    RefreshView();
    if (bonusTime <= 0) co_return;
    float target = std::min(_timeLeft + bonusTime, _capacity);
    co_await engine::WaitTween{engine::TweenManager::To([this] { return _timeLeft; },
                                                        [this](float v) { _timeLeft = v; }, target, BonusFillDuration)
                                   ->SetEase(engine::EaseEnum::OutCubic)
                                   ->SetTarget(this)};
}

void TimerPanelUIController::ManySplitModeSetup(float timerDuration, const std::vector<float>& markerDurations) {
    _splitMode = TimerSplitModeEnum::Many;
    _capacity = std::max(timerDuration, 0.01f);
    _timeLeft = timerDuration;
    _dualStep = 0;
    _isStarted = false;
    // Each marker sits where that step's time runs out, counted from the full gauge.
    std::vector<float> at;
    float left = timerDuration;
    for (float step : markerDurations) {
        left -= step;
        // Steps of 20, 20 and 20 in 60 s give markers at 40 and 20; the last would fall at 0, the
        // empty end of the gauge, and is left out.
        if (left > 0) at.push_back(left);
    }
    BuildMarkers(at);
    RefreshView();
}

// Looks at neither _isStarted nor _isFrozen, so the caller has to check before ticking. Landing
// exactly on 0 counts as run out, and an overshoot is cut to 0 so that no negative time is kept.
bool TimerPanelUIController::TryDecreaseTimer(float seconds) {
    _timeLeft -= seconds;
    if (_timeLeft > 0) return true;
    _timeLeft = 0;
    _isStarted = false;
    return false;
}

// Time above the capacity is lost: 20 s added to 50 of 60 gives 60. RefillTimer comes through here
// with a share of the capacity, so 0.25 of 60 adds 15. A gauge that has stopped stays stopped
// until StartTimer is called.
void TimerPanelUIController::AddTimeToTimer(float seconds) {
    _timeLeft = std::min(_timeLeft + seconds, _capacity);
    if (_views.Track) {
        engine::Transform* t = _views.Track->GetTransform();
        // Ends the punch still running on this scale, so that quick additions do not pile up.
        engine::TweenManager::KillTarget(t, true);
        engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                    {0.06f, 0.18f, 0}, 0.35f)
            ->SetTarget(t);
    }
}

void TimerPanelUIController::DoAlertTimeFreeze() {
    _isStarted = false;
    _isFrozen = true;
    if (_views.Icon) {
        engine::Transform* t = _views.Icon->GetTransform();
        engine::TweenManager::KillTarget(t, true);
        engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                    {0.4f, 0.4f, 0}, 0.5f)
            ->SetTarget(t);
    }
}

// Clears only the frozen look. The freeze also stopped the timer, so StartTimer must be called for
// it to run again.
void TimerPanelUIController::RemoveTimeFreeze() { _isFrozen = false; }

// Read TimeLeftBeforeDualStep before running this: with 45 s left and a step of 30 it gives 15,
// and once the tween ends it gives 0.
engine::Routine TimerPanelUIController::DoWaitAnimationStockTimeOverDualStep() {
    co_await engine::WaitTween{engine::TweenManager::To([this] { return _timeLeft; },
                                                        [this](float v) { _timeLeft = v; }, _dualStep, StockDuration)
                                   ->SetEase(engine::EaseEnum::InOutCubic)
                                   ->SetTarget(this)};
}

void TimerPanelUIController::AnimationOdletRush() {
    if (!_views.Track) return;
    engine::Transform* t = _views.Track->GetTransform();
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                {0.1f, 0.4f, 0}, 0.6f)
        ->SetTarget(t);
}

// Redrawing every frame lets the tweens and TryDecreaseTimer change just _timeLeft and leave the
// fill, colour and text to follow.
void TimerPanelUIController::Update() { RefreshView(); }

void TimerPanelUIController::RefreshView() {
    float share = std::clamp(_timeLeft / _capacity, 0.0f, 1.0f);
    if (_views.Fill) {
        _views.Fill->FillAmount = share;
        // The first match wins: frozen, then the many-step look, then low time, so a many-step
        // gauge stays plum even when nearly empty. Below a quarter the colour runs from sun to
        // coral as time drains; a share of 0.125 is an even mix of the two.
        engine::Color colour = _isFrozen                                ? game_style::Ice
                               : _splitMode == TimerSplitModeEnum::Many ? game_style::Plum
                               : share < LowShare ? Mix(game_style::Coral, game_style::Sun, share / LowShare)
                                                  : game_style::Mint;
        _views.Fill->SetColor(colour);
    }
    if (_views.Time) _views.Time->SetText(Seconds(_timeLeft));
}

void TimerPanelUIController::BuildMarkers(const std::vector<float>& atSeconds) {
    for (engine::Image* marker : _markers) engine::GameObject::Destroy(marker->GetGameObject());
    // Cleared before the parent check, so no pointer to a destroyed marker is left behind when the
    // method returns early.
    _markers.clear();
    if (!_views.MarkerParent) return;
    for (float at : atSeconds) {
        UIPlacement place;
        // Both anchors share one point, so the marker keeps its fixed size at that share of the
        // parent's width: 30 s of 60 sits at 0.5.
        place.AnchorMin = place.AnchorMax = {std::clamp(at / _capacity, 0.0f, 1.0f), 0.5f};
        place.Size = {8, 64};
        engine::Image* marker = UIBuilder::CreateImage("Marker", _views.MarkerParent->GetTransform(), place,
                                                       game_style::White, "round_panel");
        marker->RaycastTarget = false;
        _markers.push_back(marker);
    }
}

} // namespace odlet
