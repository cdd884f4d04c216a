// Resolving the true Odlet: finds, the making of the next true Odlet with the
// unlimited-flip pair balance, skips and spoils, and the hard-mode temporary
// flips.
#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "engine/routine/Waits.h"
#include "game/GameController.h"
#include "game/IGameUI.h"
#include "game/IGameView.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

#include <string>

namespace odlet {

namespace {

constexpr float DisplayOdletCameraDuration = 1.2f;
constexpr float DisplayOdletDelay = 0.4f;
constexpr float NextOdletPause = 0.3f;

} // namespace

// --- finds -------------------------------------------------------------------------------------------

engine::Routine GameController::DoHasFoundTrueOdlet(ShapeController* shape, bool forceClearTimeMolus) {
    // A find takes one of three paths. In the rush it raises the found counter; a tapped find
    // stores the time left (Normal mode) and runs the screen's find routine; a bomb banks nothing
    // and in Normal clears the malus. All three then wait for the animations and either end the
    // game or make the next Odlet.
    Observe([&](IGameObserver& o) { o.OnFound(*shape, forceClearTimeMolus); });
    ++_nbTrueOdletFindsInProgress;
    engine::RoutineHandle bankAnimation;
    if (_hasReachedOdletRushMode) {
        ++_odletRushFoundCounter;
        ReportRushCounters();
    } else if (!forceClearTimeMolus) {
        // Read before anything else of the find changes the gauge.
        if (_currentGameMode == GameModeEnum::Normal)
            _timeMolusController->StoreTimeBonus(_gameUI->TimeLeftBeforeDualTime());
        bankAnimation = StartRoutine(_gameUI->DoOnGameControllerHasFoundTrueOdletOutOfOdletRush());
    } else if (_currentGameMode == GameModeEnum::Normal) {
        _timeMolusController->ClearPreviousMalus();
    }
    engine::RoutineHandle foundAnimation = StartRoutine(DoWaitAnimationTrueOdletFound(shape));
    // Both routines were started before the first wait, so they overlap and the find lasts as long
    // as the longer one.
    co_await bankAnimation;
    co_await foundAnimation;
    --_nbTrueOdletFindsInProgress;
    if (_hasTimeRunOutDuringFind) {
        // Time ran out as this Odlet was claimed: it counts as found, and
        // the game ends instead of going on with input off.
        _gameUI->StopListeningToUserInput();
        StartEndOfGame(EndOfGameReasonEnum::TimeOver);
        co_return;
    }
    StartRoutine(DoGenerateNewTrueOdlet());
}

engine::Routine GameController::DoWaitAnimationTrueOdletFound(ShapeController* shape) {
    StartRoutine(shape->FlipTrueOdletFound());
    Sound([](IGameSound& s) { s.PlayTrueOdletSound(); });
    co_await shape->DoFoundOdletAnimation();
}

// --- the next true Odlet -------------------------------------------------------------------------

engine::Routine GameController::DoGenerateNewTrueOdlet() {
    // A skip or a find can finish after the end has begun; without this test it would put a new
    // Odlet on a finished board.
    if (_tempHasAlreadyReachedEndOfGame) co_return;
    _patchworkController->RemoveHint();
    _patchworkController->RemoveStarterHint();
    _patchworkController->ClearAnyTemporaryFalseOdlet();
    // A time freeze ends with its Odlet.
    _gameView->HideAnyTimeFreezeEffect();
    ShapeController* next = _patchworkController->GetNextAvailableDoublonShape();
    if (!next) {
        HandleNoNextTrueOdlet();
        co_return;
    }
    // Counted only when a next Odlet exists, and before the balance, which takes this number for
    // its pair target.
    ++_nbOdletFoundSkipOrSpoiled;
    Observe([&](IGameObserver& o) { o.OnNewOdlet(*next, _nbOdletFoundSkipOrSpoiled); });
    next->SetAsTrueOdlet();
    co_await DoWaitAnimationGenerateNewTrueOdlet(next);
    if (_currentGameMode == GameModeEnum::UnlimitedFlip)
        co_await DoGoOnWithUnlimitedFlipOdlet();
    else
        co_await DoGoOnWithOtherModeOdlet();
}

// The twin turns over and leaves the chosen shape without a partner. The player may have had the
// twin selected, so it is deactivated on the screen before play goes on.
engine::Routine GameController::DoWaitAnimationGenerateNewTrueOdlet(ShapeController* shape) {
    shape->Doublon->FlipToGenerateTrueOdlet();
    _gameUI->OnGameControllerSilentlyDeactivatingShape(shape->Doublon);
    co_await engine::NextFrame();
}

// Outside the rush the game ends here even with decoys still on the board.
void GameController::HandleNoNextTrueOdlet() {
    DebugHelper::Log("WE CANNOT GENERATE A NEW ODLET");
    Observe([](IGameObserver& o) { o.OnNoOdlet(); });
    // In a running rush with decoys left, the game waits for their claims
    // or for time over.
    if (_hasReachedOdletRushMode && !CheckIfHasJustFoundAllShapes()) return;
    DebugHelper::Log("--- has just found all Shapes");
    _gameUI->StopListeningToUserInput();
    StartEndOfGame(EndOfGameReasonEnum::NoOdlet);
}

// Balancing comes first because turning pairs over can bring the board down to the rush threshold,
// and the timer comes last because its length depends on the pairs then left. A rush already
// running skips all of this.
engine::Routine GameController::DoGoOnWithUnlimitedFlipOdlet() {
    if (_hasReachedOdletRushMode) co_return;
    BalanceUnlimitedFlipPairs();
    if (CheckIfHasJustReachedOdletRush()) {
        StartRoutine(DoHasReachedOdletRush());
        co_return;
    }
    _gameUI->SetupNoSplitTimer(CalculateUnlimitedFlipTimerDuration());
    MakeOdletReady();
}

engine::Routine GameController::DoGoOnWithOtherModeOdlet() {
    if (CheckIfHasJustReachedOdletRush()) {
        StartRoutine(DoHasReachedOdletRush());
        co_return;
    }
    // In the rush the step timer goes on; the next Odlet needs no call-back.
    if (_hasReachedOdletRushMode) co_return;
    // Normal past tutorial step 0 waits for the dual timer, Multiplayer goes on at once, and the
    // remaining games wait 0.3 s.
    if (_currentGameMode == GameModeEnum::Normal && TutorialStep() > 0)
        co_await DoWaitSetupNextDualTimer();
    else if (_currentGameMode != GameModeEnum::Multiplayer)
        co_await engine::WaitSeconds(NextOdletPause);
    MakeOdletReady();
}

engine::Routine GameController::DoWaitSetupNextDualTimer() {
    float next = 0;
    float timer = CalculateNormalTimerDuration(next);
    // Passes the time bank, so time stored or lost on earlier Odlets can enter this timer; the
    // first timer of a game takes none.
    game_rules::DualTimerSetup setup = game_rules::NextDualTimer({timer, next}, *_timeMolusController);
    co_await _gameUI->DoWaitSetupDualTimer(setup.TimerDuration, setup.DualStep, setup.TimeLeftFromPrevious,
                                           setup.BonusTime);
}

void GameController::MakeOdletReady() {
    Observe([](IGameObserver& o) { o.OnOdletReady(); });
    _gameUI->OnGameControllerHasGeneratedANewTrueOdlet();
    DisplayStarterHintIfAny();
}

// --- the unlimited-flip balance ------------------------------------------------------------------

void GameController::BalanceUnlimitedFlipPairs() {
    // Brings the number of turned pairs, wrong flips included, towards the target for the Odlets
    // resolved so far. With a target of 5 and 3 turned, two more pairs turn over; with a target of
    // 3 and 5 turned, two turn back.
    int target = game_rules::UnlimitedFlipPairTarget(NbFlipPerOdlet(), _nbOdletFoundSkipOrSpoiled);
    int have = static_cast<int>(_patchworkController->GetFlippedDoublonShapes().size()) +
               _patchworkController->GetNumberOfIncorrectFlippedDoublon();
    Observe([&](IGameObserver& o) { o.OnBalance(target, have); });
    if (have < target)
        TurnMissingPairs(target - have);
    else if (have > target)
        TurnBackExtraPairs(have, target);
}

void GameController::TurnMissingPairs(int nbMissing) {
    for (ShapeController* shape : _patchworkController->GetXRandomDoublonShapes(nbMissing)) {
        // A shape the player had selected leaves play with its pair.
        _gameUI->OnGameControllerSilentlyDeactivatingShape(shape);
        _gameUI->OnGameControllerSilentlyDeactivatingShape(shape->Doublon);
        StartRoutine(shape->DoFlipDoublon());
        StartRoutine(shape->Doublon->DoFlipDoublon());
        // Stops short of the target once the rush threshold is reached;
        // DoGoOnWithUnlimitedFlipOdlet then asks the same question again and starts the rush.
        if (CheckIfHasJustReachedOdletRush()) return;
    }
}

void GameController::TurnBackExtraPairs(int have, int target) {
    std::vector<ShapeController*> flipped = _patchworkController->GetFlippedDoublonShapes();
    // Wrong flips count in have but are not in the list, so the list can run out first: 3 correct
    // and 2 wrong flips with a target of 1 turn back three pairs and stop at 2. The list has to
    // hold one shape per pair, since each step also turns the twin.
    while (have > target && !flipped.empty()) {
        // The index is used as it comes, so Range must leave out its upper bound.
        int index = _context.Random->Range(0, static_cast<int>(flipped.size()));
        ShapeController* shape = flipped[index];
        StartRoutine(shape->DoUnFlipDoublon());
        StartRoutine(shape->Doublon->DoUnFlipDoublon());
        flipped.erase(flipped.begin() + index);
        --have;
    }
}

// --- skips and spoils ------------------------------------------------------------------------------

void GameController::AttemptInputWillHaveToSkipTrueOdlet() { StartRoutine(DoWillHaveToSkipTrueOdlet()); }

void GameController::AttemptInputSkipTrueOdlet(bool isSpoiled) { SkipOdlet(isSpoiled); }

engine::Routine GameController::DoWillHaveToSkipTrueOdlet() {
    int cost = game_rules::SkipCost(*_context.Settings, _currentGameMode, false);
    Observe([cost](IGameObserver& o) { o.OnSkipPopup(cost); });
    _gameUI->OnGameControllerWillHaveToSkipTrueOdlet();
    co_await DoDisplayOdlet();
}

engine::Routine GameController::DoWillHaveToSpoilTrueOdlet() {
    Observe([](IGameObserver& o) { o.OnSpoilPopup(); });
    _gameUI->OnGameControllerWillHaveToSpoilTrueOdlet();
    co_await DoDisplayOdlet();
}

engine::Routine GameController::DoDisplayOdlet() {
    _gameView->MoveCameraToInitialPosition(DisplayOdletCameraDuration);
    co_await engine::WaitSeconds(DisplayOdletDelay);
    // Looked up after the wait, because the Odlet may have been resolved meanwhile.
    if (ShapeController* odlet = _patchworkController->GetOdletShape()) odlet->StartOdletShowEffect();
}

// Without an Odlet on the board nothing is charged. Unlike a find, a skip or spoil banks no bonus
// time and does not wait for an animation before the next Odlet is made.
void GameController::SkipOdlet(bool isSpoiled) {
    ShapeController* odlet = _patchworkController ? _patchworkController->GetOdletShape() : nullptr;
    if (!IsUsable(odlet, isSpoiled ? "a spoil" : "a skip")) return;
    Observe([isSpoiled](IGameObserver& o) { isSpoiled ? o.OnSpoil() : o.OnSkip(); });
    odlet->StopOdletShowEffect();
    _gameView->DoSkipAnimation();
    int cost = game_rules::SkipCost(*_context.Settings, _currentGameMode, isSpoiled);
    if (isSpoiled)
        odlet->FlipTrueOdletSpoiled();
    else
        odlet->FlipTrueOdletSkipped();
    Sound([](IGameSound& s) { s.PlaySkipSound(); });
    // Saved with the skipper stock's end date, not by a transaction.
    SkipperStock& skippers = _context.Completion->SkipperStock();
    skippers.ConsumeSkippers(cost);
    Observe([&](IGameObserver& o) { o.OnSkippersChanged(skippers.CurrentStock()); });
    if (_currentGameMode == GameModeEnum::Normal) _timeMolusController->ClearPreviousMalus();
    StartRoutine(DoGenerateNewTrueOdlet());
}

// --- hard-mode temporary flips -----------------------------------------------------------------

void GameController::AttemptInputWaitingForNextTemporaryFlipHasReachedEnd() {
    // Say A is picked and B is its twin: A half turns and B becomes a temporary decoy. Claiming B
    // repairs the pair; if the spoil wait runs out first, A goes to AddFalseOdlet and B becomes a
    // lasting decoy.
    ShapeController* shape =
        _patchworkController ? _patchworkController->GetRandomNextAvailableDoublonShape() : nullptr;
    ShapeController* twin = shape ? shape->Doublon : nullptr;
    // Reported before the null test, so the observer also hears of an attempt that found no
    // doublon.
    Observe([&](IGameObserver& o) {
        o.OnTemporaryFlip(shape, twin);
        o.OnTemporaryFlipTimerChanged(HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip, 0, false);
    });
    // Without a doublon the timer stays stopped for this Odlet.
    if (!shape) return;
    _gameUI->OnGameControllerSilentlyDeactivatingShape(shape);
    twin->SetAsTemporaryFalseOdlet();
    StartRoutine(shape->FlipToGenerateTemporaryFalseOdlet());
    Sound([](IGameSound& s) { s.PlayTemporaryFlipAppearSound(); });
    _gameUI->OnGameControllerRequestResumeTemporaryFlipTimer();
}

void GameController::AttemptInputWaitingForSpoilingHasReachedEnd() {
    ShapeController* halfTurned =
        _patchworkController ? _patchworkController->GetAnyFlippedToGenerateTemporaryFalseOdlet() : nullptr;
    Observe([&](IGameObserver& o) {
        o.OnTemporarySpoil(halfTurned);
        o.OnTemporaryFlipTimerChanged(HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling, 0, false);
    });
    // Null when the pair was repaired in time; the timer then simply resumes.
    if (halfTurned) {
        if (_hasReachedOdletRushMode) return;
        AddFalseOdlet(halfTurned);
        if (CheckIfHasJustReachedOdletRush()) StopInputAndStartOdletRush();
    }
    // Asked again because the branch above may have started the rush, in which the temporary flip
    // timer is not resumed.
    if (!_hasReachedOdletRushMode) _gameUI->OnGameControllerRequestResumeTemporaryFlipTimer();
}

} // namespace odlet
