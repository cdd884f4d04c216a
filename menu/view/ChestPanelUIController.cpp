// One chest widget.
#include "menu/view/ChestPanelUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "menu/ChestRules.h"
#include "progress/GameCompletion.h"

#include <algorithm>

namespace odlet {

namespace {

// The chest's punches and shakes.
constexpr engine::Vec3 PunchStrength{0.2f, 0.2f, 0.2f};
constexpr float PunchDuration = 0.4f;
constexpr int Vibrato = 10;
constexpr float Elasticity = 1;
constexpr float ShakeStrength = 0.5f;
constexpr float ShakeRandomness = 90;
// A full gauge flashes from white to the full colour in this time, again and again.
constexpr float FullFlashDuration = 0.4f;
// Used only while no settings are registered, so a full gauge still has a colour to flash to.
constexpr engine::Color FullColourFallback{1.0f, 0.76f, 0.23f, 1};

engine::Color FullColour() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->Color_XPGauge_Max : FullColourFallback;
}

// Killing comes first because a tween still running would write its own scale over the reset, and
// one stopped halfway leaves the transform at an in-between size.
void ResetScale(engine::Transform* t) {
    engine::TweenManager::KillTarget(t);
    t->SetLocalScale(engine::Vec3::One());
}

// The transform is registered as the tween's target, which is how ResetScale finds and stops it.
// Nothing is reset here, so callers bring the scale back to one first, or a new punch would start
// from a distorted size.
engine::TweenPtr PunchScale(engine::Transform* t, float duration) {
    return engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                       PunchStrength, duration, Vibrato, Elasticity)
        ->SetTarget(t);
}

} // namespace

ChestPanelUIController::ChestPanelUIController(VirtualMoneyTypeEnum chestContentType, Views views)
    : _chestContentType(chestContentType), _gaugeImage(views.Gauge), _timerPanel(views.TimerPanel),
      _timeLeftText(views.TimeLeft), _readyPanel(views.ReadyPanel), _chestImage(views.Chest),
      _emptySprite(std::move(views.EmptySprite)), _readySprite(std::move(views.ReadySprite)),
      _waitingSprite(std::move(views.WaitingSprite)) {}

// The state and the visible parts are set together by hand, because RefreshTimeBasedView changes
// the look only when the state differs from _state.
void ChestPanelUIController::Awake() {
    if (_gaugeImage) _gaugeTransform = _gaugeImage->GetTransform();
    _state = ChestStateEnum::Empty;
    if (_chestImage) _chestImage->SetSprite(_emptySprite);
    SetGaugeFill(0);
    if (_timerPanel) _timerPanel->SetActive(false);
    if (_readyPanel) _readyPanel->SetActive(false);
}

// The fill is the x scale of the gauge, so during a tween this gives the in-between value, and 0
// while there is no gauge transform.
float ChestPanelUIController::GaugeFill() const { return _gaugeTransform ? _gaugeTransform->LocalScale().x : 0; }

void ChestPanelUIController::SetGaugeFill(float fill) {
    if (!_gaugeTransform) return;
    // A fill set now replaces one still growing.
    engine::TweenManager::KillTarget(_gaugeTransform);
    _gaugeTransform->SetLocalScale({fill, 1, 1});
}

// Targets the gauge's transform, while the full flash targets its image, so either can be stopped
// without ending the other.
void ChestPanelUIController::TweenGaugeFill(float fill, float duration) {
    engine::Transform* t = _gaugeTransform;
    if (!t) return;
    engine::TweenManager::KillTarget(t);
    engine::TweenManager::To([t] { return t->LocalScale().x; },
                             [t](float x) {
                                 engine::Vec3 s = t->LocalScale();
                                 t->SetLocalScale({x, s.y, s.z});
                             },
                             fill, duration)
        ->SetTarget(t);
}

// Animations stop first, since doing it later would kill the flash started for a full gauge.
// Content 30 of 120 fills 0.25 and 150 of 120 is held at 1; with a size of zero, any positive
// content counts as full and none as empty.
void ChestPanelUIController::RefreshView(int content, int size) {
    StopAllAnimations();
    _lastKnownGaugeValue = content;
    _lastKnownGaugeSize = size;
    float ratio = size > 0 ? float(content) / float(size) : (content > 0 ? 1.0f : 0.0f);
    if (ratio < 1) {
        SetGaugeFill(std::max(0.0f, ratio));
    } else {
        SetGaugeFill(1);
        AlertIsFull();
    }
    RefreshTimeBasedView();
}

// Leaves the timer panel alone; RefreshTimeBasedView switches it beside each call.
void ChestPanelUIController::ShowLook(ChestStateEnum state) {
    _state = state;
    if (_readyPanel) _readyPanel->SetActive(state == ChestStateEnum::Ready);
    if (!_chestImage) return;
    switch (state) {
    case ChestStateEnum::Empty: _chestImage->SetSprite(_emptySprite); break;
    case ChestStateEnum::Waiting: _chestImage->SetSprite(_waitingSprite); break;
    case ChestStateEnum::Ready: _chestImage->SetSprite(_readySprite); break;
    }
}

