/*
 * Holds the state of a game screen in plain fields that tests read, and drives it from Update,
 * which runs the popup delay first and the timers after it. Listening gates both taps and timers,
 * so whatever clears it also stops the clocks until StartListening runs again. Taps go through
 * Selected and become requests to the controller. When the gauge runs out, game_rules decides
 * whether that becomes a claim, an end, a freeze, a skip or a popup. The rush needs
 * SetupOdletRushTimer to have run before its announcement can be confirmed.
 */
#include "tests/game/support/FakeGameUI.h"

#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "engine/app/Time.h"
#include "game/GameScreenRules.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

#include <algorithm>

namespace odlet {

// Compares whole entries. Some calls carry their argument: a single timer of 60 s is written as
// "single 60.000000".
int FakeGameUI::Count(const std::string& call) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
}

// --- the player's actions ------------------------------------------------------------------------

bool FakeGameUI::Tap(ShapeController* shape) {
    // A tap refused here leaves the current selection as it was.
    if (!Listening || !shape || !shape->IsColliderOn()) return false;
    if (!Selected) {
        Selected = shape;
        return true;
    }
    ShapeController* first = Selected;
    // Cleared before any request goes out, and also when the pair is refused below: tapping A then
    // B with no flips left leaves nothing selected.
    Selected = nullptr;
    // The same shape twice is a claim. It costs no flip and still works when flips are disabled,
    // which the rush relies on.
    if (first == shape) {
        Controller()->AttemptInputSelectOdletShape(shape);
        return true;
    }
    if (FlipsDisabled || Flips == 0) return false;
    // One flip is spent whether or not the two shapes turn out to match. The unlimited value -1 is
    // left alone.
    if (Flips > 0) --Flips;
    Controller()->AttemptInputSelectMatchingShape(first, shape);
    return true;
}

// The "used" flags turn a booster to Activated until the next true Odlet clears them.
BoosterPermissionEnum FakeGameUI::Permission(BoosterTypeEnum booster) const {
    if (!BoostersShown) return BoosterPermissionEnum::NonApplicable;
    switch (booster) {
    case BoosterTypeEnum::TimeFreeze:
        if (Controller()->CurrentGameMode() == GameModeEnum::UnlimitedTime) return BoosterPermissionEnum::NonApplicable;
        return FreezeUsedOnThisOdlet ? BoosterPermissionEnum::Activated : BoosterPermissionEnum::Applicable;
    case BoosterTypeEnum::Hint:
        return HintUsedOnThisOdlet ? BoosterPermissionEnum::Activated : BoosterPermissionEnum::Applicable;
    case BoosterTypeEnum::OdletBomb:
        return BombUsedOnThisOdlet ? BoosterPermissionEnum::Activated : BoosterPermissionEnum::Applicable;
    case BoosterTypeEnum::FlipBunch: return BoosterPermissionEnum::Pending;
    }
    return BoosterPermissionEnum::NonApplicable;
}

bool FakeGameUI::UseBooster(BoosterTypeEnum booster) {
    // The rules decide and spend first; on a refusal none of the effects below happen.
    if (!game_rules::SpendBooster(_record, booster, Permission(booster), Listening).Ok) return false;
    switch (booster) {
    case BoosterTypeEnum::TimeFreeze: HandleTimeFreeze(); break;
    case BoosterTypeEnum::Hint: HandleHintInput(BoosterHintTriggerEnum::Manual); break;
    case BoosterTypeEnum::OdletBomb:
        // Cleared before the request: if the controller made the screen listen again during the
        // call, clearing it afterwards would undo that.
        Listening = false;
        Controller()->AttemptInputOdletBomb();
        BombUsedOnThisOdlet = true;
        ++Bombs;
        break;
    case BoosterTypeEnum::FlipBunch: break;
    }
    return true;
}

// --- set-up and the start ---------------------------------------------------------------------------

engine::Routine FakeGameUI::DoOnGameControllerReadyToChooseMode() {
    Calls.push_back("choose mode");
    co_await engine::NextFrame();
    // With no mode set, no request is sent and the choice is left to the test.
    if (ModeToChoose) Controller()->AttemptInputStartGameMode(*ModeToChoose);
}

