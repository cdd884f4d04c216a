// A headless game screen for the game tests: the gauge and the two hidden
// timers, listening, selection and flips, the per-game counters, and the
// time-over step of the real screen. It answers every call of the rules at
// once (one frame for its routines), chooses a mode when asked to, and
// confirms the skip and spoil popups and the rush announcement a little
// later, as a player would. Every call it gets goes into a journal.
#pragma once

#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"
#include "game/GameController.h"
#include "game/HiddenOdletRushTimerController.h"
#include "game/HiddenTemporaryFlipTimerController.h"
#include "game/IGameUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace odlet {

class GameCompletion;
struct SettingsSO;

class FakeGameUI : public engine::Component, public IGameUI {
public:
    enum class PopupEnum { None, Skip, Spoil, NoSkipper, RushAnnouncement };

    FakeGameUI(GameCompletion& record, const SettingsSO& settings) : _record(record), _settings(settings) {}

    // --- how the player behaves ---
    std::optional<GameModeEnum> ModeToChoose;
    bool ConfirmPopups = true;
    bool ConfirmRush = true;
    // Seconds a popup or the announcement stays before it is confirmed.
    float ConfirmDelay = 0.5f;

    // --- the player's actions ---
    // A tap on a shape by the selection rule (no tutorial filter): false when refused.
    bool Tap(ShapeController* shape);
    // The booster buttons (time freeze, hint, bomb); false when refused.
    bool UseBooster(BoosterTypeEnum booster);
    BoosterPermissionEnum Permission(BoosterTypeEnum booster) const;

    // --- what the screen shows ---
    GameController* Controller() const { return GetComponent<GameController>(); }
    bool Listening = false;
    ShapeController* Selected = nullptr;
    int Flips = 0; // -1: unlimited
    bool FlipsDisabled = false;
    bool HasBottomBar = false;
    bool BoostersShown = false;
    bool GaugeExists = false;
    bool GaugeStarted = false;
    float GaugeCapacity = 0;
    float GaugeDualStep = 0;
    float GaugeLeft = 0;
    std::vector<float> GaugeMarkers;
    std::unique_ptr<HiddenOdletRushTimerController> RushTimer;
    std::unique_ptr<HiddenTemporaryFlipTimerController> TemporaryFlipTimer;
    PopupEnum Popup = PopupEnum::None;
    bool HintUsedOnThisOdlet = false;
    bool FreezeUsedOnThisOdlet = false;
    bool BombUsedOnThisOdlet = false;
    bool HasShownScore = false;
    bool HasRestarted = false;
    std::vector<std::string> Calls;
    int Count(const std::string& call) const;

    int Continues = 0, TimeFreezes = 0, Hints = 0, AutoHints = 0, Bombs = 0, FlipBunches = 0;

    // --- IGameUI ---
    engine::Routine DoOnGameControllerReadyToChooseMode() override;
    void SetupNoSplitTimer(float timerDuration) override;
    engine::Routine DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                         float bonusTime) override;
    float TimerPanelHeight() const override { return GaugeExists ? 120 : 0; }
    float BottomPanelHeight() const override { return 300; }
    float AdBannerHeightInPixels() const override { return 0; }
    void SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) override;
    void SetupTemporaryFlip(bool exists, float waitDuration, float spoilDuration) override;
    engine::Routine DoOnGameControllerStartGame() override;
    void StopListeningToUserInput() override;
    void OnGameControllerSilentlyDeactivatingShape(ShapeController* shape) override;
    void OnGameControllerHasGeneratedANewTrueOdlet() override;
    void OnGameControllerHasGeneratedANewFalseOdlet() override { Calls.push_back("new false odlet"); }
    float TimeLeftBeforeDualTime() const override { return GaugeLeft - GaugeDualStep; }
    engine::Routine DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() override;
    void OnGameControllerRefillTimer(float percent) override;
    void OnGameControllerAddTimeToTimer(float duration) override;
    void HandleHintInput(BoosterHintTriggerEnum trigger) override;
    void OnGameControllerRequestResumeTemporaryFlipTimer() override;
    void OnGameControllerWillHaveToSkipTrueOdlet() override;
    void OnGameControllerWillHaveToSpoilTrueOdlet() override;
    void OnGameControllerForceSelectedShape(ShapeController* shape) override { Tap(shape); }
    engine::Routine DoOnGameControllerHasReachedOdletRush(float delayPanels) override;
    void SetupOdletRushTimer(float timerDuration, const std::vector<float>& markers, float hiddenDuration) override;
    void OnGameControllerRestartOdletRushHiddenTimer(float duration) override;
    engine::Routine DoOnGameControllerHasReachedEndOfGame() override;
    void OnGameControllerReadyToDisplayScore(EndOfGameModeEnum, float, float, float, float, float, int, int, int,
                                             bool) override;
    void OnGameControllerReStartNewGame() override;
    int ContinueCounter() const override { return Continues; }
    int TimeFreezeCounter() const override { return TimeFreezes; }
    int HintCounter() const override { return Hints; }
    int AutoHintCounter() const override { return AutoHints; }
    int OdletBombCounter() const override { return Bombs; }
    int FlipBunchCounter() const override { return FlipBunches; }

protected:
    void Update() override;

private:
    void StartListening();
    void ConfirmShownPopup();
    void TickTimers(float frameTime);
    void HandleTimerHasReachedEnd();
    void HandleTimeFreeze();

    GameCompletion& _record;
    const SettingsSO& _settings;
    float _popupShownFor = 0;
    bool _rushIsSetUp = false;
};

} // namespace odlet
