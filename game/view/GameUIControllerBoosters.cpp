// The game screen's boosters, time over, the skip and spoil confirmations
// and the continue from the no-skipper panel.
#include "audio/SoundManager.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/GameController.h"
#include "game/GameScreenRules.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/NoSkipperAvailablePanelUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "game/view/VisualNotificationPanelUIController.h"
#include "progress/GameCompletion.h"

namespace odlet {

// --- boosters ------------------------------------------------------------------------------

void GameUIController::RefuseBooster(BoosterTypeEnum type, GameRefusalEnum why, const char* toastKey) {
    // An empty stock outranks the toast key: it always goes to the notice, even when a key was
    // passed. With another reason and a null key, as the bomb can pass, the player gets only the
    // alert on the item and the error sound.
    if (why == GameRefusalEnum::NoStock) {
        if (_panels.Notices) _panels.Notices->NotifyNoMoreBooster(type);
    } else if (toastKey) {
        Toast(toastKey, 2);
    }
    if (_panels.Boost) _panels.Boost->AlertOnBoostItem(type);
    Sound([](SoundManager& s) { s.PlayErrorSound(); });
}

// The rules decide whether the button acts and take the booster from the
// stock; a tap while input is off does nothing at all.
bool GameUIController::TryBooster(BoosterTypeEnum type, const char* toastKey) {
    if (!_record || !_panels.Boost) return false;
    game_rules::BoosterSpend spend =
        game_rules::SpendBooster(*_record, type, _panels.Boost->Permission(type), _listenToUserInput);
    // Leaving before Request keeps such a tap out of the game log as well as off the screen.
    if (spend.Why == GameRefusalEnum::NotListening) return false;
    Request(GameRequestEnum::Booster, spend.Ok, spend.Why, nullptr, type);
    if (!spend.Ok) RefuseBooster(type, spend.Why, toastKey);
    // The stocks are redrawn after a refusal too, while the stock event goes out only after a
    // spend. The count it carries is read back from the record, so it is the one left after the
    // spend.
    _panels.Boost->RefreshStocks(*_record);
    if (spend.Ok) {
        int left = _record->BoosterStock(type);
        Observe([type, left](IGameObserver& o) { o.OnBoosterStockChanged(type, left); });
    }
    return spend.Ok;
}

void GameUIController::OnBoosterTimeFreezeButtonClick() {
    // TryBooster would turn this tap down by itself, but StartListening below runs after a refusal
    // as well as a success. Without this check a tap made while input is off would reach it.
    if (!_listenToUserInput) return;
    bool ok = TryBooster(BoosterTypeEnum::TimeFreeze, "desc/refuse_booster_timefreeze_activated");
    if (ok) {
        SetListening(false);
        HandleTimeFreezeInput();
    }
    StartListening();
}

// Shared by the button and the AutoFreeze case of time over. It takes nothing from the stock and
// leaves listening alone: both callers have already spent the booster and call StartListening
// afterwards, and a new caller must do the same.
void GameUIController::HandleTimeFreezeInput() {
    if (Game()) Game()->AttemptInputTimeFreeze();
    if (_panels.Timer) {
        // The running state is read before the alert, so a Stop is reported only for a gauge that
        // was running when the freeze arrived.
        bool wasRunning = _panels.Timer->IsStarted();
        _panels.Timer->DoAlertTimeFreeze();
        if (wasRunning) ReportGauge(GaugeOpEnum::Stop);
    }
    if (_panels.Boost)
        _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::TimeFreeze, BoosterPermissionEnum::Activated);
    Sound([](SoundManager& s) { s.PlayTimeFreezeSound(); });
    Count(GameCounterEnum::TimeFreeze, _timeFreezeCounter);
}

void GameUIController::OnBoosterHintButtonClick() {
    if (TryBooster(BoosterTypeEnum::Hint, "desc/refuse_booster_hint_activated"))
        HandleHintInput(BoosterHintTriggerEnum::Manual);
}

// Takes nothing from the stock, so the manual path must pass TryBooster first.
// StarterHintConversion still sends the hint to the game and marks the booster Activated, but
// leaves before the sound and the counters. Of the other triggers, Manual raises _hintCounter and
// the rest raise _autoHintCounter.
void GameUIController::HandleHintInput(BoosterHintTriggerEnum trigger) {
    if (Game()) Game()->AttemptInputHint();
    if (_panels.Boost) _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::Hint, BoosterPermissionEnum::Activated);
    if (trigger == BoosterHintTriggerEnum::StarterHintConversion) return;
    Sound([](SoundManager& s) { s.PlayHintSound(); });
    if (trigger == BoosterHintTriggerEnum::Manual)
        Count(GameCounterEnum::Hint, _hintCounter);
    else
        Count(GameCounterEnum::AutoHint, _autoHintCounter);
}

