// The bot's headless game screen.
#include "tools/bot/BotGameScreen.h"

#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "game/GameController.h"
#include "game/GameScreenRules.h"
#include "progress/GameCompletion.h"

#include <algorithm>

namespace odlet::bot {

namespace {

// The enum's value is the index into the permissions, so each booster passed here needs its slot
// there.
int Index(BoosterTypeEnum booster) { return static_cast<int>(booster); }

// The loops that set permissions at the start and at each new Odlet run over this list; a booster
// left out would keep whatever permission it had.
constexpr BoosterTypeEnum kBoosters[] = {BoosterTypeEnum::TimeFreeze, BoosterTypeEnum::Hint, BoosterTypeEnum::OdletBomb,
                                         BoosterTypeEnum::FlipBunch};

} // namespace

BotGameScreen::BotGameScreen(BotPlayer& player, GameCompletion& record, const SettingsSO& settings, GameModeEnum mode,
                             IGameObserver* observer)
    : _player(player), _record(record), _settings(settings), _mode(mode), _observer(observer) {}

// A failed lookup leaves the pointer null, so the next call tries again.
GameController* BotGameScreen::Game() {
    // Added after the screen, so it is looked up when first needed.
    if (!_game) _game = GetComponent<GameController>();
    return _game;
}

// --- the frame ---------------------------------------------------------------------

void BotGameScreen::Update() {
    // Until the controller is found no step runs, so the bot's clock stands still as well.
    if (Game()) Step(engine::Time::DeltaTime());
}

// The order within a frame matters: clock, due confirmation, tap, then timers. A tap in the frame
// where the gauge would run out is therefore handled before the time over.
void BotGameScreen::Step(float frameTime) {
    _now += frameTime;
    // A confirmation may turn listening on, and the player can then tap in this same frame.
    if (_pending != PendingEnum::None && _now >= _pendingAt) Confirm();
    if (_listening && Game()->Board()) {
        BotSituation situation;
        situation.Shapes = &Game()->Board()->GetShapeControllers();
        situation.Selected = _selected;
        // In the rush the player is shown 0 flips, whatever count is left.
        situation.FlipsLeft = _flipsOff ? 0 : _flipsLeft;
        situation.Listening = true;
        // A null answer means no tap in this frame.
        if (ShapeController* shape = _player.NextTap(situation, _now)) Tap(shape);
    }
    UpdateTimers(frameTime);
}

void BotGameScreen::UpdateTimers(float frameTime) {
    // The gauge and both hidden timers stand still while input is off, so popups and waits cost no
    // game time.
    if (!_listening) return;
    if (_gauge.Exists && _gauge.IsStarted) {
        _gauge.Left -= frameTime;
        if (_gauge.Left <= 0) {
            // The gauge is set to exactly 0 and stopped before the time over is handled, so the
            // report shows 0 and the same expiry cannot fire again next frame.
            _gauge.Left = 0;
            _gauge.IsStarted = false;
            HandleTimeOver();
        }
    }
    // A time over stops input, and with it the hidden timers, this very frame.
    if (_listening && _rushTimer && _rushTimer->IsStarted() && !_rushTimer->TryDecreaseTimer(frameTime))
        Game()->AttemptInputHiddenOdletRushTimerHasReachedEnd();
    // Listening is tested again because what ran above may have turned input off. The timer is
    // lowered only when the earlier tests pass, and a false return counts as its end.
    if (_listening && _temporaryTimer && _temporaryTimer->IsStarted() &&
        !_temporaryTimer->TryDecreaseTimer(frameTime)) {
        // The timer has two phases, and its state tells which one has just ended: the wait for the
        // next temporary flip, or the wait before spoiling.
        if (_temporaryTimer->State() == HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip) {
            _record.Tuto().HasLearnedAboutTemporaryFlip = true;
            Game()->AttemptInputWaitingForNextTemporaryFlipHasReachedEnd();
        } else {
            Game()->AttemptInputWaitingForSpoilingHasReachedEnd();
        }
    }
}

// --- taps and the selection rule ---------------------------------------------------------

void BotGameScreen::Request(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape) {
    if (_observer) _observer->OnRequest(what, ok, why, shape, BoosterTypeEnum::TimeFreeze, false, {});
}

void BotGameScreen::Tap(ShapeController* shape) {
    // Only a second, different shape makes a pair. A first tap, or a tap on the selected shape,
    // does not.
    bool wouldPair = shape && _selected && shape != _selected;
    GameRefusalEnum why = game_rules::TapRefusal(_listening, wouldPair, _flipsOff, _flipsLeft);
    // Refused taps are reported too, and before the selection changes, so an observer sees the
    // request ahead of its effects.
    Request(GameRequestEnum::Tap, why == GameRefusalEnum::None, why, shape);
    // A refusal other than NoFlip meets neither branch and leaves the selection as it was.
    if (why == GameRefusalEnum::None) Select(shape);
    // A pair refused for want of a flip drops the selection.
    else if (why == GameRefusalEnum::NoFlip)
        SetSelected(nullptr);
}

// The outcome depends on the current selection: null clears it, the same shape again claims an
// Odlet, a first shape is selected, and a second shape spends a flip on a match.
void BotGameScreen::Select(ShapeController* shape) {
    if (!shape) {
        SetSelected(nullptr);
        return;
    }
    if (shape == _selected) {
        // The selection is dropped before the controller is called, so callbacks made during that
        // call find nothing selected.
        SetSelected(nullptr);
        Game()->AttemptInputSelectOdletShape(shape);
        return;
    }
    if (!_selected) {
        SetSelected(shape);
        return;
    }
    // The first shape is saved because the next line clears the selection.
    ShapeController* first = _selected;
    SetSelected(nullptr);
    // A pair without a flip ends here: the selection is gone and the controller hears nothing.
    if (_flipsOff || _flipsLeft == 0) return;
    // A negative count passes both tests and is never lowered, so it works as unlimited flips.
    if (_flipsLeft > 0) {
        // Going from 1 to 0 makes FlipBunch applicable, unless it was ruled out as NonApplicable.
        // The flip is paid before the controller hears of the match.
        SetFlips(_flipsLeft - 1);
        if (_flipsLeft == 0 && _permissions[Index(BoosterTypeEnum::FlipBunch)] != BoosterPermissionEnum::NonApplicable)
            SetPermission(BoosterTypeEnum::FlipBunch, BoosterPermissionEnum::Applicable);
    }
    Game()->AttemptInputSelectMatchingShape(first, shape);
}

void BotGameScreen::SetSelected(ShapeController* shape) {
    // Setting the same shape again does nothing, so the observer hears only real changes.
    if (shape == _selected) return;
    _selected = shape;
    if (_observer) _observer->OnSelectionChanged(shape);
}

void BotGameScreen::SetListening(bool on) {
    if (on == _listening) return;
    _listening = on;
    if (_observer) _observer->OnListeningChanged(on);
}

void BotGameScreen::SetFlips(int left) {
    _flipsLeft = left;
    if (_observer) _observer->OnFlipsChanged(left);
}

void BotGameScreen::SetPermission(BoosterTypeEnum booster, BoosterPermissionEnum permission) {
    if (_permissions[Index(booster)] == permission) return;
    _permissions[Index(booster)] = permission;
    if (_observer) _observer->OnBoosterPermissionChanged(booster, permission);
}

// The first value is a reference to the member that is changed; the new one is a copy worked out
// by the caller before the call.
void BotGameScreen::SetCounter(GameCounterEnum counter, int& value, int newValue) {
    value = newValue;
    if (_observer) _observer->OnCounterChanged(counter, value);
}

// A booster already Activated is not allowed either.
bool BotGameScreen::IsAllowed(BoosterTypeEnum booster) const {
    return _permissions[Index(booster)] == BoosterPermissionEnum::Applicable;
}

// --- the gauge ------------------------------------------------------------------------

void BotGameScreen::ReportGauge(GaugeOpEnum op, float before, float amount, std::vector<float> markers) {
    if (!_observer) return;
    GaugeChange change;
    change.Op = op;
    change.Left = _gauge.Left;
    change.Capacity = _gauge.Capacity;
    change.DualStep = _gauge.DualStep;
    change.Before = before;
    change.Amount = amount;
    change.Markers = std::move(markers);
    _observer->OnGaugeChanged(change);
}

void BotGameScreen::AddToGauge(float seconds) {
    if (!_gauge.Exists) return;
    float before = _gauge.Left;
    // The gauge never goes above its capacity, but the report carries the full amount asked for.
    // At 50 of 60, adding 20 gives 60 and reports 50 before and 20 added.
    _gauge.Left = std::min(_gauge.Left + seconds, _gauge.Capacity);
    ReportGauge(GaugeOpEnum::Add, before, seconds);
}

void BotGameScreen::StartGauge() {
    // Several callbacks call this without knowing whether the gauge runs; a running one is left
    // alone and not reported twice.
    if (!_gauge.Exists || _gauge.IsStarted) return;
    _gauge.IsStarted = true;
    ReportGauge(GaugeOpEnum::Start);
}

void BotGameScreen::SetupNoSplitTimer(float timerDuration) {
    // The gauge is full but not started; it runs only after StartGauge.
    _gauge = {timerDuration, 0, timerDuration, false, true};
    ReportGauge(GaugeOpEnum::Single);
}

engine::Routine BotGameScreen::DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                                    float bonusTime) {
    // The time left is the step plus what was carried over plus the bonus, capped at the duration.
    // With a duration of 60, a step of 20 and a bonus of 5, carrying 15 gives 40, while carrying
    // 45 gives 60 instead of 70.
    _gauge = {timerDuration, dualStep, std::min(dualStep + timeLeftFromPrevious + bonusTime, timerDuration), false,
              true};
    if (_observer) {
        // The change is built here because ReportGauge does not fill in the carried time and the
        // bonus.
        GaugeChange change;
        change.Op = GaugeOpEnum::Dual;
        change.Left = _gauge.Left;
        change.Capacity = timerDuration;
        change.DualStep = dualStep;
        change.Carried = timeLeftFromPrevious;
        change.Bonus = bonusTime;
        _observer->OnGaugeChanged(change);
    }
    co_return;
}