void ChestPanelUIController::RefreshTimeBasedView() {
    const ChestCollection& chests = UserDataManager::GameCompletion().ChestCollection();
    float secondsLeft = chests.NbSecondsLeftOnChest(_chestContentType);
    switch (chest_rules::LookOf(chests.ChestContent(_chestContentType), secondsLeft)) {
    case ChestStateEnum::Ready:
        if (_state != ChestStateEnum::Ready) {
            ShowLook(ChestStateEnum::Ready);
            if (_timerPanel) _timerPanel->SetActive(false);
        }
        // Runs even when the state is unchanged, because RefreshView has just stopped the endless
        // punch and it must be started again.
        AlertIsReady();
        break;
    case ChestStateEnum::Waiting:
        if (_state != ChestStateEnum::Waiting) {
            ShowLook(ChestStateEnum::Waiting);
            if (_timerPanel) _timerPanel->SetActive(true);
        }
        if (_timeLeftText) _timeLeftText->SetText(chest_rules::CountdownLabel(secondsLeft));
        break;
    case ChestStateEnum::Empty:
        if (_state != ChestStateEnum::Empty) {
            ShowLook(ChestStateEnum::Empty);
            // Also ends a gauge tween still running, so the bar drops to zero at once.
            SetGaugeFill(0);
            if (_timerPanel) _timerPanel->SetActive(false);
        }
        break;
    }
}

void ChestPanelUIController::AlertIsReady() {
    if (!_chestImage) return;
    engine::Transform* t = _chestImage->GetTransform();
    ResetScale(t);
    PunchScale(t, PunchDuration)->SetLoops(-1);
}

void ChestPanelUIController::AlertIsFull() {
    engine::Image* gauge = _gaugeImage;
    if (!gauge) return;
    // Keeps a single flash on the image; a fill still growing on the transform carries on.
    engine::TweenManager::KillTarget(gauge);
    gauge->SetColor(engine::Color::White());
    engine::TweenManager::To([gauge] { return gauge->GetColor(); }, [gauge](engine::Color c) { gauge->SetColor(c); },
                             FullColour(), FullFlashDuration)
        ->SetLoops(-1, engine::LoopTypeEnum::Restart)
        ->SetTarget(gauge);
}

void ChestPanelUIController::AlertRefuseInputWhenEmpty() {
    if (!_chestImage) return;
    engine::Transform* t = _chestImage->GetTransform();
    ResetScale(t);
    PunchScale(t, PunchDuration);
}

// A growing gauge fill is not stopped here. The gauge goes back to white because a flash killed
// midway would leave it tinted.
void ChestPanelUIController::StopAllAnimations() {
    if (_chestImage) ResetScale(_chestImage->GetTransform());
    if (_timerPanel) ResetScale(_timerPanel->GetTransform());
    if (_gaugeImage) {
        engine::TweenManager::KillTarget(_gaugeImage);
        _gaugeImage->SetColor(engine::Color::White());
    }
}

// The amount is ignored: the gauge always drains to zero. For a total of 2 seconds, it drains over
// 1.5 while the chest punches three times for 0.5 each, leaving the last half second still. The
// known value becomes 0 at once, so a later arrival counts up from there.
void ChestPanelUIController::PlayFlowOriginAnimation(int, float totalDuration) {
    float quarter = totalDuration * 0.25f;
    StopAllAnimations();
    _lastKnownGaugeValue = 0;
    TweenGaugeFill(0, 3 * quarter);
    if (_chestImage) PunchScale(_chestImage->GetTransform(), quarter)->SetLoops(3, engine::LoopTypeEnum::Yoyo);
}

engine::Vec3 ChestPanelUIController::FlowOriginPosition() const {
    return _chestImage ? _chestImage->GetTransform()->Position() : GetTransform()->Position();
}

void ChestPanelUIController::PlayFlowDestinationAnimation(int offsetValue, float totalDuration) {
    // A ready chest keeps its endless punch; otherwise the chest is put back to rest and shaken.
    // With a total of 2 seconds the shake waits 0.5 and lasts 1.5, ending with the gauge's growth.
    if (!UserDataManager::GameCompletion().ChestCollection().IsChestReady(_chestContentType)) {
        StopAllAnimations();
        if (_chestImage) {
            engine::Transform* t = _chestImage->GetTransform();
            engine::TweenManager::Shake([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                        0.75f * totalDuration, ShakeStrength, Vibrato, ShakeRandomness, true)
                ->SetDelay(0.25f * totalDuration)
                ->SetTarget(t);
        }
    }
    // Counts from the last value shown, not from the stored content. With 90 of 100 known, an
    // offset of 20 gives a ratio of 1.1, so the gauge grows to 1 and 100 is remembered.
    _lastKnownGaugeValue += offsetValue;
    float ratio = _lastKnownGaugeSize > 0 ? float(_lastKnownGaugeValue) / float(_lastKnownGaugeSize) : 1.0f;
    if (ratio < 1) {
        TweenGaugeFill(std::max(0.0f, ratio), totalDuration);
    } else {
        // A full chest keeps no more than its size.
        _lastKnownGaugeValue = std::max(_lastKnownGaugeSize, 0);
        TweenGaugeFill(1, totalDuration);
        AlertIsFull();
    }
}

engine::Vec3 ChestPanelUIController::FlowDestinationPosition() const { return FlowOriginPosition(); }

} // namespace odlet
