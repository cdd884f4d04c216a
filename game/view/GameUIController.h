// The game screen: it plays the rules' call-backs (IGameUI) on its panels -
// the timer gauge, the bottom bar with the flip counter and the boosters,
// the mode choice, the skip, spoil, rush, pause and quit popups, the
// no-skipper panel and the results - reads presses into taps, pans and
// zooms, applies the selection rule, ticks the gauge and the two hidden
// timers while it listens, and keeps the six per-game counters.
//
// It sits on the game controller's object; the panels are made by the
// screen's builder and handed over in Panels.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/HiddenOdletRushTimerController.h"
#include "game/HiddenTemporaryFlipTimerController.h"
#include "game/IGameObserver.h"
#include "game/IGameUI.h"
#include "game/TutorialScriptRules.h"
#include "game/view/BackKeyRule.h"
#include "game/view/GameInputTracker.h"
#include "progress/ProgressEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace odlet {

class BoostPanelUIController;
class ChevronsBackPanelUIController;
class BuyGameModePanelUIController;
class ConfirmQuitPanelUIController;
class EndOfGamePanelUIController;
class FlipPanelUIController;
class GameCompletion;
class GameController;
class NoSkipperAvailablePanelUIController;
class OdletRushPanelUIController;
class PreviewBoosterPanelUIController;
class VirtualMoneyPurchaseSO;
class VisualNotificationPanelUIController;
class SkipOdletPanelUIController;
class SkipperStockPanelUIController;
class SlidingPanel;
class SoundManager;
class SpoilOdletPanelUIController;
class TimerPanelUIController;
class TutorialBottomPanelUIController;
class TutorialStartOrContinuePanelUIController;
struct SettingsSO;

class GameUIController : public engine::Component, public IGameUI, private IGameInputTarget {
public:
    struct Panels {
        TimerPanelUIController* Timer = nullptr;
        SlidingPanel* TimerSlide = nullptr;
        SlidingPanel* BottomBar = nullptr;
        FlipPanelUIController* Flip = nullptr;
        BoostPanelUIController* Boost = nullptr;
        SlidingPanel* PauseButton = nullptr;
        SlidingPanel* ChooseGameMode = nullptr;
        SkipOdletPanelUIController* SkipOdlet = nullptr;
        SpoilOdletPanelUIController* SpoilOdlet = nullptr;
        OdletRushPanelUIController* OdletRush = nullptr;
        SlidingPanel* Pause = nullptr;
        ConfirmQuitPanelUIController* ConfirmQuit = nullptr;
        NoSkipperAvailablePanelUIController* NoSkipper = nullptr;
        PreviewBoosterPanelUIController* PreviewBooster = nullptr;
        VisualNotificationPanelUIController* Notices = nullptr;
        EndOfGamePanelUIController* EndOfGame = nullptr;
        engine::GameObject* Backdrop = nullptr;
        // The animated backdrop on the Backdrop object; without it the object only shows and hides.
        ChevronsBackPanelUIController* Chevrons = nullptr;
        engine::GameObject* Vignette = nullptr;
        // The mode-token panel and the skipper strip (GameUIControllerModes.cpp).
        BuyGameModePanelUIController* BuyGameMode = nullptr;
        SkipperStockPanelUIController* SkipperStock = nullptr;
        TutorialStartOrContinuePanelUIController* TutorialCard = nullptr;
        TutorialBottomPanelUIController* TutorialMessage = nullptr;
    };

    GameUIController(const Panels& panels, GameCompletion* record, const SettingsSO* settings);

