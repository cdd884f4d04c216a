// The game screen's boosters, time over, the skip and spoil confirmations
// and the continue from the no-skipper panel.
#include "audio/SoundManager.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/GameController.h"
#include "game/GameScreenRules.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/GameCompletion.h"

namespace odlet {

// --- boosters ------------------------------------------------------------------------------

void GameUIController::Refuse(BoosterTypeEnum type, const char* toastKey) {
    if (toastKey) Toast(toastKey, 2);
    if (_panels.Boost) _panels.Boost->AlertOnBoostItem(type);
    Sound([](SoundManager& s) { s.PlayErrorSound(); });
}

void GameUIController::OnBoosterTimeFreezeButtonClick() {
    if (!_listenToUserInput || !_record || !_panels.Boost) return;
    _listenToUserInput = false;
    if (!_panels.Boost->IsBoostAllowed(BoosterTypeEnum::TimeFreeze))
        Refuse(BoosterTypeEnum::TimeFreeze, "desc/refuse_booster_timefreeze_activated");
    else if (!_record->AttemptTransacConsumeTimeFreezeBoost())
        Refuse(BoosterTypeEnum::TimeFreeze, "game/no_more_booster");
    else
        HandleTimeFreezeInput();
    _panels.Boost->RefreshStocks(*_record);
    StartListening();
}

void GameUIController::HandleTimeFreezeInput() {
    if (Game()) Game()->AttemptInputTimeFreeze();
    if (_panels.Timer) _panels.Timer->DoAlertTimeFreeze();
    if (_panels.Boost)
        _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::TimeFreeze, BoosterPermissionEnum::Activated);
    Sound([](SoundManager& s) { s.PlayTimeFreezeSound(); });
    ++_timeFreezeCounter;
}

void GameUIController::OnBoosterHintButtonClick() {
    if (!_listenToUserInput || !_record || !_panels.Boost) return;
    if (!_panels.Boost->IsBoostAllowed(BoosterTypeEnum::Hint))
        Refuse(BoosterTypeEnum::Hint, "desc/refuse_booster_hint_activated");
    else if (!_record->AttemptTransacConsumeHintBoost())
        Refuse(BoosterTypeEnum::Hint, "game/no_more_booster");
    else
        HandleHintInput(BoosterHintTriggerEnum::Manual);
    _panels.Boost->RefreshStocks(*_record);
}

void GameUIController::HandleHintInput(BoosterHintTriggerEnum trigger) {
    if (Game()) Game()->AttemptInputHint();
    if (_panels.Boost) _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::Hint, BoosterPermissionEnum::Activated);
    if (trigger == BoosterHintTriggerEnum::StarterHintConversion) return;
    Sound([](SoundManager& s) { s.PlayHintSound(); });
    ++(trigger == BoosterHintTriggerEnum::Manual ? _hintCounter : _autoHintCounter);
}

void GameUIController::OnBoosterOdletBombButtonClick() {
    if (!_listenToUserInput || !_record || !_panels.Boost) return;
    if (!_panels.Boost->IsBoostAllowed(BoosterTypeEnum::OdletBomb)) {
        Refuse(BoosterTypeEnum::OdletBomb, nullptr);
    } else if (!_record->AttemptTransacConsumeSkipOdletBoost()) {
        Refuse(BoosterTypeEnum::OdletBomb, "game/no_more_booster");
    } else {
        _listenToUserInput = false;
        ClearSelectedShape();
        if (Game()) Game()->AttemptInputOdletBomb();
        _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::OdletBomb, BoosterPermissionEnum::Activated);
        Sound([](SoundManager& s) { s.PlayOdletBombSound(); });
        ++_odletBombCounter;
    }
    _panels.Boost->RefreshStocks(*_record);
}

void GameUIController::OnBoosterFlipBunchButtonClick() {
    if (!_listenToUserInput || !_record || !_panels.Boost) return;
    if (!_panels.Boost->IsBoostAllowed(BoosterTypeEnum::FlipBunch)) {
        Refuse(BoosterTypeEnum::FlipBunch, "desc/refuse_booster_bunchofflip_flipleft");
    } else if (!_record->AttemptTransacConsumeAddFlipsBoost()) {
        Refuse(BoosterTypeEnum::FlipBunch, "game/no_more_booster");
    } else {
        if (_panels.Flip) _panels.Flip->RefillFlipBunch();
        _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::FlipBunch, BoosterPermissionEnum::Pending);
        Sound([](SoundManager& s) { s.PlayFlipBunchSound(); });
        ++_flipBunchCounter;
    }
    _panels.Boost->RefreshStocks(*_record);
}

