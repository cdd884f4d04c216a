// The flip counter.
#include "game/view/FlipPanelUIController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"

#include <string>

namespace odlet {

// Keeps the number of flips left and mirrors it in a label and a coloured badge, either of which
// may be null. Setup fixes the starting count and the mode; from then on a change to the count or
// to the flags ends in RefreshView, which redraws both views from the fields, and spending or
// refilling adds a punch. A negative start means unlimited and leaves the counter at 0, so the
// counter alone does not tell whether a flip is available.
void FlipPanelUIController::Setup(int nbStarterFlip) {
    _isUnlimited = nbStarterFlip < 0;
    _starterFlips = _isUnlimited ? 0 : nbStarterFlip;
    _flipsLeft = _starterFlips;
    _isDisabled = false;
    RefreshView();
}

void FlipPanelUIController::ConsumeFlip() {
    // Unlimited play spends nothing, and an empty counter stays at 0 instead of going negative.
    if (_isUnlimited || _flipsLeft <= 0) return;
    --_flipsLeft;
    RefreshView();
    Punch(0.25f, 0.35f);
}

void FlipPanelUIController::RefillFlipBunch() {
    // The count is replaced, not added to: 2 left of a starting 5 becomes 5. A start of 0 refills
    // to 1.
    _flipsLeft = std::max(_starterFlips, 1);
    RefreshView();
    Punch(0.4f, 0.5f);
}

void FlipPanelUIController::DisableFlip() {
    _isDisabled = true;
    RefreshView();
}

void FlipPanelUIController::DoAlertNoFlipAvailable() {
    if (!_badge) return;
    engine::Transform* t = _badge->GetTransform();
    engine::TweenManager::KillTarget(t, true);
    engine::TweenManager::Shake([t] { return t->LocalPosition(); }, [t](engine::Vec3 p) { t->SetLocalPosition(p); },
                                0.4f, engine::Vec3{18, 0, 0})
        ->SetTarget(t);
    _badge->SetColor(game_style::Coral);
    // This fade targets the badge and the shake its transform, so a later Punch, which kills the
    // transform's tweens, leaves the fade running.
    engine::TweenManager::To([b = _badge] { return b->GetColor(); }, [b = _badge](engine::Color c) { b->SetColor(c); },
                             game_style::Sky, 0.6f)
        ->SetDelay(0.3f)
        ->SetTarget(_badge);
}

void FlipPanelUIController::DoAlertUnlimitedFlipMode(float delay) {
    if (!_badge) return;
    engine::Transform* t = _badge->GetTransform();
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                {0.5f, 0.5f, 0}, 0.8f)
        ->SetDelay(delay)
        ->SetTarget(t);
}

void FlipPanelUIController::RefreshView() {
    // Disabled wins over unlimited, and unlimited over the number; the badge colour follows the
    // same order.
    if (_count) _count->SetText(_isDisabled ? "-" : _isUnlimited ? "\xE2\x88\x9E" : std::to_string(_flipsLeft));
    if (_badge)
        _badge->SetColor(_isDisabled || (!_isUnlimited && _flipsLeft == 0) ? game_style::Greyed : game_style::Sky);
}

void FlipPanelUIController::Punch(float strength, float duration) {
    if (!_badge) return;
    engine::Transform* t = _badge->GetTransform();
    engine::TweenManager::KillTarget(t, true);
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                {strength, strength, 0}, duration)
        ->SetTarget(t);
}

} // namespace odlet
