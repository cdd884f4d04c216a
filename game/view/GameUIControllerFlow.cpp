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
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/GameScreenRules.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/ChevronsBackPanelUIController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/GameCompletion.h"

#include <algorithm>

namespace odlet {

namespace {

// The wait after the game panels show before the clock runs.
constexpr float StartDelay = 0.3f;
constexpr float VignetteFadeDuration = 0.6f;

// Starts the slide on the host and returns at once. A null or already hidden panel is left alone,
// so callers need no tests of their own.
void Hide(engine::Component& host, SlidingPanel* panel) {
    if (panel && panel->IsShown()) host.StartRoutine(panel->DoHidePanel());
}

} // namespace

// --- mode choice and start -------------------------------------------------------------

engine::Routine GameUIController::DoOnGameControllerReadyToChooseMode() {
    // A tutorial card takes the place of the mode choice: when there is one, neither the backdrop
    // nor the choice panel is shown from here.
    if (std::optional<TutorialStartOrContinuePanelModeEnum> card = PrepareTutorialCard()) {
        co_await DoDisplayTutorialStartOrContinuePanel(*card);
        co_return;
    }
    StartRoutine(DoShowBackdrop(true));
    if (_panels.ChooseGameMode) co_await _panels.ChooseGameMode->DoDisplayPanel(0.2f);
}

void GameUIController::OnChooseMode(GameModeEnum mode) {
    // Asked before TryAct, so a mode refused for its token leaves the choice panel open and its
    // action unused.
    if (RefuseTokenMode(mode)) return;
    if (!_panels.ChooseGameMode || !_panels.ChooseGameMode->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayPlaySound(); });
    _chosenMode = mode;
    StartRoutine(DoOnModeChosen(mode));
}

// Every path into a mode, with or without the booster preview, ends here. The token is consumed at
// this point and not at the mode choice, so giving up during the preview costs nothing.
engine::Routine GameUIController::DoHandleGameStartInput(GameModeEnum mode) {
    if (_record) _record->TransacConsumeGameModeToken(mode);
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController()) box->HideToast();
    if (_panels.ChooseGameMode && _panels.ChooseGameMode->IsShown()) co_await _panels.ChooseGameMode->DoHidePanel();
    // Awaited, so the game controller is told to start only after the mode choice and the backdrop
    // have gone.
    co_await DoShowBackdrop(false);
    _hasStartedMode = true;
    if (Game()) Game()->AttemptInputStartGameMode(mode);
}

void GameUIController::SetupNoSplitTimer(float timerDuration) {
    // Set even without a timer panel: it says that the mode has a gauge, and the methods that
    // show, start or measure the gauge test it.
    _timerExistsInCurrentMode = true;
    if (_panels.Timer) _panels.Timer->NoSplitModeSetup(timerDuration);
    ReportGauge(GaugeOpEnum::Single);
}

engine::Routine GameUIController::DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                                       float bonusTime) {
    _timerExistsInCurrentMode = true;
    // Reported before the panel's setup is awaited, so observers learn the new gauge at once and
    // not after the setup has played.
    Observe([&](IGameObserver& o) {
        GaugeChange change;
        change.Op = GaugeOpEnum::Dual;
        // The step, the carried time and the bonus add up but never pass the capacity. With a
        // capacity of 60, a step of 30, 12 carried and a bonus of 5 give 47; 25 carried and a
        // bonus of 10 would give 65 and are held to 60.
        change.Left = std::min(dualStep + timeLeftFromPrevious + bonusTime, timerDuration);
        change.Capacity = timerDuration;
        change.DualStep = dualStep;
        change.Carried = timeLeftFromPrevious;
        change.Bonus = bonusTime;
        o.OnGaugeChanged(change);
    });
    if (_panels.Timer)
        co_await _panels.Timer->DoWaitDualModeSetup(timerDuration, dualStep, timeLeftFromPrevious, bonusTime);
}

// The band the gauge takes at the top of the safe area, in the canvas's
// reference units: its height and its gap below the safe area's top edge, at
// its designed place (it may still be parked out of the screen).
float GameUIController::TimerPanelHeight() const {
    if (!_timerExistsInCurrentMode || !_panels.TimerSlide || !_panels.TimerSlide->Panel()) return 0;
    // The designed position is negative below the top edge, so subtracting it adds the gap: a
    // height of 120 placed at -20 takes a band of 140.
    return _panels.TimerSlide->Panel()->SizeDelta.y - _panels.TimerSlide->DesignedY();
}

