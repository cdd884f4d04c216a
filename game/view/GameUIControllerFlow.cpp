// The game screen's sequence: the mode choice, the game panels, a new
// Odlet, the rush, pause and quit, and the end.
#include "audio/SoundManager.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/GameCompletion.h"

namespace odlet {

namespace {

// The wait after the game panels show before the clock runs.
constexpr float StartDelay = 0.3f;

void Hide(engine::Component& host, SlidingPanel* panel) {
    if (panel && panel->IsShown()) host.StartRoutine(panel->DoHidePanel());
}

} // namespace

// --- mode choice and start -------------------------------------------------------------

engine::Routine GameUIController::DoOnGameControllerReadyToChooseMode() {
    StartRoutine(DoShowBackdrop(true));
    if (_panels.ChooseGameMode) co_await _panels.ChooseGameMode->DoDisplayPanel(0.2f);
}

void GameUIController::OnChooseMode(GameModeEnum mode) {
    if (!_panels.ChooseGameMode || !_panels.ChooseGameMode->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayPlaySound(); });
    _chosenMode = mode;
    StartRoutine(DoHandleGameStartInput(mode));
}

engine::Routine GameUIController::DoHandleGameStartInput(GameModeEnum mode) {
    if (_record) _record->TransacConsumeGameModeToken(mode);
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController()) box->HideToast();
    if (_panels.ChooseGameMode) co_await _panels.ChooseGameMode->DoHidePanel();
    co_await DoShowBackdrop(false);
    _hasStartedMode = true;
    if (Game()) Game()->AttemptInputStartGameMode(mode);
}

void GameUIController::SetupNoSplitTimer(float timerDuration) {
    _timerExistsInCurrentMode = true;
    if (_panels.Timer) _panels.Timer->NoSplitModeSetup(timerDuration);
}

engine::Routine GameUIController::DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                                       float bonusTime) {
    _timerExistsInCurrentMode = true;
    if (_panels.Timer)
        co_await _panels.Timer->DoWaitDualModeSetup(timerDuration, dualStep, timeLeftFromPrevious, bonusTime);
}

// The band the gauge takes at the top of the safe area, in the canvas's
// reference units: its height and its gap below the safe area's top edge, at
// its designed place (it may still be parked out of the screen).
float GameUIController::TimerPanelHeight() const {
    if (!_timerExistsInCurrentMode || !_panels.TimerSlide || !_panels.TimerSlide->Panel()) return 0;
    return _panels.TimerSlide->Panel()->SizeDelta.y - _panels.TimerSlide->DesignedY();
}

// The band the bottom bar takes at the bottom of the safe area, in the
// canvas's reference units: its height and its gap above the bottom edge.
float GameUIController::BottomPanelHeight() const {
    if (!_panels.BottomBar || !_panels.BottomBar->Panel()) return 0;
    return _panels.BottomBar->Panel()->SizeDelta.y + _panels.BottomBar->DesignedY();
}

void GameUIController::SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) {
    _bottomPanelExistsInCurrentMode = true;
    if (_panels.Boost) {
        _panels.Boost->Setup(boostersAreDiplayed, Game() ? Game()->CurrentGameMode() : _chosenMode);
        if (_record) _panels.Boost->RefreshStocks(*_record);
    }
    if (_panels.Flip) {
        _panels.Flip->Setup(nbStarterFlip);
        if (boostersAreDiplayed && nbStarterFlip == -1) _panels.Flip->DoAlertUnlimitedFlipMode(0.5f);
    }
}

void GameUIController::SetupTemporaryFlip(bool temporaryFlipExistsInCurrentMode, float temporaryFlipWaitDuration,
                                          float temporaryFlipSpoilDuration) {
    _temporaryFlipExistsInCurrentMode = temporaryFlipExistsInCurrentMode;
    if (!temporaryFlipExistsInCurrentMode) return;
    _temporaryFlipWaitDuration = temporaryFlipWaitDuration;
    _temporaryFlipSpoilDuration = temporaryFlipSpoilDuration;
    _hiddenTemporaryFlipTimer = std::make_unique<HiddenTemporaryFlipTimerController>();
    _hiddenTemporaryFlipTimer->Setup(temporaryFlipWaitDuration, temporaryFlipSpoilDuration);
}