// The gauge is full but stopped; the start of the game or a new true Odlet sets it going. A dual
// step of 0 makes TimeLeftBeforeDualTime return all the time left.
void FakeGameUI::SetupNoSplitTimer(float timerDuration) {
    Calls.push_back("single " + std::to_string(timerDuration));
    GaugeExists = true;
    GaugeStarted = false;
    GaugeCapacity = GaugeLeft = timerDuration;
    GaugeDualStep = 0;
}

engine::Routine FakeGameUI::DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                                 float bonusTime) {
    Calls.push_back("dual");
    GaugeExists = true;
    GaugeStarted = false;
    GaugeCapacity = timerDuration;
    GaugeDualStep = dualStep;
    // Time left over and bonus are added to the step, up to the capacity. With capacity 60 and
    // step 20, 15 left over and a bonus of 5 give 40, while 50 left over would give 75 and is cut
    // to 60.
    GaugeLeft = std::min(dualStep + timeLeftFromPrevious + bonusTime, timerDuration);
    co_await engine::NextFrame();
}

void FakeGameUI::SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) {
    HasBottomBar = true;
    BoostersShown = boostersAreDiplayed;
    Flips = nbStarterFlip;
}

void FakeGameUI::SetupTemporaryFlip(bool exists, float waitDuration, float spoilDuration) {
    // Without temporary flips no timer is created here, which is why its users check the pointer
    // first.
    if (!exists) return;
    TemporaryFlipTimer = std::make_unique<HiddenTemporaryFlipTimerController>();
    TemporaryFlipTimer->Setup(waitDuration, spoilDuration);
}

engine::Routine FakeGameUI::DoOnGameControllerStartGame() {
    Calls.push_back("start game");
    co_await engine::NextFrame();
    if (GaugeExists) GaugeStarted = true;
    if (TemporaryFlipTimer) TemporaryFlipTimer->StartTimer();
    StartListening();
}

void FakeGameUI::StartListening() { Listening = true; }

// --- play -----------------------------------------------------------------------------------------------

void FakeGameUI::StopListeningToUserInput() {
    Calls.push_back("stop listening");
    Listening = false;
}

void FakeGameUI::OnGameControllerSilentlyDeactivatingShape(ShapeController* shape) {
    // Otherwise the next tap would be paired with a shape that is out of play.
    if (Selected == shape) Selected = nullptr;
}

void FakeGameUI::OnGameControllerHasGeneratedANewTrueOdlet() {
    Calls.push_back("new true odlet");
    // Each booster can be used again on the new Odlet.
    HintUsedOnThisOdlet = FreezeUsedOnThisOdlet = BombUsedOnThisOdlet = false;
    if (GaugeExists) GaugeStarted = true;
    if (TemporaryFlipTimer) {
        // The hidden timer starts over from the configured durations instead of going on from
        // where it was.
        TemporaryFlipTimer->Setup(Controller()->Context().Config->TemporaryFlip_WaitDuration,
                                  Controller()->Context().Config->TemporaryFlip_SpoilDuration);
        TemporaryFlipTimer->StartTimer();
    }
    StartListening();
}

engine::Routine FakeGameUI::DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() {
    Calls.push_back("found out of rush");
    // Keeps the gauge still during the find; OnGameControllerHasGeneratedANewTrueOdlet turns
    // listening back on.
    Listening = false;
    co_await engine::NextFrame();
}

void FakeGameUI::OnGameControllerRefillTimer(float percent) {
    Calls.push_back("refill");
    // The percent is a fraction of the capacity, not of the time left. With capacity 40 and half
    // refilled, 10 becomes 30, and 30 stops at 40.
    GaugeLeft = std::min(GaugeLeft + GaugeCapacity * percent, GaugeCapacity);
}

void FakeGameUI::OnGameControllerAddTimeToTimer(float duration) {
    Calls.push_back("add time");
    GaugeLeft = std::min(GaugeLeft + duration, GaugeCapacity);
}