// The band the bottom bar takes at the bottom of the safe area, in the
// canvas's reference units: its height and its gap above the bottom edge.
float GameUIController::BottomPanelHeight() const {
    if (!_panels.BottomBar || !_panels.BottomBar->Panel()) return 0;
    // Here the designed position is positive above the bottom edge, so it is added: a height of
    // 150 placed at 30 takes a band of 180.
    return _panels.BottomBar->Panel()->SizeDelta.y + _panels.BottomBar->DesignedY();
}

void GameUIController::SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) {
    _bottomPanelExistsInCurrentMode = true;
    if (_panels.Boost) {
        _panels.Boost->Setup(boostersAreDiplayed, Game() ? Game()->CurrentGameMode() : _chosenMode);
        if (_record) {
            _panels.Boost->RefreshStocks(*_record);
            // Stocks are refreshed for the whole panel at once, but the automatic mode is
            // refreshed only for the types that have one.
            for (BoosterTypeEnum type : BoostPanelUIController::Order)
                if (BoostPanelUIController::HasAutoMode(type)) _panels.Boost->RefreshAutoMode(type, *_record);
        }
    }
    if (_panels.Flip) {
        _panels.Flip->Setup(nbStarterFlip);
        ReportFlips();
        // A starting count of -1 stands for unlimited flips. The alert is shown only when the
        // boosters are displayed too.
        if (boostersAreDiplayed && nbStarterFlip == -1) _panels.Flip->DoAlertUnlimitedFlipMode(0.5f);
    }
}

// When the mode has no temporary flip, only the flag changes. The durations and any earlier timer
// are left as they were, so code that starts the timer must test the flag first.
void GameUIController::SetupTemporaryFlip(bool temporaryFlipExistsInCurrentMode, float temporaryFlipWaitDuration,
                                          float temporaryFlipSpoilDuration) {
    _temporaryFlipExistsInCurrentMode = temporaryFlipExistsInCurrentMode;
    if (!temporaryFlipExistsInCurrentMode) return;
    // Kept because the timer is set up again with the same durations for each new Odlet.
    _temporaryFlipWaitDuration = temporaryFlipWaitDuration;
    _temporaryFlipSpoilDuration = temporaryFlipSpoilDuration;
    _hiddenTemporaryFlipTimer = std::make_unique<HiddenTemporaryFlipTimerController>(ObserverOf());
    _hiddenTemporaryFlipTimer->Setup(temporaryFlipWaitDuration, temporaryFlipSpoilDuration);
}

engine::Routine GameUIController::DoOnGameControllerStartGame() {
    // When the tutorial takes over the start, this routine neither shows the panels nor starts the
    // gauge.
    if (StartTutorialPlay()) co_return;
    co_await DoWaitDisplayGamePanels();
    co_await engine::WaitSeconds{StartDelay};
    StartGauge();
    if (_temporaryFlipExistsInCurrentMode && _hiddenTemporaryFlipTimer) _hiddenTemporaryFlipTimer->StartTimer();
    // Listening comes last, after the panels are in place and the clocks have started, so no input
    // is taken before play has begun.
    StartListening();
}

void GameUIController::StartListening() {
    SetListening(true);
    // Drops a press noted before listening resumed, so that a touch on a closing panel is not
    // carried into play.
    _input.ForgetPress();
}

// The gauge and the pause button slide in on their own; only the bottom bar is awaited. A mode
// without that bar therefore finishes here at once, while the other slides are still running.
engine::Routine GameUIController::DoWaitDisplayGamePanels() {
    if (_timerExistsInCurrentMode && _panels.TimerSlide) StartRoutine(_panels.TimerSlide->DoDisplayPanel());
    if (_panels.PauseButton) StartRoutine(_panels.PauseButton->DoDisplayPanel());
    if (_bottomPanelExistsInCurrentMode && _panels.BottomBar) {
        co_await _panels.BottomBar->DoDisplayPanel();
        // Set only once the bar has arrived, whereas HideGamePanels clears it before the bar
        // starts to leave. It is therefore never true during a hide started there.
        _bottomPanelIsVisible = true;
    }
}

void GameUIController::HideGamePanels(float bottomPanelDuration, float timerPanelDuration,
                                      float timerPanelDelayDuration) {
    (void)bottomPanelDuration, (void)timerPanelDuration, (void)timerPanelDelayDuration;
    _bottomPanelIsVisible = false;
    HideTutorialMessage();
    Hide(*this, _panels.BottomBar);
    Hide(*this, _panels.TimerSlide);
    Hide(*this, _panels.PauseButton);
}