void GameUIController::OnBoosterOdletBombButtonClick() {
    // The bomb refuses silently once used on this Odlet: no toast.
    if (!TryBooster(BoosterTypeEnum::OdletBomb, nullptr)) return;
    // Input stops and the selection is dropped before the game receives the bomb, so no shape
    // stays selected while it acts. Nothing in this method turns listening back on.
    SetListening(false);
    ClearSelectedShape();
    if (Game()) Game()->AttemptInputOdletBomb();
    // Boost needs no null check here, because TryBooster returns false without that panel.
    _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::OdletBomb, BoosterPermissionEnum::Activated);
    Sound([](SoundManager& s) { s.PlayOdletBombSound(); });
    Count(GameCounterEnum::OdletBomb, _odletBombCounter);
}

void GameUIController::OnBoosterFlipBunchButtonClick() {
    if (!TryBooster(BoosterTypeEnum::FlipBunch, "desc/refuse_booster_bunchofflip_flipleft")) return;
    if (_panels.Flip) _panels.Flip->RefillFlipBunch();
    // Reported after the refill, so that the report reflects the new flips.
    ReportFlips();
    if (_panels.Notices) _panels.Notices->Notify(VisualNotificationTypeEnum::ReloadFlip);
    _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::FlipBunch, BoosterPermissionEnum::Pending);
    Sound([](SoundManager& s) { s.PlayFlipBunchSound(); });
    Count(GameCounterEnum::FlipBunch, _flipBunchCounter);
}

// --- the automatic switches ------------------------------------------------------------------

void GameUIController::OnAutoBoosterTimeFreezeButtonClick() {
    if (!_listenToUserInput || !_record) return;
    _record->ToggleAutoBooster(BoosterTypeEnum::TimeFreeze);
    UserDataManager::SaveGameCompletion();
    // The switch is read after the toggle, so the request carries the new state: if it was off
    // before the tap, on is true here.
    Request(GameRequestEnum::AutoBooster, true, GameRefusalEnum::None, nullptr, BoosterTypeEnum::TimeFreeze,
            _record->AutoBoostTimeFreeze());
    if (_panels.Boost) _panels.Boost->RefreshAutoMode(BoosterTypeEnum::TimeFreeze, *_record);
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
}

void GameUIController::OnAutoBoosterHintButtonClick() {
    if (!_listenToUserInput || !_record) return;
    _record->ToggleAutoBooster(BoosterTypeEnum::Hint);
    UserDataManager::SaveGameCompletion();
    Request(GameRequestEnum::AutoBooster, true, GameRefusalEnum::None, nullptr, BoosterTypeEnum::Hint,
            _record->AutoBoostHint());
    if (_panels.Boost) _panels.Boost->RefreshAutoMode(BoosterTypeEnum::Hint, *_record);
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
}

void GameUIController::OnAutoBoosterFlipBunchButtonClick() {
    // The flip bunch has no automatic mode: the record and the bar each say so.
    if (!_listenToUserInput || !_record) return;
    _record->ToggleAutoBooster(BoosterTypeEnum::FlipBunch);
    if (_panels.Boost) _panels.Boost->RefreshAutoMode(BoosterTypeEnum::FlipBunch, *_record);
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
}

// --- time over -------------------------------------------------------------------------------

