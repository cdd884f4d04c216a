// The Odlet rush, the starter hints, time over and the start of the end.
#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "engine/routine/Waits.h"
#include "game/GameController.h"
#include "game/IGameEndScoring.h"
#include "game/IGameUI.h"
#include "game/IGameView.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

#include <string>

namespace odlet {

namespace {

// Goes to the UI together with the rush notification; the routine itself does not wait for it.
constexpr float OdletRushPanelsDelay = 1.0f;
// Holds DoHasReachedOdletRush back, so the counters and the timer are set up once this time has
// passed.
constexpr float OdletRushAnimationDuration = 1.2f;
constexpr float OdletRushStepPadFadeOut = 0.5f;

// Shortens std::to_string's six decimals for the log: 12.5 goes from "12.500000" to "12.5".
std::string FormatSeconds(float seconds) {
    std::string text = std::to_string(seconds);
    // Trailing zeros say nothing.
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    // The point stops the loop above, so 30 becomes "30." and then "30", not "3".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

} // namespace

// --- the rush --------------------------------------------------------------------------------------

bool GameController::CheckIfHasJustReachedOdletRush() const {
    // The test is "at or below", so a count that drops past the trigger in one go still starts the
    // rush. The mode flag makes it answer once per rush.
    return _odletRushExistsInCurrentGame && !_hasReachedOdletRushMode &&
           NumberOfDoublonOrTemporaryFalseLeft() <= RushTrigger();
}

// In a game with a rush, an empty board does not count as finished until the rush has been
// entered. Without a board the answer is false.
bool GameController::CheckIfHasJustFoundAllShapes() const {
    return (!_odletRushExistsInCurrentGame || _hasReachedOdletRushMode) && _patchworkController &&
           _patchworkController->HasNoMoreShapeLeft();
}

// Switches the game into the rush in two parts: everything up to the wait happens at once, and the
// counters and timer follow after the animation.
engine::Routine GameController::DoHasReachedOdletRush() {
    int pairsLeft = NumberOfDoublonOrTemporaryFalseLeft();
    DebugHelper::Log("!!!!!!!!!!!!!!!ODLET RUSH!!!!!!!!!!!!!!!!!!!!!!! Nb DOUBLON LEFT :" + std::to_string(pairsLeft));
    // The count is taken before the temporary decoys are cleared. StartOdletRushSteps counts again
    // after the wait and works with that newer number.
    Observe([pairsLeft](IGameObserver& o) { o.OnRushStart(pairsLeft); });
    // Set before the first co_await: while the animation plays, CheckIfHasJustReachedOdletRush
    // must already answer false, or the rush could be started twice.
    _hasReachedOdletRushMode = true;
    // Started as a routine of its own and not awaited, so its length does not delay the rush
    // steps.
    StartRoutine(_gameUI->DoOnGameControllerHasReachedOdletRush(OdletRushPanelsDelay));
    _patchworkController->RemoveHint();
    _patchworkController->RemoveStarterHint();
    _patchworkController->ClearAnyTemporaryFalseOdlet();
    _gameView->EndTimeFreeze();
    co_await DoWaitAnimationHasReachedOdletRush();
    StartOdletRushSteps();
}

engine::Routine GameController::DoWaitAnimationHasReachedOdletRush() {
    _gameView->SwitchToOdletRush();
    co_await engine::WaitSeconds(OdletRushAnimationDuration);
}

// Sets the starting point that the step checks build on. With a trigger of 5 and 4 pairs left, the
// index starts at 4 and the shrink counter at 1, because one pair of the rush is already gone.
void GameController::StartOdletRushSteps() {
    int left = NumberOfDoublonOrTemporaryFalseLeft();
    _odletRushFoundCounter = 0;
    _odletRushShrinkedByErrorCounter = RushTrigger() - left;
    _odletRushMissedCounter = 0;
    _currentOdletRushIndex = left;
    ReportRushCounters();
    // Uses the same count as the index above, so the markers, the hidden timer and the step index
    // agree with each other.
    game_rules::OdletRushTimer timer =
        game_rules::CalculateOdletRushTimer(*_context.Config, _nbDeckItems, NbPatternLockedByProgress(), left);
    DebugHelper::Log("--- OdletRush will last for " + FormatSeconds(timer.TotalDuration) + " sec");
    Observe([](IGameObserver& o) { o.OnRushReady(); });
    _gameUI->SetupOdletRushTimer(timer.TotalDuration, timer.Markers, timer.HiddenTimerDuration);
}

void GameController::AttemptInputValidateOdletRush() {
    Observe([](IGameObserver& o) { o.OnRushGo(); });
    int trigger = RushTrigger();
    Sound([trigger](IGameSound& s) {
        s.StopMusic();
        s.PlayOdletRushPadSound(trigger);
    });
}

// Closes one rush step and opens the next. The index runs down to 0: when step 3 ends, step 3 is
// judged, the index becomes 2 and the hidden timer restarts with the duration of index 2.
void GameController::AttemptInputHiddenOdletRushTimerHasReachedEnd() {
    // At index 0 there is no next step, so the index stays, nothing is crushed and the hidden
    // timer is not restarted.
    int index = _currentOdletRushIndex;
    // The last step ends together with the gauge.
    if (index <= 0) {
        Observe([index](IGameObserver& o) {
            o.OnRushStep(index, false);
            o.OnRushTimerChanged(0, false);
        });
        return;
    }
    // Has to run before the index is lowered, as it judges the step that just ended. It may also
    // raise the missed counter, which the report below then includes.
    CrushCurrentOdletIfBehind(index);
    _currentOdletRushIndex = index - 1;
    ReportRushCounters();
    int nextIndex = _currentOdletRushIndex;
    Sound([nextIndex](IGameSound& s) {
        s.FadeOutOdletRushPadSound(OdletRushStepPadFadeOut);
        s.PlayOdletRushPadSound(nextIndex);
    });
    _gameUI->OnGameControllerRestartOdletRushHiddenTimer(CalculateOdletRushTimerDurationAtIndex(nextIndex));
}

// Spoils the current true Odlet when too few pairs were dealt with for this step. With trigger 5,
// index 4 and one shrunk pair, 1 >= 1 is behind; one find makes it 1 >= 2, and the Odlet stays.
void GameController::CrushCurrentOdletIfBehind(int index) {
    bool behind = game_rules::IsRushStepCrushing(RushTrigger(), index, _odletRushFoundCounter, _odletRushMissedCounter,
                                                 _odletRushShrinkedByErrorCounter);
    // While a find is animating the board holds no true Odlet: the next one
    // is still to be made, and there is nothing to crush.
    ShapeController* odlet = behind ? _patchworkController->GetOdletShape() : nullptr;
    // The observer hears of the step in both cases; its second value tells whether an Odlet is
    // about to be crushed.
    Observe([&](IGameObserver& o) {
        o.OnRushStep(index, odlet != nullptr);
        o.OnRushTimerChanged(0, false);
    });
    if (!odlet) return;
    _gameView->OdletRushTimerHasReachedEnd();
    Sound([](IGameSound& s) { s.PlayCrushSound(); });
    // The UI is told about the shape before the flip below changes the shape's state.
    _gameUI->OnGameControllerSilentlyDeactivatingShape(odlet);
    odlet->FlipTrueOdletSpoiled();
    // The miss counts like a find in the next check. In the example above the sum becomes 2, so at
    // index 3 (5 - 3 = 2) the player is behind again unless another find comes in.
    ++_odletRushMissedCounter;
    // Not awaited: the caller goes on to lower the index and restart the timer without waiting for
    // the new Odlet to be finished.
    StartRoutine(DoGenerateNewTrueOdlet());
}

void GameController::ReportRushCounters() const {
    Observe([this](IGameObserver& o) {
        o.OnRushCountersChanged(_currentOdletRushIndex, _odletRushFoundCounter, _odletRushMissedCounter,
                                _odletRushShrinkedByErrorCounter);
    });
}

void GameController::CountOdletRushMissedAtEnd() {
    // Called by the end-of-game reveal for the Odlet still on the board, before the outcome is
    // read, so that the miss is part of the score.
    ++_odletRushMissedCounter;
    ReportRushCounters();
}

// --- starter hints -------------------------------------------------------------------------------

void GameController::SetupStarterHints() {
    // The budget depends on the tutorial step, the mode, the deck and the locked patterns, and its
    // first hint is used right here. Past the tutorial, a normal game with 3 slots and no locked
    // pattern gets 4 * 3 - 7 + 2 = 7 and leaves this method with 6.
    int step = TutorialStep();
    int locked = NbPatternLockedByProgress();
    int budget =
        game_rules::StarterHintBudget(step, _currentGameMode, _nbDeckItems, locked, _odletRushExistsInCurrentGame);
    if (step >= 2)
        DebugHelper::Log("Nb Doublons " + std::to_string(5 * _nbDeckItems - 1) + "-" + std::to_string(locked) +
                         ". Givin' " + std::to_string(budget) + " StarterHint");
    SetStarterHintCounter(budget);
    // Reset before the first display, which reads the flag and may set it again.
    _hasDisplayedFinalStarterHint = false;
    DisplayStarterHintIfAny();
}

void GameController::DisplayStarterHintIfAny() {
    DebugHelper::Log("DisplayStarterHintIfAny (" + std::to_string(_starterHintCounter) + ")");
    const GameCompletion& record = *_context.Completion;
    // Gathers all that the choice depends on, so the decision itself stays in the game rules and
    // needs no controller.
    game_rules::StarterHintSituation situation{_starterHintCounter,     record.AutoBoostHint(),
                                               record.HintBoostStock(), NumberOfDoublonOrTemporaryFalseLeft(),
                                               RushTrigger(),           _hasDisplayedFinalStarterHint};
    ApplyStarterHintAction(game_rules::StarterHintStep(situation));
    // Taken off after the action was chosen: a budget of 1 gives the last hint and then drops to
    // 0. Budgets of 0 and -1 stay as they are.
    SetStarterHintCounter(game_rules::BudgetAfterStarterHintStep(_starterHintCounter));
}

void GameController::ApplyStarterHintAction(game_rules::StarterHintActionEnum action) {
    using Action = game_rules::StarterHintActionEnum;
    const GameConfigSO& config = *_context.Config;
    switch (action) {
    case Action::Conversion:
        Observe([](IGameObserver& o) { o.OnHint(HintKindEnum::Conversion); });
        _gameUI->HandleHintInput(BoosterHintTriggerEnum::StarterHintConversion);
        return;
    case Action::Starter:
    case Action::StarterUnlimitedFlip:
        Observe([](IGameObserver& o) { o.OnHint(HintKindEnum::Starter); });
        // Both starter actions differ just in the precision taken from the config. The false marks
        // a hint that is not the last one; ShowLastStarterHint passes true.
        _patchworkController->DisplayStarterHint(action == Action::Starter
                                                     ? config.StarterHintCenter_Precision_InUnit_Normal
                                                     : config.StarterHintCenter_Precision_InUnit_UnlimitedFlip,
                                                 false);
        return;
    case Action::Last: ShowLastStarterHint(); return;
    case Action::AutoOrLast:
        // StarterHintStep does not look at the stock for a budget of 1, so an empty stock shows up
        // here and the last starter hint takes over.
        if (!TryAutomaticHint()) ShowLastStarterHint();
        return;
    case Action::AutoOrNothing:
        if (!TryAutomaticHint()) Observe([](IGameObserver& o) { o.OnHint(HintKindEnum::None); });
        return;
    case Action::None: Observe([](IGameObserver& o) { o.OnHint(HintKindEnum::None); }); return;
    }
}

bool GameController::TryAutomaticHint() {
    GameCompletion& record = *_context.Completion;
    // The boost is paid before the hint is shown. On false no observer or UI call is made, and the
    // caller picks its own fallback.
    if (!record.AttemptTransacConsumeHintBoost()) return false;
    // Reads the stock after the payment, so the observer gets the new number.
    Observe([&](IGameObserver& o) {
        o.OnHint(HintKindEnum::Auto);
        o.OnBoosterStockChanged(BoosterTypeEnum::Hint, record.HintBoostStock());
    });
    _gameUI->HandleHintInput(BoosterHintTriggerEnum::Auto);
    return true;
}

void GameController::ShowLastStarterHint() {
    Observe([](IGameObserver& o) { o.OnHint(HintKindEnum::Last); });
    _patchworkController->DisplayStarterHint(_context.Config->StarterHintCenter_Precision_InUnit_Normal, true);
    // Once the budget is 0, this flag keeps the last hint from being repeated at every further
    // step without an automatic hint.
    _hasDisplayedFinalStarterHint = true;
}

void GameController::SetStarterHintCounter(int budget) {
    // An unchanged budget is not reported, which covers the steps taken at 0 or at the unlimited
    // -1.
    if (budget == _starterHintCounter) return;
    _starterHintCounter = budget;
    Observe([budget](IGameObserver& o) { o.OnStarterHintBudgetChanged(budget); });
}

void GameController::SpendStarterHint() {
    // The test protects both special values: 0 must not turn into -1, which means unlimited, and
    // -1 must stay -1.
    if (_starterHintCounter > 0) SetStarterHintCounter(_starterHintCounter - 1);
}

// --- time over and the end ----------------------------------------------------------------------

void GameController::AttemptInputTimeIsOver() {
    // The pad is faded at once, even when the end of the game is put off below.
    if (_hasReachedOdletRushMode) {
        float fade = _context.Sound ? _context.Sound->OdletRushPadFadeOutDuration() : 0;
        Sound([fade](IGameSound& s) { s.FadeOutOdletRushPadSound(fade); });
    }
    if (_nbTrueOdletFindsInProgress > 0) {
        // A true Odlet claimed at time over is found first; its find ends the game.
        _hasTimeRunOutDuringFind = true;
        return;
    }
    StartEndOfGame(EndOfGameReasonEnum::TimeOver);
}

void GameController::StartEndOfGame(EndOfGameReasonEnum reason) { StartRoutine(DoHasReachedEndOfGame(reason)); }

engine::Routine GameController::DoHasReachedEndOfGame(EndOfGameReasonEnum reason) {
    // The end can be requested from more than one place. The flag is set before the first
    // co_await, so a second request returns here and the game is scored once.
    if (_tempHasAlreadyReachedEndOfGame) co_return;
    _tempHasAlreadyReachedEndOfGame = true;
    Observe([reason](IGameObserver& o) { o.OnEndOfGameStarting(reason); });
    // The flag stays set in this case, so a later request does not retry.
    if (!_endOfGameScoring) {
        DebugHelper::LogWarning("(GameController) the game ended without a scoring");
        co_return;
    }
    // The scoring reads its counters back from this controller while it runs, so the controller
    // has to outlive the routine.
    co_await _endOfGameScoring->DoScoreEndOfGame(*this);
}

} // namespace odlet