engine::Routine GameUIController::DoShowBackdrop(bool shown) {
    // The chevrons, when present, replace the plain backdrop entirely. They take time to move, so
    // awaiting this routine matters; the plain backdrop switches at once.
    if (ChevronsBackPanelUIController* chevrons = _panels.Chevrons) {
        if (shown)
            co_await chevrons->DoWaitDisplayChevrons();
        else
            co_await chevrons->DoWaitHideChevrons();
        co_return;
    }
    if (_panels.Backdrop) _panels.Backdrop->SetActive(shown);
}

// --- play ----------------------------------------------------------------------------------

void GameUIController::OnGameControllerHasGeneratedANewTrueOdlet() {
    if (_timerExistsInCurrentMode && _panels.Timer) {
        // A freeze still in force on a stopped timer belongs to the previous Odlet. It is removed
        // before the gauge starts, so that it does not hold the new one.
        if (!_panels.Timer->IsStarted()) _panels.Timer->RemoveTimeFreeze();
        StartGauge();
    }
    // Each new permission is worked out from the current one, so what happened to a booster during
    // the last Odlet can carry over as the rule decides.
    if (_panels.Boost)
        for (BoosterTypeEnum type : BoostPanelUIController::Order)
            _panels.Boost->ChangeBoostPermission(
                type, game_rules::PermissionAtNewOdlet(type, _panels.Boost->Permission(type)));
    if (_temporaryFlipExistsInCurrentMode && _hiddenTemporaryFlipTimer) {
        // Set up again before starting, so the wait begins afresh for this Odlet and does not go
        // on from the last one.
        _hiddenTemporaryFlipTimer->Setup(_temporaryFlipWaitDuration, _temporaryFlipSpoilDuration);
        _hiddenTemporaryFlipTimer->StartTimer();
    }
    StartListening();
    // Tutorial steps above zero are not validated from here.
    if (TutorialStep() <= 0)
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasGeneratedANewTrueOdlet));
}

float GameUIController::TimeLeftBeforeDualTime() const {
    // Without a timer panel the answer is 0, the same as when no time is left before the step.
    return _panels.Timer ? _panels.Timer->TimeLeftBeforeDualStep() : 0;
}

engine::Routine GameUIController::DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() {
    SetListening(false);
    TimerPanelUIController* timer = _panels.Timer;
    // The stock animation needs a dual gauge with time left before its step. In the other cases
    // the routine still waits one frame, so the caller resumes later on both paths.
    if (_timerExistsInCurrentMode && timer && timer->SplitMode() == TimerSplitModeEnum::Dual &&
        timer->TimeLeftBeforeDualStep() > 0)
        co_await timer->DoWaitAnimationStockTimeOverDualStep();
    else
        co_await engine::NextFrame{};
}

void GameUIController::OnGameControllerRefillTimer(float percent) {
    if (!_panels.Timer) return;
    // Read before the refill changes it, since the report needs the old value as well as the
    // amount.
    float before = _panels.Timer->TimeLeft();
    _panels.Timer->RefillTimer(percent);
    // The percentage is used as a fraction of the capacity: 0.25 of a gauge of 60 is reported as
    // 15.
    ReportGauge(GaugeOpEnum::Add, before, _panels.Timer->Capacity() * percent);
}

void GameUIController::OnGameControllerAddTimeToTimer(float duration) {
    if (!_panels.Timer) return;
    float before = _panels.Timer->TimeLeft();
    _panels.Timer->AddTimeToTimer(duration);
    ReportGauge(GaugeOpEnum::Add, before, duration);
}

void GameUIController::OnGameControllerRequestResumeTemporaryFlipTimer() {
    if (_hiddenTemporaryFlipTimer) _hiddenTemporaryFlipTimer->Resume();
}

// --- the rush ------------------------------------------------------------------------------

engine::Routine GameUIController::DoOnGameControllerHasReachedOdletRush(float delayPanels) {
    // Input stops first, then the temporary flip timer, so neither can act on the game while the
    // rush panel is being brought in.
    SetListening(false);
    if (_hiddenTemporaryFlipTimer && _hiddenTemporaryFlipTimer->IsStarted()) _hiddenTemporaryFlipTimer->StopTimer();
    if (_panels.Timer && !_panels.Timer->IsStarted()) _panels.Timer->RemoveTimeFreeze();
    HideGamePanels(0.3f, 0.2f, 0);
    // The backdrop and the rush panel wait for this delay, which leaves the game panels time to
    // begin leaving.
    co_await engine::WaitSeconds{delayPanels};
    StartRoutine(DoShowBackdrop(true));
    // Without a record the player is treated as not having learned about the rush.
    if (_panels.OdletRush)
        StartRoutine(_panels.OdletRush->DoDisplayPanel(0.5f, _record && _record->Tuto().HasLearnedAboutOdletRush));
}