// A conversion hint marks the Odlet as hinted like the others but adds to neither counter.
void FakeGameUI::HandleHintInput(BoosterHintTriggerEnum trigger) {
    Calls.push_back(trigger == BoosterHintTriggerEnum::Manual ? "hint manual"
                    : trigger == BoosterHintTriggerEnum::Auto ? "hint auto"
                                                              : "hint conversion");
    Controller()->AttemptInputHint();
    HintUsedOnThisOdlet = true;
    if (trigger == BoosterHintTriggerEnum::Manual) ++Hints;
    if (trigger == BoosterHintTriggerEnum::Auto) ++AutoHints;
}

void FakeGameUI::HandleTimeFreeze() {
    Controller()->AttemptInputTimeFreeze();
    // Only the gauge stops. The hidden timers go on as long as the screen listens.
    GaugeStarted = false;
    FreezeUsedOnThisOdlet = true;
    ++TimeFreezes;
}

void FakeGameUI::OnGameControllerRequestResumeTemporaryFlipTimer() {
    if (TemporaryFlipTimer) TemporaryFlipTimer->Resume();
}

void FakeGameUI::OnGameControllerWillHaveToSkipTrueOdlet() {
    Calls.push_back("skip popup");
    Popup = PopupEnum::Skip;
    // The delay is counted anew for each popup; time kept from an earlier one would confirm this
    // one too soon.
    _popupShownFor = 0;
}

void FakeGameUI::OnGameControllerWillHaveToSpoilTrueOdlet() {
    Calls.push_back("spoil popup");
    // Stops the gauge under the popup. On the time-over path HandleTimerHasReachedEnd has already
    // done so.
    Listening = false;
    Popup = PopupEnum::Spoil;
    _popupShownFor = 0;
}

// --- the rush ------------------------------------------------------------------------------------------

engine::Routine FakeGameUI::DoOnGameControllerHasReachedOdletRush(float delayPanels) {
    Calls.push_back("rush");
    Listening = false;
    if (TemporaryFlipTimer) TemporaryFlipTimer->StopTimer();
    co_await engine::WaitSeconds(delayPanels);
    Popup = PopupEnum::RushAnnouncement;
    _popupShownFor = 0;
}

// Both rush clocks are set up here but stay stopped until ConfirmShownPopup starts them.
void FakeGameUI::SetupOdletRushTimer(float timerDuration, const std::vector<float>& markers, float hiddenDuration) {
    Calls.push_back("rush timer");
    GaugeExists = true;
    GaugeStarted = false;
    GaugeCapacity = GaugeLeft = timerDuration;
    GaugeDualStep = 0;
    GaugeMarkers = markers;
    RushTimer = std::make_unique<HiddenOdletRushTimerController>();
    RushTimer->Setup(hiddenDuration);
    _rushIsSetUp = true;
}

void FakeGameUI::OnGameControllerRestartOdletRushHiddenTimer(float duration) {
    // Needs the timer made by SetupOdletRushTimer; there is no check for null.
    RushTimer->Setup(duration);
    RushTimer->StartTimer();
}

// --- the end --------------------------------------------------------------------------------------------

engine::Routine FakeGameUI::DoOnGameControllerHasReachedEndOfGame() {
    Calls.push_back("end of game");
    co_await engine::NextFrame();
}

void FakeGameUI::OnGameControllerReadyToDisplayScore(EndOfGameModeEnum, float, float, float, float, float, int, int,
                                                     int, bool) {
    HasShownScore = true;
}

void FakeGameUI::OnGameControllerReStartNewGame() { HasRestarted = true; }

// --- the frame ------------------------------------------------------------------------------------------

void FakeGameUI::Update() {
    float frameTime = engine::Time::DeltaTime();
    if (Popup != PopupEnum::None) {
        _popupShownFor += frameTime;
        // The popup comes before the timers, so clocks started by confirming the rush already lose
        // this frame's time below.
        if (_popupShownFor >= ConfirmDelay) ConfirmShownPopup();
    }
    TickTimers(frameTime);
}