    // --- button handlers --------------------------------------------------------------
    void OnChooseNormalModeButtonClick() { OnChooseMode(GameModeEnum::Normal); }
    void OnChooseUnlimitedTimeModeButtonClick() { OnChooseMode(GameModeEnum::UnlimitedTime); }
    void OnChooseUnlimitedFlipModeButtonClick() { OnChooseMode(GameModeEnum::UnlimitedFlip); }
    void OnValidateSkipOdletButtonClick();
    void OnValidateSpoilOdletButtonClick();
    void OnValidateOdletRushButtonClick();
    void OnSkipEndOfGameButtonClick();
    void OnPauseButtonClick();
    void OnResumeButtonClick();
    void OnAbandonButtonClick(bool skipConfirm);
    void OnConfirmQuitButtonClick();
    void OnCancelQuitButtonClick();
    void OnAskAFriendButtonClick();
    void OnBoosterTimeFreezeButtonClick();
    void OnBoosterHintButtonClick();
    void OnBoosterOdletBombButtonClick();
    void OnBoosterFlipBunchButtonClick();
    // Opens the shop on its boosters.
    void OnGetMoreBoosterButtonClick();
    void OnAutoBoosterTimeFreezeButtonClick();
    void OnAutoBoosterHintButtonClick();
    void OnAutoBoosterFlipBunchButtonClick();
    void OnValidatePreviewBoosterButtonClick();
    void OnBackFromPreviewBoosterButtonClick();
    void OnWatchAdToRefillTimerButtonClick();
    void OnContinueWithCoinButtonClick();
    void OnRefillSkipperButtonClick();
    void OnContinueAfterTimeOverButtonClick();
    // A virtual-money purchase made while the screen is open.
    void PurchaseController_OnVirtualMoneyItemPurchasedEvent(const VirtualMoneyPurchaseSO& purchase);
    // The share sheet of the ask-a-friend continue; the composition root
    // hands it over (the sharing layer sits above the game screen).
    std::function<void()> ShareScreenshot;
    // The mode-token panel (GameUIControllerModes.cpp).
    void OnGetMoreUnlimitedTimeTokenButtonclick() { ShowModeTokenPanel(GameModeEnum::UnlimitedTime); }
    void OnGetMoreUnlimitedFlipTokenButtonclick() { ShowModeTokenPanel(GameModeEnum::UnlimitedFlip); }
    void OnBackFromBuyGameModePanelClick();
    void OnValidateBuyGameModeTokenButtonClick();
    void DisplaySkipperStockPanel();
    void HideSkipperStockPanel();
    void OnTutorialStartOrContinueButtonClick();

    // --- the selection rule and the time-over step ---------------------------------------
    void HandleSelectShapeInput(ShapeController* shape);
    void HandleCancelSelectShapeInput();
    void HandleTimerHasReachedEndInput();
    void HandleTimeFreezeInput();
    void HandleWillHaveToSkipTrueOdletInput();
    // The per-frame step of the rewarded video: its reward acts the frame after it closed.
    void ManageAds();

    // --- state, for the scene and tests ---------------------------------------------
    bool IsListening() const { return _listenToUserInput; }
    ShapeController* SelectedShape() const { return _selectedShape; }
    const GameInputTracker& Input() const { return _input; }
    BackKeyScreen BackKeyState() const;
    ShapeselectionInputModeEnum SelectionFilter() const { return _shapeSelectionInputMode; }
    const Panels& ScreenPanels() const { return _panels; }
    // --- the in-game tutorial (GameUIControllerTutorial.cpp) ----------------------------
    engine::Routine DoWaitValidateTutorialStep(TutorialStepValidationEnum validationStep);
    engine::Routine DoHandleStartMistakeDemonstrationInput();
    engine::Routine DoHandleStartFlipDemonstrationInput();
    // Runs the gauge at half speed until its dual step.
    engine::Routine MimicTimerDecreaseTime();
    engine::Routine DoDisplayTutorialStartOrContinuePanel(TutorialStartOrContinuePanelModeEnum mode);
    // A game whose mode has started and that has not ended.
    bool IsGameInProgress() const { return _hasStartedMode && !_hasReachedEnd; }