engine::Routine GameUIController::DoOnGameControllerStartGame() {
    co_await DoWaitDisplayGamePanels();
    co_await engine::WaitSeconds{StartDelay};
    if (_timerExistsInCurrentMode && _panels.Timer) _panels.Timer->StartTimer();
    if (_temporaryFlipExistsInCurrentMode && _hiddenTemporaryFlipTimer) _hiddenTemporaryFlipTimer->StartTimer();
    StartListening();
}

void GameUIController::StartListening() {
    _listenToUserInput = true;
    _input.ForgetPress();
}

engine::Routine GameUIController::DoWaitDisplayGamePanels() {
    if (_timerExistsInCurrentMode && _panels.TimerSlide) StartRoutine(_panels.TimerSlide->DoDisplayPanel());
    if (_panels.PauseButton) StartRoutine(_panels.PauseButton->DoDisplayPanel());
    if (_bottomPanelExistsInCurrentMode && _panels.BottomBar) {
        co_await _panels.BottomBar->DoDisplayPanel();
        _bottomPanelIsVisible = true;
    }
}

void GameUIController::HideGamePanels(float bottomPanelDuration, float timerPanelDuration,
                                      float timerPanelDelayDuration) {
    (void)bottomPanelDuration, (void)timerPanelDuration, (void)timerPanelDelayDuration;
    _bottomPanelIsVisible = false;
    Hide(*this, _panels.BottomBar);
    Hide(*this, _panels.TimerSlide);
    Hide(*this, _panels.PauseButton);
}

engine::Routine GameUIController::DoShowBackdrop(bool shown) {
    if (_panels.Backdrop) _panels.Backdrop->SetActive(shown);
    co_return;
}

// --- play ----------------------------------------------------------------------------------

void GameUIController::OnGameControllerHasGeneratedANewTrueOdlet() {
    if (_timerExistsInCurrentMode && _panels.Timer) {
        if (!_panels.Timer->IsStarted()) _panels.Timer->RemoveTimeFreeze();
        if (_panels.Boost && !_panels.Boost->IsBoostNonApplicable(BoosterTypeEnum::TimeFreeze))
            _panels.Boost->ChangeBoostPermission(BoosterTypeEnum::TimeFreeze, BoosterPermissionEnum::Applicable);
        _panels.Timer->StartTimer();
    }
    if (_panels.Boost)
        for (BoosterTypeEnum type : {BoosterTypeEnum::Hint, BoosterTypeEnum::OdletBomb})
            if (!_panels.Boost->IsBoostNonApplicable(type))
                _panels.Boost->ChangeBoostPermission(type, BoosterPermissionEnum::Applicable);
    if (_temporaryFlipExistsInCurrentMode && _hiddenTemporaryFlipTimer) {
        _hiddenTemporaryFlipTimer->Setup(_temporaryFlipWaitDuration, _temporaryFlipSpoilDuration);
        _hiddenTemporaryFlipTimer->StartTimer();
    }
    StartListening();
}

float GameUIController::TimeLeftBeforeDualTime() const {
    return _panels.Timer ? _panels.Timer->TimeLeftBeforeDualStep() : 0;
}

engine::Routine GameUIController::DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() {
    _listenToUserInput = false;
    TimerPanelUIController* timer = _panels.Timer;
    if (_timerExistsInCurrentMode && timer && timer->SplitMode() == TimerSplitModeEnum::Dual &&
        timer->TimeLeftBeforeDualStep() > 0)
        co_await timer->DoWaitAnimationStockTimeOverDualStep();
    else
        co_await engine::NextFrame{};
}

void GameUIController::OnGameControllerRefillTimer(float percent) {
    if (_panels.Timer) _panels.Timer->RefillTimer(percent);
}