// --- time over -------------------------------------------------------------------------------

void GameUIController::HandleTimerHasReachedEndInput() {
    _listenToUserInput = false;
    GameController* game = Game();
    if (!game || !_record) return;
    game_rules::TimeOverSituation situation;
    situation.SelectedIsTrueOdlet = _selectedShape && _selectedShape->IsTrueOdlet();
    situation.HasReachedOdletRush = game->HasReachedOdletRushMode();
    situation.CurrentOdletIsTheLast = game->CurrentOdletIsTheLast();
    if (_panels.Boost) situation.TimeFreezePermission = _panels.Boost->Permission(BoosterTypeEnum::TimeFreeze);
    situation.Mode = game->CurrentGameMode();
    switch (game_rules::DecideTimeOver(*_record, *_settings, situation)) {
    case TimeOverCaseEnum::Claim:
        HandleSelectShapeInput(_selectedShape);
        if (game->HasReachedOdletRushMode()) game->AttemptInputTimeIsOver();
        return;
    case TimeOverCaseEnum::End:
        ClearSelectedShape();
        game->AttemptInputTimeIsOver();
        return;
    case TimeOverCaseEnum::AutoFreeze:
        HandleTimeFreezeInput();
        if (_panels.Boost) _panels.Boost->RefreshStocks(*_record);
        StartListening();
        return;
    case TimeOverCaseEnum::Skip:
        ClearSelectedShape();
        game->AttemptInputWillHaveToSkipTrueOdlet();
        return;
    case TimeOverCaseEnum::NoSkipper:
        ClearSelectedShape();
        if (_panels.NoSkipper) StartRoutine(_panels.NoSkipper->DoDisplayPanel());
        StartRoutine(DoShowBackdrop(true));
        HideGamePanels(0.3f, 0.2f, 0);
        return;
    }
}

void GameUIController::OnGameControllerWillHaveToSkipTrueOdlet() {
    HideGamePanels(0.2f, 0.2f, 0);
    DisplaySkipperStockPanel();
    Sound([](SoundManager& s) { s.PlayShowOdletSound(); });
    int cost = game_rules::TimeOverSkipCost(*_settings, Game() ? Game()->CurrentGameMode() : GameModeEnum::Normal);
    if (_panels.SkipOdlet) StartRoutine(_panels.SkipOdlet->DoDisplayPanel(cost));
}

void GameUIController::OnGameControllerWillHaveToSpoilTrueOdlet() {
    _listenToUserInput = false;
    HideGamePanels(0.2f, 0.2f, 0);
    DisplaySkipperStockPanel();
    Sound([](SoundManager& s) { s.PlayShowOdletSound(); });
    if (_panels.SpoilOdlet) StartRoutine(_panels.SpoilOdlet->DoDisplayPanel());
}

void GameUIController::OnValidateSkipOdletButtonClick() {
    if (!_panels.SkipOdlet || !_panels.SkipOdlet->TryAct()) return;
    StartRoutine(DoHandleSkipTrueOdletInput(false));
}

void GameUIController::OnValidateSpoilOdletButtonClick() {
    SpoilOdletPanelUIController* spoil = _panels.SpoilOdlet;
    if (!spoil || spoil->IsWaitingForSkippers()) {
        if (spoil) spoil->AlertMustConsumeSkipper();
        return;
    }
    if (!spoil->TryAct()) return;
    StartRoutine(DoHandleSkipTrueOdletInput(true));
}

engine::Routine GameUIController::DoHandleSkipTrueOdletInput(bool isSpoiled) {
    if (isSpoiled)
        co_await _panels.SpoilOdlet->DoWaitHidePanel();
    else
        co_await _panels.SkipOdlet->DoHidePanel();
    HideSkipperStockPanel();
    StartRoutine(DoWaitDisplayGamePanels());
    if (Game()) Game()->AttemptInputSkipTrueOdlet(isSpoiled);
}

// --- continues -------------------------------------------------------------------------------

void GameUIController::OnAskAFriendButtonClick() {
    if (!_panels.NoSkipper || !_panels.NoSkipper->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    StartRoutine(_panels.NoSkipper->DoHidePanel());
    StartRoutine(DoShowBackdrop(false));
    if (_panels.Timer) {
        _panels.Timer->AddTimeToTimer(_settings->NbSecondsOfferedWhenAskingFriend);
        _panels.Timer->StartTimer();
    }
    StartRoutine(DoWaitDisplayGamePanels());
    StartListening();
}

} // namespace odlet
