// The game screen as the bot needs it: a headless IGameUI that does what a
// screen does (the selection and the flip counter, the gauge and the two
// hidden timers ticking, the booster bar and the six counters, the skip and
// spoil popups, the continues, the rush announcement) and lets a simulated
// player tap. What a tap, a booster button or a time over may do comes from
// the game's own screen rules (game_rules in GameScreenRules.h). Popups and
// panels are confirmed after a fixed delay, so a seed replays the same game.
// It reports what it does to the game's observer, as the real screen's parts do.
#pragma once

#include "engine/scene/Component.h"
#include "game/HiddenOdletRushTimerController.h"
#include "game/HiddenTemporaryFlipTimerController.h"
#include "game/IGameObserver.h"
#include "game/IGameUI.h"

#include "tools/bot/BotPlayer.h"

#include <functional>
#include <memory>
#include <optional>

namespace odlet {
class GameCompletion;
class GameController;
struct SettingsSO;
} // namespace odlet

namespace odlet::bot {

// What the screen saw of the end of a game.
struct BotGameEnd {
    bool IsFirstGame = false;
    EndOfGameModeEnum EndMode = EndOfGameModeEnum::Normal;
    float BaseXP = 0, XP = 0, BoosterXP = 0, PreviousCoins = 0, CoinGain = 0;
    int WholeCoins = 0, Wood = 0, Gold = 0;
    bool DailyBonus = false;
};

// The screen's gauge: a capacity, a dual-step marker and the time left.
struct BotGauge {
    float Capacity = 0;
    float DualStep = 0;
    float Left = 0;
    bool IsStarted = false;
    bool Exists = false;
};

class BotGameScreen : public engine::Component, public IGameUI {
public:
    // Seconds before the bot confirms a popup or a panel.
    static constexpr float ConfirmDelay = 0.8f;

    // The game controller is the one on the same object.
    BotGameScreen(BotPlayer& player, GameCompletion& record, const SettingsSO& settings, GameModeEnum mode,
                  IGameObserver* observer);

    // One frame of the screen: confirmations due, the player's tap, the timers.
    void Step(float frameTime);

    const std::optional<BotGameEnd>& End() const { return _end; }
    bool IsListening() const { return _listening; }
    const ShapeController* Selected() const { return _selected; }
    int FlipsLeft() const { return _flipsLeft; }
    const BotGauge& Gauge() const { return _gauge; }
    int TimeOvers() const { return _timeOvers; }
    int NoSkipperPanels() const { return _noSkipperPanels; }
    double Now() const { return _now; }

    // Called where the board must be whole: a playable Odlet, and the end
    // once the board is revealed.
    std::function<void(bool isEnd)> OnCheckpoint;

    // A tap on a shape (or on the empty board), through the selection rule.
    void Tap(ShapeController* shape);

    // --- IGameUI -------------------------------------------------------------------
    engine::Routine DoOnGameControllerReadyToChooseMode() override;
    void SetupNoSplitTimer(float timerDuration) override;
    engine::Routine DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                         float bonusTime) override;
    float TimerPanelHeight() const override { return 0; }
    float BottomPanelHeight() const override { return 0; }
    float AdBannerHeightInPixels() const override { return 0; }
    void SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) override;
    void SetupTemporaryFlip(bool temporaryFlipExistsInCurrentMode, float temporaryFlipWaitDuration,
                            float temporaryFlipSpoilDuration) override;
    engine::Routine DoOnGameControllerStartGame() override;
    void StopListeningToUserInput() override { SetListening(false); }
    void OnGameControllerSilentlyDeactivatingShape(ShapeController* deactivatedShape) override;
    void OnGameControllerHasGeneratedANewTrueOdlet() override;
    void OnGameControllerHasGeneratedANewFalseOdlet() override {}
    float TimeLeftBeforeDualTime() const override { return _gauge.Left - _gauge.DualStep; }
    engine::Routine DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() override;
    void OnGameControllerRefillTimer(float percent) override { AddToGauge(_gauge.Capacity * percent); }
    void OnGameControllerAddTimeToTimer(float duration) override { AddToGauge(duration); }
    void HandleHintInput(BoosterHintTriggerEnum trigger) override;
    void OnGameControllerRequestResumeTemporaryFlipTimer() override;
    void OnGameControllerWillHaveToSkipTrueOdlet() override;
    void OnGameControllerWillHaveToSpoilTrueOdlet() override;
    void OnGameControllerForceSelectedShape(ShapeController* forcedSelectedShape) override {
        Select(forcedSelectedShape);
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
    int ContinueCounter() const override { return _continues; }
    int TimeFreezeCounter() const override { return _timeFreezes; }
    int HintCounter() const override { return _hints; }
    int AutoHintCounter() const override { return _autoHints; }
    int OdletBombCounter() const override { return 0; }
    int FlipBunchCounter() const override { return 0; }

protected:
    void Update() override;

private:
    // What waits for the bot's confirmation.
    enum class PendingEnum { None, SkipPopup, SpoilPopup, RushAnnouncement, NoSkipperPanel };

    void Select(ShapeController* shape);
    void SetSelected(ShapeController* shape);
    void SetListening(bool on);
    void SetFlips(int left);
    void SetPermission(BoosterTypeEnum booster, BoosterPermissionEnum permission);
    void SetCounter(GameCounterEnum counter, int& value, int newValue);
    void ReportGauge(GaugeOpEnum op, float before = 0, float amount = 0, std::vector<float> markers = {});
    void AddToGauge(float seconds);
    void StartGauge();
    void Confirm();
    void Continue();
    void UpdateTimers(float frameTime);
    void HandleTimeOver();
    TimeOverCaseEnum TimeOverCase();
    void HandleTimeFreeze();
    bool IsAllowed(BoosterTypeEnum booster) const;
    void Request(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape = nullptr);
    GameController* Game();

    GameController* _game = nullptr;
    BotPlayer& _player;
    GameCompletion& _record;
    const SettingsSO& _settings;
    GameModeEnum _mode;
    IGameObserver* _observer;

    double _now = 0;
    bool _listening = false;
    ShapeController* _selected = nullptr;
    int _flipsLeft = 0;
    bool _flipsOff = false;
    BotGauge _gauge;
    BoosterPermissionEnum _permissions[4] = {BoosterPermissionEnum::NonApplicable, BoosterPermissionEnum::NonApplicable,
                                             BoosterPermissionEnum::NonApplicable,
                                             BoosterPermissionEnum::NonApplicable};
    std::unique_ptr<HiddenOdletRushTimerController> _rushTimer;
    std::unique_ptr<HiddenTemporaryFlipTimerController> _temporaryTimer;
    float _temporaryWait = 0;
    float _temporarySpoil = 0;
    PendingEnum _pending = PendingEnum::None;
    double _pendingAt = 0;
    int _continues = 0, _timeFreezes = 0, _hints = 0, _autoHints = 0, _videos = 0;
    int _timeOvers = 0;
    int _noSkipperPanels = 0;
    std::optional<BotGameEnd> _end;
};

} // namespace odlet::bot