void GameUIController::OnGameControllerAddTimeToTimer(float duration) {
    if (_panels.Timer) _panels.Timer->AddTimeToTimer(duration);
}

void GameUIController::OnGameControllerRequestResumeTemporaryFlipTimer() {
    if (_hiddenTemporaryFlipTimer) _hiddenTemporaryFlipTimer->Resume();
}

// --- the rush ------------------------------------------------------------------------------

engine::Routine GameUIController::DoOnGameControllerHasReachedOdletRush(float delayPanels) {
    _listenToUserInput = false;
    if (_hiddenTemporaryFlipTimer && _hiddenTemporaryFlipTimer->IsStarted()) _hiddenTemporaryFlipTimer->StopTimer();
    if (_panels.Timer && !_panels.Timer->IsStarted()) _panels.Timer->RemoveTimeFreeze();
    HideGamePanels(0.3f, 0.2f, 0);
    co_await engine::WaitSeconds{delayPanels};
    StartRoutine(DoShowBackdrop(true));
    if (_panels.OdletRush)
        StartRoutine(_panels.OdletRush->DoDisplayPanel(0.5f, _record && _record->Tuto().HasLearnedAboutOdletRush));
}

void GameUIController::SetupOdletRushTimer(float timerDuration, const std::vector<float>& markerDurations,
                                           float hiddenTimerDuration) {
    _timerExistsInCurrentMode = true;
    if (_panels.Timer) _panels.Timer->ManySplitModeSetup(timerDuration, markerDurations);
    DebugHelper::Log("SETUP HIDDEN TIMER for: " + std::to_string(hiddenTimerDuration) + " seconds.");
    _hiddenOdletRushTimer = std::make_unique<HiddenOdletRushTimerController>();
    _hiddenOdletRushTimer->Setup(hiddenTimerDuration);
}

void GameUIController::OnGameControllerRestartOdletRushHiddenTimer(float duration) {
    if (!_hiddenOdletRushTimer) _hiddenOdletRushTimer = std::make_unique<HiddenOdletRushTimerController>();
    _hiddenOdletRushTimer->Setup(duration);
    _hiddenOdletRushTimer->StartTimer();
}

void GameUIController::OnValidateOdletRushButtonClick() {
    OdletRushPanelUIController* rush = _panels.OdletRush;
    if (!rush || !rush->CanValidate() || !rush->TryAct()) return;
    StartRoutine(rush->DoHidePanel());
    StartRoutine(DoShowBackdrop(false));
    if (_panels.Flip) _panels.Flip->DisableFlip();
    if (Game()) Game()->AttemptInputValidateOdletRush();
    StartRoutine(DoWaitDisplayGamePanels());
    if (_panels.Timer) {
        _panels.Timer->AnimationOdletRush();
        _panels.Timer->StartTimer();
    }
    if (_hiddenOdletRushTimer) _hiddenOdletRushTimer->StartTimer();
    StartListening();
}

// --- pause and quit ------------------------------------------------------------------------

void GameUIController::OnPauseButtonClick() {
    if (!_listenToUserInput) {
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        return;
    }
    Sound([](SoundManager& s) {
        s.PlayButtonSound();
        s.PauseMusic();
    });
    _listenToUserInput = false;
    StartRoutine(DoShowBackdrop(true));
    if (_panels.Pause) StartRoutine(_panels.Pause->DoDisplayPanel());
    HideGamePanels(0.3f, 0.2f, 0);
}

void GameUIController::OnResumeButtonClick() {
    if (!_panels.Pause || !_panels.Pause->TryAct()) return;
    Sound([](SoundManager& s) {
        s.PlayButtonSound();
        s.ResumeMusic();
    });
    StartRoutine(_panels.Pause->DoHidePanel());
    StartRoutine(DoShowBackdrop(false));
    StartRoutine(DoWaitDisplayGamePanels());
    StartListening();
}

