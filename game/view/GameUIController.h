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
#include "game/IGameUI.h"
#include "game/view/BackKeyRule.h"
#include "game/view/GameInputTracker.h"
#include "progress/ProgressEnums.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace odlet {

class BoostPanelUIController;
class ConfirmQuitPanelUIController;
class EndOfGamePanelUIController;
class FlipPanelUIController;
class GameCompletion;
class GameController;
class OdletRushPanelUIController;
class SkipOdletPanelUIController;
class SlidingPanel;
class SoundManager;
class SpoilOdletPanelUIController;
class TimerPanelUIController;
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
        SlidingPanel* NoSkipper = nullptr;
        EndOfGamePanelUIController* EndOfGame = nullptr;
        engine::GameObject* Backdrop = nullptr;
        engine::GameObject* Vignette = nullptr;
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

    // --- the selection rule and the time-over step ---------------------------------------
    void HandleSelectShapeInput(ShapeController* shape);
    void HandleCancelSelectShapeInput();
    void HandleTimerHasReachedEndInput();
    void HandleTimeFreezeInput();

    // --- state, for the scene and tests ---------------------------------------------
    bool IsListening() const { return _listenToUserInput; }
    ShapeController* SelectedShape() const { return _selectedShape; }
    const GameInputTracker& Input() const { return _input; }
    BackKeyScreen BackKeyState() const;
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
    void StopListeningToUserInput() override { _listenToUserInput = false; }
    void OnGameControllerSilentlyDeactivatingShape(ShapeController* deactivatedShape) override;
    void OnGameControllerHasGeneratedANewTrueOdlet() override;
    void OnGameControllerHasGeneratedANewFalseOdlet() override {}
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
    engine::Routine DoHandleGameStartInput(GameModeEnum mode);
    engine::Routine DoWaitDisplayGamePanels();
    void HideGamePanels(float bottomPanelDuration, float timerPanelDuration, float timerPanelDelayDuration);
    void StartListening();
    engine::Routine DoShowBackdrop(bool shown);
    engine::Routine DoHandleSkipTrueOdletInput(bool isSpoiled);
    engine::Routine DoQuitToMenu();
    void HandleQuitGameInput();
    void Refuse(BoosterTypeEnum type, const char* toastKey);
    void Toast(const char* key, float duration);
    // Plays through the sound facade when one is running.
    template <typename Play>
    void Sound(Play play) const {
        if (_sound) play(*_sound);
    }

    GameController* Game();

    Panels _panels;
    GameCompletion* _record;
    const SettingsSO* _settings;
    GameController* _gameController = nullptr;
    SoundManager* _sound = nullptr;
    engine::Camera* _camera = nullptr;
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
    int _continueCounter = 0;
    int _timeFreezeCounter = 0;
    int _hintCounter = 0;
    int _autoHintCounter = 0;
    int _odletBombCounter = 0;
    int _flipBunchCounter = 0;
};

} // namespace odlet