// --- mode start and play -----------------------------------------------------------------

engine::Routine BotGameScreen::DoOnGameControllerReadyToChooseMode() {
    co_await engine::NextFrame{};
    Game()->AttemptInputStartGameMode(_mode);
}

void BotGameScreen::SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) {
    SetFlips(nbStarterFlip);
    for (BoosterTypeEnum booster : kBoosters)
        SetPermission(booster, game_rules::StartPermission(booster, boostersAreDiplayed, _mode));
}

void BotGameScreen::SetupTemporaryFlip(bool temporaryFlipExistsInCurrentMode, float temporaryFlipWaitDuration,
                                       float temporaryFlipSpoilDuration) {
    if (!temporaryFlipExistsInCurrentMode) return;
    // Both durations are kept because the timer is set up afresh at each new Odlet.
    _temporaryWait = temporaryFlipWaitDuration;
    _temporarySpoil = temporaryFlipSpoilDuration;
    _temporaryTimer = std::make_unique<HiddenTemporaryFlipTimerController>(_observer);
    _temporaryTimer->Setup(_temporaryWait, _temporarySpoil);
}

engine::Routine BotGameScreen::DoOnGameControllerStartGame() {
    StartGauge();
    if (_temporaryTimer) _temporaryTimer->StartTimer();
    SetListening(true);
    // The player gets the bot's own clock, the same one passed to NextTap, so its delays are
    // measured on one scale.
    _player.OnOdletReady(_now);
    // The checkpoint comes last, when timers and input are already running. False means the game
    // goes on; the score callback passes true.
    if (OnCheckpoint) OnCheckpoint(false);
    co_return;
}