void GameUIController::OnAbandonButtonClick(bool skipConfirm) {
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController()) box->HideToast();
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    if (skipConfirm) {
        HandleQuitGameInput();
        return;
    }
    if (_panels.ConfirmQuit && !_panels.ConfirmQuit->IsShown()) StartRoutine(_panels.ConfirmQuit->DoDisplayPanel());
}

void GameUIController::OnConfirmQuitButtonClick() {
    if (!_panels.ConfirmQuit || !_panels.ConfirmQuit->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    if (_record && _settings) {
        _record->SkipperStock().ConsumeSkippers(_settings->NbSkipperConsumedDefault);
        UserDataManager::SaveGameCompletion();
    }
    _hasReachedEnd = true;
    HandleQuitGameInput();
}

void GameUIController::OnCancelQuitButtonClick() {
    if (!_panels.ConfirmQuit || !_panels.ConfirmQuit->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    StartRoutine(_panels.ConfirmQuit->DoHidePanel());
}

void GameUIController::HandleQuitGameInput() {
    if (_isLeaving) return;
    _isLeaving = true;
    _listenToUserInput = false;
    if (TransitionUIController* transition = PersistenceManager::TransitionUIController())
        StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene(SceneNames::Menu));
}

void GameUIController::OnApplicationPause(bool paused) {
    // A phone that loses focus mid-game comes back to the pause popup.
    if (paused && _listenToUserInput && BackKeyAction(BackKeyState()) == BackKeyActionEnum::Pause) OnPauseButtonClick();
}

void GameUIController::OnApplicationQuit() {
    // Quitting the program mid-game is leaving it: it costs what a
    // confirmed quit costs, and the record is saved before the process ends.
    if (!IsGameInProgress() || _isLeaving || !_record || !_settings) return;
    _record->SkipperStock().ConsumeSkippers(_settings->NbSkipperConsumedDefault);
    UserDataManager::SaveGameCompletion();
    _hasReachedEnd = true;
}

// --- the end ---------------------------------------------------------------------------------

engine::Routine GameUIController::DoOnGameControllerHasReachedEndOfGame() {
    _hasReachedEnd = true;
    _listenToUserInput = false;
    HideGamePanels(0.3f, 0.2f, 0);
    co_await engine::WaitSeconds{0.4f};
    if (_panels.Vignette) _panels.Vignette->SetActive(true);
}

void GameUIController::OnGameControllerReadyToDisplayScore(EndOfGameModeEnum endOfGameMode, float baseXP,
                                                           float trueXPGain, float boosterXPGain,
                                                           float currentLevelPreviousGainInCoins, float coinGain,
                                                           int nbFullCoins, int nbWood, int nbGold,
                                                           bool hasReceivedADailyBonus) {
    EndOfGameValues values{endOfGameMode, baseXP,      trueXPGain, boosterXPGain, currentLevelPreviousGainInCoins,
                           coinGain,      nbFullCoins, nbWood,     nbGold,        hasReceivedADailyBonus};
    if (_panels.EndOfGame) StartRoutine(_panels.EndOfGame->DoDisplayPanel(values));
}

void GameUIController::OnSkipEndOfGameButtonClick() {
    EndOfGamePanelUIController* panel = _panels.EndOfGame;
    if (!panel || !panel->IsShown()) return;
    if (panel->SkippableState() != EndOfGameSkippableStateEnum::AcceptSkipToClose) {
        panel->AttemptSkip();
        return;
    }
    if (!panel->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    StartRoutine(panel->DoHidePanel());
    HandleQuitGameInput();
}

void GameUIController::OnGameControllerReStartNewGame() {
    if (_isLeaving) return;
    _isLeaving = true;
    if (TransitionUIController* transition = PersistenceManager::TransitionUIController())
        StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene(SceneNames::Game));
}

void GameUIController::Toast(const char* key, float duration) {
    std::string text = engine::Localization::Main().Translate(key);
    if (text.empty()) return;
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0, duration);
}

} // namespace odlet