// Prepares both clocks of the rush, the visible gauge with its markers and the hidden timer, but
// starts neither. OnValidateOdletRushButtonClick starts them once the player confirms.
void GameUIController::SetupOdletRushTimer(float timerDuration, const std::vector<float>& markerDurations,
                                           float hiddenTimerDuration) {
    _timerExistsInCurrentMode = true;
    if (_panels.Timer) _panels.Timer->ManySplitModeSetup(timerDuration, markerDurations);
    ReportGauge(GaugeOpEnum::Rush, 0, 0, markerDurations);
    DebugHelper::Log("SETUP HIDDEN TIMER for: " + std::to_string(hiddenTimerDuration) + " seconds.");
    _hiddenOdletRushTimer = std::make_unique<HiddenOdletRushTimerController>(ObserverOf());
    _hiddenOdletRushTimer->Setup(hiddenTimerDuration);
}

void GameUIController::OnGameControllerRestartOdletRushHiddenTimer(float duration) {
    // Created on demand, because a restart may be asked for before any rush setup has made the
    // timer. Unlike the first setup, this one starts at once.
    if (!_hiddenOdletRushTimer) _hiddenOdletRushTimer = std::make_unique<HiddenOdletRushTimerController>(ObserverOf());
    _hiddenOdletRushTimer->Setup(duration);
    _hiddenOdletRushTimer->StartTimer();
}

void GameUIController::OnValidateOdletRushButtonClick() {
    OdletRushPanelUIController* rush = _panels.OdletRush;
    // CanValidate is asked before TryAct, so a click that comes too early does not use up the
    // panel's action.
    if (!rush || !rush->CanValidate() || !rush->TryAct()) return;
    Request(GameRequestEnum::RushConfirmed, true);
    StartRoutine(rush->DoHidePanel());
    StartRoutine(DoShowBackdrop(false));
    if (_panels.Flip) {
        // Flips are turned off when the rush is confirmed, before the game controller is told, so
        // none can be used during the rush.
        _panels.Flip->DisableFlip();
        Observe([](IGameObserver& o) { o.OnFlipsDisabled(); });
    }
    if (Game()) Game()->AttemptInputValidateOdletRush();
    // Not awaited: the gauge, the hidden timer and the listening all start while the panels are
    // still sliding in.
    StartRoutine(DoWaitDisplayGamePanels());
    if (_panels.Timer) {
        _panels.Timer->AnimationOdletRush();
        StartGauge();
    }
    if (_hiddenOdletRushTimer) _hiddenOdletRushTimer->StartTimer();
    StartListening();
}

// --- pause and quit ------------------------------------------------------------------------

void GameUIController::OnPauseButtonClick() {
    if (!_listenToUserInput) {
        // The refusal is reported only during a game, but the error sound is played in either
        // case.
        if (IsGameInProgress()) Request(GameRequestEnum::Pause, false, GameRefusalEnum::NotListening);
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        return;
    }
    Request(GameRequestEnum::Pause, true);
    Observe([](IGameObserver& o) { o.OnPause(); });
    Sound([](SoundManager& s) {
        s.PlayButtonSound();
        s.PauseMusic();
    });
    // Turned off after the request and the observers have been told, so a second pause click is
    // refused by the test at the top.
    SetListening(false);
    StartRoutine(DoShowBackdrop(true));
    if (_panels.Pause) StartRoutine(_panels.Pause->DoDisplayPanel());
    HideGamePanels(0.3f, 0.2f, 0);
}

// Undoes the pause step by step: music, pause panel, backdrop, game panels. Listening resumes at
// once, without waiting for the slides.
void GameUIController::OnResumeButtonClick() {
    if (!_panels.Pause || !_panels.Pause->TryAct()) return;
    Request(GameRequestEnum::Resume, true);
    Observe([](IGameObserver& o) { o.OnResume(); });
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
        // Left without cost (the mode choice, the no-skipper panel).
        if (IsGameInProgress() && !_isLeaving) Request(GameRequestEnum::Leave, true);
        HandleQuitGameInput();
        return;
    }
    if (_panels.ConfirmQuit && !_panels.ConfirmQuit->IsShown()) StartRoutine(_panels.ConfirmQuit->DoDisplayPanel());
}