void BotGameScreen::OnGameControllerSilentlyDeactivatingShape(ShapeController* deactivatedShape) {
    // A deactivated shape must not stay selected, or the next tap would pair with it.
    if (deactivatedShape && deactivatedShape == _selected) SetSelected(nullptr);
}

void BotGameScreen::OnGameControllerHasGeneratedANewTrueOdlet() {
    // A time freeze stops the gauge; the new Odlet sets it running again.
    StartGauge();
    for (BoosterTypeEnum booster : kBoosters)
        SetPermission(booster, game_rules::PermissionAtNewOdlet(booster, _permissions[Index(booster)]));
    if (_temporaryTimer) {
        _temporaryTimer->Setup(_temporaryWait, _temporarySpoil);
        _temporaryTimer->StartTimer();
    }
    SetListening(true);
    _player.OnOdletReady(_now);
    if (OnCheckpoint) OnCheckpoint(false);
}

engine::Routine BotGameScreen::DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() {
    // Turning input off also halts the gauge, so the half second below costs the player nothing.
    SetListening(false);
    co_await engine::WaitSeconds{0.5f};
}

void BotGameScreen::HandleHintInput(BoosterHintTriggerEnum trigger) {
    Game()->AttemptInputHint();
    SetPermission(BoosterTypeEnum::Hint, BoosterPermissionEnum::Activated);
    // Manual and automatic hints have separate counters, and any other trigger raises neither.
    if (trigger == BoosterHintTriggerEnum::Manual) SetCounter(GameCounterEnum::Hint, _hints, _hints + 1);
    if (trigger == BoosterHintTriggerEnum::Auto) SetCounter(GameCounterEnum::AutoHint, _autoHints, _autoHints + 1);
}

void BotGameScreen::OnGameControllerRequestResumeTemporaryFlipTimer() {
    if (_temporaryTimer) _temporaryTimer->Resume();
}