void GameUIController::HandleTimerHasReachedEndInput() {
    GameController* game = Game();
    if (!game || !_record) {
        SetListening(false);
        return;
    }
    game_rules::TimeOverSituation situation;
    // Read before the switch, since several cases clear the selection. No selected shape counts as
    // not being the true Odlet.
    situation.SelectedIsTrueOdlet = _selectedShape && _selectedShape->IsTrueOdlet();
    situation.HasReachedOdletRush = game->HasReachedOdletRushMode();
    situation.CurrentOdletIsTheLast = game->CurrentOdletIsTheLast();
    if (_panels.Boost) situation.TimeFreezePermission = _panels.Boost->Permission(BoosterTypeEnum::TimeFreeze);
    situation.Mode = game->CurrentGameMode();
    // The decision is written first, then the gauge's expiry, then what follows.
    TimeOverCaseEnum timeOverCase = game_rules::DecideTimeOver(*_record, *_settings, situation);
    Observe([timeOverCase](IGameObserver& o) { o.OnTimeOver(timeOverCase); });
    ReportGauge(GaugeOpEnum::Zero);
    // Input stops for every case. In this method only AutoFreeze starts it again.
    SetListening(false);
    switch (timeOverCase) {
    case TimeOverCaseEnum::Claim:
        // The selection is kept and sent through the same rule as a chosen shape, instead of being
        // cleared as in the End, Skip and NoSkipper cases.
        HandleSelectShapeInput(_selectedShape);
        // The rush state is asked again after the selection was handled, because situation still
        // holds the answer from before it.
        if (game->HasReachedOdletRushMode()) game->AttemptInputTimeIsOver();
        return;
    case TimeOverCaseEnum::End:
        ClearSelectedShape();
        game->AttemptInputTimeIsOver();
        return;
    case TimeOverCaseEnum::AutoFreeze: {
        // The decision took the booster from the stock.
        int left = _record->TimeFreezeBoostStock();
        Observe([left](IGameObserver& o) { o.OnBoosterStockChanged(BoosterTypeEnum::TimeFreeze, left); });
        HandleTimeFreezeInput();
        if (_panels.Boost) _panels.Boost->RefreshStocks(*_record);
        StartListening();
        return;
    }
    case TimeOverCaseEnum::Skip:
        ClearSelectedShape();
        game->AttemptInputWillHaveToSkipTrueOdlet();
        return;
    case TimeOverCaseEnum::NoSkipper:
        // The game controller is not told anything in this case: only the screen changes, with the
        // no-skipper panel and the backdrop replacing the game panels.
        ClearSelectedShape();
        if (_panels.NoSkipper) StartRoutine(_panels.NoSkipper->DoDisplayPanel(0));
        StartRoutine(DoShowBackdrop(true));
        HideGamePanels(0.3f, 0.2f, 0);
        return;
    }
}

void GameUIController::OnGameControllerWillHaveToSkipTrueOdlet() {
    HideGamePanels(0.2f, 0.2f, 0);
    DisplaySkipperStockPanel();
    Sound([](SoundManager& s) { s.PlayShowOdletSound(); });
    // The price depends on the mode; without a game controller the Normal price is shown.
    int cost = game_rules::TimeOverSkipCost(*_settings, Game() ? Game()->CurrentGameMode() : GameModeEnum::Normal);
    if (_panels.SkipOdlet) StartRoutine(_panels.SkipOdlet->DoDisplayPanel(cost));
}

void GameUIController::OnGameControllerWillHaveToSpoilTrueOdlet() {
    SetListening(false);
    HideGamePanels(0.2f, 0.2f, 0);
    DisplaySkipperStockPanel();
    Sound([](SoundManager& s) { s.PlayShowOdletSound(); });
    if (_panels.SpoilOdlet) StartRoutine(_panels.SpoilOdlet->DoDisplayPanel());
}

void GameUIController::OnValidateSkipOdletButtonClick() {
    // TryAct comes before the request, so a press the popup turns down is not logged and starts no
    // second skip.
    if (!_panels.SkipOdlet || !_panels.SkipOdlet->TryAct()) return;
    Request(GameRequestEnum::SkipConfirmed, true);
    StartRoutine(DoHandleSkipTrueOdletInput(false));
}

void GameUIController::OnValidateSpoilOdletButtonClick() {
    SpoilOdletPanelUIController* spoil = _panels.SpoilOdlet;
    // A popup still waiting for skippers answers with its alert, and TryAct is not called for that
    // press.
    if (!spoil || spoil->IsWaitingForSkippers()) {
        if (spoil) spoil->AlertMustConsumeSkipper();
        return;
    }
    if (!spoil->TryAct()) return;
    Request(GameRequestEnum::SpoilConfirmed, true);
    StartRoutine(DoHandleSkipTrueOdletInput(true));
}

// Both callers have checked the popup they name, so it is used here without a null check. The
// popup's hiding is awaited first; the game panels' return is only started, so the game gets the
// skip without waiting for them to finish.
engine::Routine GameUIController::DoHandleSkipTrueOdletInput(bool isSpoiled) {
    if (isSpoiled)
        co_await _panels.SpoilOdlet->DoWaitHidePanel();
    else
        co_await _panels.SkipOdlet->DoHidePanel();
    HideSkipperStockPanel();
    StartRoutine(DoWaitDisplayGamePanels());
    if (Game()) Game()->AttemptInputSkipTrueOdlet(isSpoiled);
}

} // namespace odlet