void GameUIController::OnConfirmQuitButtonClick() {
    if (!_panels.ConfirmQuit || !_panels.ConfirmQuit->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    // Taken once at the start, so the quit request and the skipper notice agree even though the
    // state changes in between.
    bool inProgress = IsGameInProgress();
    if (inProgress) Request(GameRequestEnum::Quit, true);
    if (_record && _settings) {
        // The cost is taken and saved before the scene change begins, so the menu is reached with
        // the reduced stock already on record.
        _record->SkipperStock().ConsumeSkippers(_settings->NbSkipperConsumedDefault);
        UserDataManager::SaveGameCompletion();
        int left = _record->SkipperStock().CurrentStock();
        if (inProgress) Observe([left](IGameObserver& o) { o.OnSkippersChanged(left); });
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
    // Only the first call goes on. The flag is shared with the restart, so a quit and a restart
    // cannot both start a scene transition, and it also stops OnApplicationQuit from charging a
    // confirmed quit twice.
    if (_isLeaving) return;
    _isLeaving = true;
    SetListening(false);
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
    SetListening(false);
    HideGamePanels(0.3f, 0.2f, 0);
    // The vignette must wait until the chevrons have closed; without chevrons a fixed wait of 0.4
    // takes their place.
    if (_panels.Chevrons)
        co_await _panels.Chevrons->DoWaitQuickChevrons();
    else
        co_await engine::WaitSeconds{0.4f};
    if (_panels.Vignette) ShowVignette();
}

// The caller must have checked that the vignette exists, as it is used here without a test. A
// vignette without an image is simply switched on, with no fade.
void GameUIController::ShowVignette() {
    engine::GameObject* vignette = _panels.Vignette;
    vignette->SetActive(true);
    auto* image = vignette->GetComponent<engine::Image>();
    if (!image) return;
    // The opacity set on the image is the target of the fade, so it must be read before it is
    // zeroed: an image at 0.8 drops to 0 and climbs back to 0.8 in 0.6 seconds.
    float alpha = image->GetAlpha();
    image->SetAlpha(0);
    // Both lambdas hold a plain pointer to the image, which must outlive the fade.
    engine::TweenManager::To([image] { return image->GetAlpha(); }, [image](float a) { image->SetAlpha(a); }, alpha,
                             VignetteFadeDuration)
        ->SetEase(engine::EaseEnum::OutSine)
        ->SetTarget(image);
}

void GameUIController::OnGameControllerReadyToDisplayScore(EndOfGameModeEnum endOfGameMode, float baseXP,
                                                           float trueXPGain, float boosterXPGain,
                                                           float currentLevelPreviousGainInCoins, float coinGain,
                                                           int nbFullCoins, int nbWood, int nbGold,
                                                           bool hasReceivedADailyBonus) {
    // Filled by position, so the order must match the fields of EndOfGameValues. Many neighbours
    // share a type, and two swapped values would still compile.
    EndOfGameValues values{endOfGameMode, baseXP,      trueXPGain, boosterXPGain, currentLevelPreviousGainInCoins,
                           coinGain,      nbFullCoins, nbWood,     nbGold,        hasReceivedADailyBonus};
    if (_panels.EndOfGame) StartRoutine(_panels.EndOfGame->DoDisplayPanel(values));
}

void GameUIController::OnSkipEndOfGameButtonClick() {
    EndOfGamePanelUIController* panel = _panels.EndOfGame;
    if (!panel || !panel->IsShown()) return;
    // Until the panel accepts closing, a click only asks it to skip ahead. Only a click made in
    // the closing state hides the panel and returns to the menu.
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
    // Shares the leaving flag with HandleQuitGameInput: whichever comes first decides whether the
    // menu or a new game is loaded.
    _isLeaving = true;
    // The game scene is the one shown: only a reload makes it afresh.
    if (TransitionUIController* transition = PersistenceManager::TransitionUIController())
        StartRoutine(transition->DoWaitTransitionReloadScene(SceneNames::Game));
}

void GameUIController::Toast(const char* key, float duration) {
    std::string text = engine::Localization::Main().Translate(key);
    // A key whose translation is empty shows no toast, in place of an empty one.
    if (text.empty()) return;
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0, duration);
}

} // namespace odlet