    // --- IGameUI ------------------------------------------------------------------------
    engine::Routine DoOnGameControllerReadyToChooseMode() override;
    void SetupNoSplitTimer(float timerDuration) override;
    engine::Routine DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                         float bonusTime) override;
    float TimerPanelHeight() const override;
    float BottomPanelHeight() const override;
    float AdBannerHeightInPixels() const override { return 0; }
    void SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) override;
    void SetupTemporaryFlip(bool temporaryFlipExistsInCurrentMode, float temporaryFlipWaitDuration,
                            float temporaryFlipSpoilDuration) override;
    engine::Routine DoOnGameControllerStartGame() override;
    void StopListeningToUserInput() override { SetListening(false); }
    void OnGameControllerSilentlyDeactivatingShape(ShapeController* deactivatedShape) override;
    void OnGameControllerHasGeneratedANewTrueOdlet() override;
    void OnGameControllerHasGeneratedANewFalseOdlet() override;
    float TimeLeftBeforeDualTime() const override;
    engine::Routine DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() override;
    void OnGameControllerRefillTimer(float percent) override;
    void OnGameControllerAddTimeToTimer(float duration) override;
    void HandleHintInput(BoosterHintTriggerEnum trigger) override;
    void OnGameControllerRequestResumeTemporaryFlipTimer() override;
    void OnGameControllerWillHaveToSkipTrueOdlet() override;
    void OnGameControllerWillHaveToSpoilTrueOdlet() override;
    void OnGameControllerForceSelectedShape(ShapeController* forcedSelectedShape) override {
        HandleSelectShapeInput(forcedSelectedShape);
    }
    engine::Routine DoOnGameControllerHasReachedOdletRush(float delayPanels) override;
    void SetupOdletRushTimer(float timerDuration, const std::vector<float>& markerDurations,
                             float hiddenTimerDuration) override;
    void OnGameControllerRestartOdletRushHiddenTimer(float duration) override;
    engine::Routine DoOnGameControllerHasReachedEndOfGame() override;
    void OnGameControllerReadyToDisplayScore(EndOfGameModeEnum endOfGameMode, float baseXP, float trueXPGain,
                                             float boosterXPGain, float currentLevelPreviousGainInCoins, float coinGain,
                                             int nbFullCoins, int nbWood, int nbGold,
                                             bool hasReceivedADailyBonus) override;
    void OnGameControllerReStartNewGame() override;
    int ContinueCounter() const override { return _continueCounter; }
    int TimeFreezeCounter() const override { return _timeFreezeCounter; }
    int HintCounter() const override { return _hintCounter; }
    int AutoHintCounter() const override { return _autoHintCounter; }
    int OdletBombCounter() const override { return _odletBombCounter; }
    int FlipBunchCounter() const override { return _flipBunchCounter; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Frame steps.
    engine::Routine DoStart();
    void ManageInput();
    void ManageBackKey();
    void UpdateTimer();
    void EndOfTemporaryFlipWait();
    PointerFrame ReadPointer() const;

    // IGameInputTarget.
    TapHitEnum Tap(engine::Vec3 position) override;
    bool Pan(engine::Vec3 newPosition, engine::Vec3 lastPosition) override;
    void Zoom(float offset, float speed) override;
    void RepanInsideBounds() override;
    void ResetCamera() override;

    // Selection.
    void SetSelectedShape(ShapeController* shape);
    void ClearSelectedShape();
    void PairWithSelected(ShapeController* shape);

    // Flow.
    void OnChooseMode(GameModeEnum mode);
    // The unlimited modes' refusals and the mode-token panel (GameUIControllerModes.cpp).
    bool RefuseTokenMode(GameModeEnum mode);
    void ShowModeTokenPanel(GameModeEnum mode);
    void SubscribeToPurchases();
    void UnsubscribeFromPurchases();
    engine::Routine DoHandleGameStartInput(GameModeEnum mode);
    engine::Routine DoShowBoosterPreview(GameModeEnum mode, bool freeBoosters, float delay);
    engine::Routine DoOnModeChosen(GameModeEnum mode);
    // Hands the record to the panels that read it.
    void ConnectPanels();
    void AdsManager_RewardedAdToRefillTimerFinishedEvent();
    void AdsManager_RewardedAdToRefillTimerClosedEvent();
    void UnsubscribeFromAds();
    void RefuseBooster(BoosterTypeEnum type, GameRefusalEnum why, const char* toastKey);
    bool TryBooster(BoosterTypeEnum type, const char* toastKey);
    engine::Routine DoWaitDisplayGamePanels();
    void HideGamePanels(float bottomPanelDuration, float timerPanelDuration, float timerPanelDelayDuration);
    void StartListening();
    engine::Routine DoShowBackdrop(bool shown);
    // The vignette darkens the board's edges in, to the look it was built with.
    void ShowVignette();
    engine::Routine DoHandleSkipTrueOdletInput(bool isSpoiled);
    engine::Routine DoQuitToMenu();
    void HandleQuitGameInput();
    void Refuse(BoosterTypeEnum type, const char* toastKey);
    void Toast(const char* key, float duration);
    // The game log, when the game controller reports to one: the screen's
    // requests and changes, in the order they happen.
    IGameObserver* ObserverOf();
    template <typename Report>
    void Observe(Report report) {
        if (IGameObserver* observer = ObserverOf()) report(*observer);
    }
    void Request(GameRequestEnum what, bool ok, GameRefusalEnum why = GameRefusalEnum::None,
                 const ShapeController* shape = nullptr, BoosterTypeEnum booster = BoosterTypeEnum::TimeFreeze,
                 bool on = false, ContinueReadinessEnum how = ContinueReadinessEnum::WaitingForSkipperRefill);
    void SetListening(bool on);
    void ReportGauge(GaugeOpEnum op, float before = 0, float amount = 0, std::vector<float> markers = {});
    // Starts the gauge when it is stopped.
    void StartGauge();
    void ReportFlips();
    void Count(GameCounterEnum counter, int& value);
    // Plays through the sound facade when one is running.
    template <typename Play>
    void Sound(Play play) const {
        if (_sound) play(*_sound);
    }

    GameController* Game();

    // The tutorial's call sites (GameUIControllerTutorial.cpp).
    int TutorialStep() const;
    // The card before this game, after the step's lessons are reset; none
    // for the mode choice.
    std::optional<TutorialStartOrContinuePanelModeEnum> PrepareTutorialCard();
    // At the start of play: the first games' filter and message; true when
    // the flip demonstration takes over the start.
    bool StartTutorialPlay();
    void HandleTutorialSelectShapeInput(ShapeController* shape);
    void CheckFlipReminder();
    void HideTutorialMessage();
    void ShowTutorialMessage(const char* term, float delay);
    engine::Routine DoTutorialFlipLessonEnd();

    Panels _panels;
    GameCompletion* _record;
    const SettingsSO* _settings;
    GameController* _gameController = nullptr;
    SoundManager* _sound = nullptr;
    GameInputTracker _input;
    std::unique_ptr<HiddenOdletRushTimerController> _hiddenOdletRushTimer;
    std::unique_ptr<HiddenTemporaryFlipTimerController> _hiddenTemporaryFlipTimer;
    float _temporaryFlipWaitDuration = 0;
    float _temporaryFlipSpoilDuration = 0;
    bool _listenToUserInput = false;
    bool _isPressOnControl = false;
    ShapeController* _selectedShape = nullptr;
    bool _bottomPanelIsVisible = false;
    bool _timerExistsInCurrentMode = false;
    bool _bottomPanelExistsInCurrentMode = false;
    bool _temporaryFlipExistsInCurrentMode = false;
    bool _hasStartedMode = false;
    bool _hasReachedEnd = false;
    bool _isLeaving = false;
    GameModeEnum _chosenMode = GameModeEnum::Normal;
    // The tutorial card the booster preview was opened from, which its back button returns to.
    std::optional<TutorialStartOrContinuePanelModeEnum> _previewFromTutorialCard;
    ShapeselectionInputModeEnum _shapeSelectionInputMode = ShapeselectionInputModeEnum::NoFilter;
    engine::RoutineHandle _mimicTimerRoutine;
    int _continueCounter = 0;
    int _timeFreezeCounter = 0;
    int _hintCounter = 0;
    int _autoHintCounter = 0;
    int _odletBombCounter = 0;
    int _flipBunchCounter = 0;
    bool _hasJustWatchedAnAdUntilTheEndToRefillTimer = false;
    bool _hasJustClosedAnAd = false;
    int _adFinishedSubscription = -1;
    int _adClosedSubscription = -1;
    int _purchaseSubscription = 0;
};

} // namespace odlet