// --- time over, popups and continues --------------------------------------------------

TimeOverCaseEnum BotGameScreen::TimeOverCase() {
    game_rules::TimeOverSituation situation;
    situation.SelectedIsTrueOdlet = _selected && _selected->IsTrueOdlet();
    situation.HasReachedOdletRush = Game()->HasReachedOdletRushMode();
    situation.CurrentOdletIsTheLast = Game()->CurrentOdletIsTheLast();
    situation.TimeFreezePermission = _permissions[Index(BoosterTypeEnum::TimeFreeze)];
    situation.Mode = _mode;
    return game_rules::DecideTimeOver(_record, _settings, situation);
}

// The decision is written first, then the gauge's expiry, then what follows.
void BotGameScreen::HandleTimeOver() {
    ++_timeOvers;
    // Deciding can take a time freeze from the stock, so it is done once per time over and the
    // result is kept.
    TimeOverCaseEnum timeOverCase = TimeOverCase();
    if (_observer) _observer->OnTimeOver(timeOverCase);
    ReportGauge(GaugeOpEnum::Zero);
    SetListening(false);
    switch (timeOverCase) {
    case TimeOverCaseEnum::Claim:
        // Passing the selected shape again takes the same-shape branch of Select, which claims it
        // as the Odlet.
        Select(_selected);
        // In the rush nothing else ends the game once time is out: it ends
        // when that find is over.
        if (Game()->HasReachedOdletRushMode()) Game()->AttemptInputTimeIsOver();
        break;
    case TimeOverCaseEnum::End:
        SetSelected(nullptr);
        Game()->AttemptInputTimeIsOver();
        break;
    case TimeOverCaseEnum::AutoFreeze:
        // The decision took the booster from the stock.
        if (_observer) _observer->OnBoosterStockChanged(BoosterTypeEnum::TimeFreeze, _record.TimeFreezeBoostStock());
        HandleTimeFreeze();
        // Input comes back at once, but the gauge stays stopped at 0, so no new time over can
        // follow until it is started again.
        SetListening(true);
        break;
    case TimeOverCaseEnum::Skip:
        SetSelected(nullptr);
        Game()->AttemptInputWillHaveToSkipTrueOdlet();
        break;
    case TimeOverCaseEnum::NoSkipper:
        SetSelected(nullptr);
        ++_noSkipperPanels;
        // The panel is only noted here with its due time; Confirm acts on it in the first step
        // that reaches that time, and Continue then turns input on again.
        _pending = PendingEnum::NoSkipperPanel;
        _pendingAt = _now + ConfirmDelay;
        break;
    }
}

void BotGameScreen::HandleTimeFreeze() {
    Game()->AttemptInputTimeFreeze();
    // After a time over UpdateTimers has already stopped the gauge, so no Stop is reported on that
    // path.
    if (_gauge.IsStarted) {
        _gauge.IsStarted = false;
        ReportGauge(GaugeOpEnum::Stop);
    }
    SetPermission(BoosterTypeEnum::TimeFreeze, BoosterPermissionEnum::Activated);
    SetCounter(GameCounterEnum::TimeFreeze, _timeFreezes, _timeFreezes + 1);
}

void BotGameScreen::OnGameControllerWillHaveToSkipTrueOdlet() {
    // There is one pending slot, so a new popup replaces one that is still waiting.
    _pending = PendingEnum::SkipPopup;
    _pendingAt = _now + ConfirmDelay;
}

void BotGameScreen::OnGameControllerWillHaveToSpoilTrueOdlet() {
    // Spoiling can come from the hidden timer while input is still on, so input must be stopped
    // here.
    SetListening(false);
    _pending = PendingEnum::SpoilPopup;
    _pendingAt = _now + ConfirmDelay;
}

void BotGameScreen::Confirm() {
    PendingEnum pending = _pending;
    // The slot is cleared before acting, because the controller may open another popup during the
    // calls below; clearing it afterwards would lose that one.
    _pending = PendingEnum::None;
    switch (pending) {
    case PendingEnum::SkipPopup:
        Request(GameRequestEnum::SkipConfirmed, true, GameRefusalEnum::None);
        Game()->AttemptInputSkipTrueOdlet(false);
        break;
    case PendingEnum::SpoilPopup:
        Request(GameRequestEnum::SpoilConfirmed, true, GameRefusalEnum::None);
        // The argument tells a spoiled Odlet (true) from a skipped one (false).
        Game()->AttemptInputSkipTrueOdlet(true);
        break;
    case PendingEnum::RushAnnouncement:
        Request(GameRequestEnum::RushConfirmed, true, GameRefusalEnum::None);
        // From here on Select refuses every pair, and only claims remain possible.
        _flipsOff = true;
        if (_observer) _observer->OnFlipsDisabled();
        // Validation comes before the starts, since SetupOdletRushTimer replaces the gauge and the
        // hidden timer and leaves both unstarted.
        Game()->AttemptInputValidateOdletRush();
        StartGauge();
        if (_rushTimer) _rushTimer->StartTimer();
        SetListening(true);
        break;
    case PendingEnum::NoSkipperPanel: Continue(); break;
    case PendingEnum::None: break;
    }
}