// NoSkipper has no branch, so it stays until a test clears it. A popup held back by ConfirmPopups
// or ConfirmRush is tried again on each update, as its shown time keeps growing.
void FakeGameUI::ConfirmShownPopup() {
    PopupEnum shown = Popup;
    if (shown == PopupEnum::Skip || shown == PopupEnum::Spoil) {
        if (!ConfirmPopups) return;
        // Closed before the request, so that a popup raised during the call is not wiped out.
        Popup = PopupEnum::None;
        Controller()->AttemptInputSkipTrueOdlet(shown == PopupEnum::Spoil);
    } else if (shown == PopupEnum::RushAnnouncement && ConfirmRush && _rushIsSetUp) {
        Popup = PopupEnum::None;
        // From here on Tap takes claims only.
        FlipsDisabled = true;
        Controller()->AttemptInputValidateOdletRush();
        GaugeStarted = true;
        RushTimer->StartTimer();
        StartListening();
    }
}

void FakeGameUI::TickTimers(float frameTime) {
    if (!Listening) return;
    if (GaugeStarted) {
        GaugeLeft -= frameTime;
        if (GaugeLeft <= 0) {
            // The gauge is put to rest before the handler runs, so whatever the handler sets is
            // kept.
            GaugeLeft = 0;
            GaugeStarted = false;
            HandleTimerHasReachedEnd();
        }
    }
    // A false result from TryDecreaseTimer is taken as the timer having run out.
    if (RushTimer && RushTimer->IsStarted() && !RushTimer->TryDecreaseTimer(frameTime))
        Controller()->AttemptInputHiddenOdletRushTimerHasReachedEnd();
    if (TemporaryFlipTimer && TemporaryFlipTimer->IsStarted() && !TemporaryFlipTimer->TryDecreaseTimer(frameTime)) {
        // One timer serves both phases; its state tells whether the wait for the next temporary
        // flip or the wait before spoiling is over.
        if (TemporaryFlipTimer->State() == HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip)
            Controller()->AttemptInputWaitingForNextTemporaryFlipHasReachedEnd();
        else
            Controller()->AttemptInputWaitingForSpoilingHasReachedEnd();
    }
}

void FakeGameUI::HandleTimerHasReachedEnd() {
    Calls.push_back("time over");
    Listening = false;
    GameController* controller = Controller();
    // A true Odlet that is selected but not yet confirmed when time runs out is reported to the
    // rules, which may then count it as a claim.
    game_rules::TimeOverSituation situation{Selected && Selected->IsTrueOdlet(), controller->HasReachedOdletRushMode(),
                                            controller->CurrentOdletIsTheLast(),
                                            Permission(BoosterTypeEnum::TimeFreeze), controller->CurrentGameMode()};
    switch (game_rules::DecideTimeOver(_record, _settings, situation)) {
    case TimeOverCaseEnum::Claim: {
        // Kept in a local because the selection is cleared before the request, as in Tap.
        ShapeController* selected = Selected;
        Selected = nullptr;
        controller->AttemptInputSelectOdletShape(selected);
        // In the rush the game ends once that find is over.
        if (controller->HasReachedOdletRushMode()) controller->AttemptInputTimeIsOver();
        return;
    }
    case TimeOverCaseEnum::End:
        Selected = nullptr;
        controller->AttemptInputTimeIsOver();
        return;
    case TimeOverCaseEnum::AutoFreeze:
        HandleTimeFreeze();
        // The screen listens again with the gauge stopped at zero, so the player can look for this
        // Odlet without a time limit.
        StartListening();
        return;
    case TimeOverCaseEnum::Skip:
        Selected = nullptr;
        controller->AttemptInputWillHaveToSkipTrueOdlet();
        return;
    case TimeOverCaseEnum::NoSkipper:
        Selected = nullptr;
        // No request is sent: the game waits, not listening, until the popup is cleared from
        // outside.
        Popup = PopupEnum::NoSkipper;
        return;
    }
}

} // namespace odlet
