// The skip, spoil and rush popups.
#include "game/view/GamePopups.h"

#include "audio/SoundManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TextLabel.h"
#include "progress/SkipperStock.h"

#include <string>

namespace odlet {

namespace {

// The sound manager can be null, and the popup then stays silent; PlayButtonSound follows the same
// rule.
void PlayPopupSound() {
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayPopupAppearSound();
}

void PlayButtonSound() {
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
}

void PunchCost(engine::Transform* group) {
    if (!group) return;
    // A punch still running would leave the scale off 1, and the next punch would start from that
    // value. Killing it and resetting to 1 keeps repeated taps from adding up. SetTarget below
    // ties the new tween to the group, which is how this kill finds it.
    engine::TweenManager::KillTarget(group);
    group->SetLocalScale({1, 1, 1});
    engine::TweenManager::Punch([group] { return group->LocalScale(); },
                                [group](engine::Vec3 s) { group->SetLocalScale(s); }, {0.3f, 0.3f, 0}, 0.5f, 10, 1)
        ->SetTarget(group);
}

} // namespace

// --- skip ------------------------------------------------------------------------------

engine::Routine SkipOdletPanelUIController::DoDisplayPanel(int nbSkipperConsumed) {
    _cost = nbSkipperConsumed;
    _skipAnyWhereIsEnabled = false;
    // Restarted at each display, so a popup shown a second time holds back the tap-anywhere skip
    // for the full second again.
    _shownFor = 0;
    if (_costText) _costText->SetText("-" + std::to_string(nbSkipperConsumed));
    PlayPopupSound();
    co_await SlidingPanel::DoDisplayPanel();
}

engine::Routine SkipOdletPanelUIController::DoHidePanel() {
    _skipAnyWhereIsEnabled = false;
    PlayButtonSound();
    co_await SlidingPanel::DoHidePanel();
}

void SkipOdletPanelUIController::Update() {
    // Time counts only while the panel is shown and the flag is still off. With frames of 0.4 s
    // the sum goes 0.4, 0.8, 1.2, so the flag turns on in the third frame.
    if (!IsShown() || _skipAnyWhereIsEnabled) return;
    _shownFor += engine::Time::DeltaTime();
    if (_shownFor >= SkipAnywhereDelay) _skipAnyWhereIsEnabled = true;
}

void SkipOdletPanelUIController::AlertMustConsumeSkipper() {
    // Done before either branch, so a late tap that skips does not leave the cost at a
    // half-punched scale.
    if (_costGroup) {
        engine::TweenManager::KillTarget(_costGroup);
        _costGroup->SetLocalScale({1, 1, 1});
    }
    if (_skipAnyWhereIsEnabled) {
        _skipAnyWhereIsEnabled = false;
        if (_skipButton) _skipButton->Click();
        return;
    }
    PunchCost(_costGroup);
}

// --- spoil -----------------------------------------------------------------------------

engine::Routine SpoilOdletPanelUIController::DoDisplayPanel() {
    // Without a stock the cost counts as covered and the validate control shows. A stock below the
    // cost shows the refill offer instead and sets _listenToSkipperStock, which makes Update poll
    // RefreshView until the cost is reached.
    bool enough = !_stock || _stock->HasAtLeast(_cost);
    ShowValidate(enough);
    _listenToSkipperStock = !enough;
    PlayPopupSound();
    co_await SlidingPanel::DoDisplayPanel();
}

engine::Routine SpoilOdletPanelUIController::DoWaitHidePanel() {
    PlayButtonSound();
    _listenToSkipperStock = false;
    co_await SlidingPanel::DoHidePanel();
}

void SpoilOdletPanelUIController::Update() {
    if (_listenToSkipperStock) RefreshView();
}

void SpoilOdletPanelUIController::RefreshView() {
    if (!_stock || !_stock->HasAtLeast(_cost)) return;
    ShowValidate(true);
    _listenToSkipperStock = false;
}

void SpoilOdletPanelUIController::AlertMustConsumeSkipper() { PunchCost(_costGroup); }

void SpoilOdletPanelUIController::ShowValidate(bool validate) {
    if (_validatePanel) _validatePanel->SetActive(validate);
    if (_refillPanel) _refillPanel->SetActive(!validate);
}

// --- rush ------------------------------------------------------------------------------

void OdletRushPanelUIController::Awake() {
    SlidingPanel::Awake();
    if (_validateButton) _validateButton->Interactable = false;
}

engine::Routine OdletRushPanelUIController::DoDisplayPanel(float delay, bool hasLearnedAboutOdletRush) {
    GetGameObject()->SetActive(true);
    if (_normalMessagePanel) _normalMessagePanel->SetActive(hasLearnedAboutOdletRush);
    if (_tutorialMessagePanel) _tutorialMessagePanel->SetActive(!hasLearnedAboutOdletRush);
    // With a delay of 1 the sound plays after 1 s, then the panel slides in, and the button opens
    // 0.5 s after that. A delay of 0 or less goes straight to the sound.
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayOdletRushAppearSound();
    co_await SlidingPanel::DoDisplayPanel();
    co_await engine::WaitSeconds{ButtonDelay};
    if (_validateButton) _validateButton->Interactable = true;
}

engine::Routine OdletRushPanelUIController::DoHidePanel() {
    PlayButtonSound();
    co_await SlidingPanel::DoHidePanel();
}

bool OdletRushPanelUIController::CanValidate() const { return _validateButton && _validateButton->Interactable; }

} // namespace odlet