// The bot watches the game's videos while it may, then asks a friend.
void BotGameScreen::Continue() {
    // With a limit of 3, the first three continues use videos and the fourth asks a friend.
    bool video = _videos < _settings.MaxNumberOfRewardedVideoAdsWatchPerGame;
    ContinueReadinessEnum how =
        video ? ContinueReadinessEnum::HasJustWatchedAnAds : ContinueReadinessEnum::HasJustAskedAFriend;
    if (_observer) {
        _observer->OnRequest(GameRequestEnum::Continue, true, GameRefusalEnum::None, nullptr,
                             BoosterTypeEnum::TimeFreeze, false, how);
        _observer->OnContinue(how);
    }
    if (video) {
        SetCounter(GameCounterEnum::Videos, _videos, _videos + 1);
        // Adding a whole capacity fills the gauge from any level, because AddToGauge caps it.
        if (_mode != GameModeEnum::UnlimitedTime) AddToGauge(_gauge.Capacity);
        // This counter rises for video continues only; asking a friend leaves it unchanged.
        SetCounter(GameCounterEnum::Continue, _continues, _continues + 1);
    } else {
        AddToGauge(_settings.NbSecondsOfferedWhenAskingFriend);
    }
    // The time is added before the gauge starts, so it does not restart at 0 and run out at once.
    StartGauge();
    SetListening(true);
}

// --- the rush and the end -------------------------------------------------------------------

engine::Routine BotGameScreen::DoOnGameControllerHasReachedOdletRush(float delayPanels) {
    SetListening(false);
    if (_temporaryTimer) _temporaryTimer->StopTimer();
    co_await engine::WaitSeconds{delayPanels};
    _pending = PendingEnum::RushAnnouncement;
    // The clock is read after the wait, so the confirmation comes the panel delay plus
    // ConfirmDelay after the rush was reached.
    _pendingAt = _now + ConfirmDelay;
}

void BotGameScreen::SetupOdletRushTimer(float timerDuration, const std::vector<float>& markerDurations,
                                        float hiddenTimerDuration) {
    // The whole gauge is replaced, so time left from before the rush is not carried over.
    _gauge = {timerDuration, 0, timerDuration, false, true};
    ReportGauge(GaugeOpEnum::Rush, 0, 0, markerDurations);
    _rushTimer = std::make_unique<HiddenOdletRushTimerController>(_observer);
    _rushTimer->Setup(hiddenTimerDuration);
}

void BotGameScreen::OnGameControllerRestartOdletRushHiddenTimer(float duration) {
    // The timer may not exist yet, so it is made when needed. Unlike the first setup, it starts at
    // once.
    if (!_rushTimer) _rushTimer = std::make_unique<HiddenOdletRushTimerController>(_observer);
    _rushTimer->Setup(duration);
    _rushTimer->StartTimer();
}

engine::Routine BotGameScreen::DoOnGameControllerHasReachedEndOfGame() {
    SetListening(false);
    co_await engine::WaitSeconds{0.3f};
}

void BotGameScreen::OnGameControllerReadyToDisplayScore(EndOfGameModeEnum endOfGameMode, float baseXP, float trueXPGain,
                                                        float boosterXPGain, float currentLevelPreviousGainInCoins,
                                                        float coinGain, int nbFullCoins, int nbWood, int nbGold,
                                                        bool hasReceivedADailyBonus) {
    _end =
        BotGameEnd{false,    endOfGameMode, baseXP, trueXPGain, boosterXPGain,         currentLevelPreviousGainInCoins,
                   coinGain, nbFullCoins,   nbWood, nbGold,     hasReceivedADailyBonus};
    // The end is stored before the checkpoint is called, so the callback can already read it.
    if (OnCheckpoint) OnCheckpoint(true);
}

void BotGameScreen::OnGameControllerReStartNewGame() {
    BotGameEnd end;
    // A first game that ends in a restart has no score: every other field keeps its default, and
    // the flag tells this end from a scored one.
    end.IsFirstGame = true;
    _end = end;
}

} // namespace odlet::bot
