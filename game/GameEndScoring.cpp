// The end-of-game routine: reveal, score, commit, show.
#include "game/GameEndScoring.h"

#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "core/util/DebugHelper.h"
#include "engine/routine/Waits.h"
#include "game/GameController.h"
#include "game/IGameSound.h"
#include "game/IGameUI.h"
#include "game/IGameView.h"
#include "progress/GameCompletion.h"

namespace odlet {

namespace {

// A decoy, or the turned twin of one, is spoiled by the reveal.
bool IsRevealedAsSpoiled(UniquenessEnum state) {
    return state == UniquenessEnum::FalseOdlet || state == UniquenessEnum::TemporaryFalseOdlet ||
           state == UniquenessEnum::FlippedToGenerateFalseOdlet ||
           state == UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet;
}

// Sorts the shapes by their final state. The reveal turns decoys and the last Odlet into spoiled
// ones, so counting before it would give lower spoiled numbers.
EndOfGameShapeCounts CountsOf(IPatchworkController& board) {
    EndOfGameShapeCounts counts;
    for (const ShapeController* shape : board.GetShapeControllers()) {
        switch (shape->Uniqueness()) {
        case UniquenessEnum::FlippedTrueOdletSpoiled: ++counts.SpoiledTrueOdlets; break;
        case UniquenessEnum::FlippedFalseOdletSpoiled: ++counts.SpoiledFalseOdlets; break;
        case UniquenessEnum::FlippedTrueOdletSkipped: ++counts.Skipped; break;
        case UniquenessEnum::FlippedTrueOdletFound: ++counts.Found; break;
        case UniquenessEnum::Flipped: ++counts.Flipped; break;
        // Shapes in other states, such as a decoy that was not revealed, are counted nowhere.
        default: break;
        }
    }
    return counts;
}

} // namespace

// Copies all that the scoring needs into one value, so GameScoring does not touch the controller.
// Without a board or a UI, the counts that come from it keep their initial values.
GameOutcome GameEndScoring::OutcomeOf(const GameController& controller) {
    GameOutcome outcome;
    outcome.Mode = controller.CurrentGameMode();
    outcome.NbDeckItems = controller.NbDeckItems();
    outcome.IsHard = controller.NormalIsHard();
    outcome.OdletRushExists = controller.OdletRushExistsInCurrentGame();
    outcome.HasReachedOdletRush = controller.HasReachedOdletRushMode();
    outcome.OdletRushFound = controller.OdletRushFoundCounter();
    outcome.OdletRushMissed = controller.OdletRushMissedCounter();
    outcome.OdletRushShrinked = controller.OdletRushShrinkedByErrorCounter();
    outcome.SucceededFlips = controller.NbSucceededFlipCounter();
    if (IPatchworkController* board = controller.Board()) outcome.Counts = CountsOf(*board);
    if (const IGameUI* ui = controller.GameUI()) {
        outcome.Counters.Continue = ui->ContinueCounter();
        outcome.Counters.TimeFreeze = ui->TimeFreezeCounter();
        outcome.Counters.Hint = ui->HintCounter();
        outcome.Counters.AutoHint = ui->AutoHintCounter();
        outcome.Counters.OdletBomb = ui->OdletBombCounter();
        outcome.Counters.FlipBunch = ui->FlipBunchCounter();
    }
    return outcome;
}

// Runs in a fixed order: reveal, outcome, commit, report. The reveal changes shape states and the
// missed counter, so the outcome must be read after it.
engine::Routine GameEndScoring::DoScoreEndOfGame(GameController& controller) {
    IGameSound* sound = controller.Context().Sound;
    // The game may end without AttemptInputTimeIsOver having faded the pad, for instance when the
    // last shape is found.
    if (controller.HasReachedOdletRushMode() && sound)
        sound->FadeOutOdletRushPadSound(sound->OdletRushPadFadeOutDuration());
    // Without a record nothing is revealed, scored or shown, and the last outcome and score keep
    // their former values.
    if (!_context.Record) {
        DebugHelper::LogError("(GameEndScoring) No progress record to score the game in");
        co_return;
    }
    // Read before the scoring commits. A game at tutorial step 0 goes without the reveal, so its
    // decoys are not counted as spoiled.
    const bool isFirstGame = _context.Record->Tuto().Step() == 0;
    if (!isFirstGame) co_await DoWaitAnimationHasReachedEndOfGame(controller);

    GameOutcome outcome = OutcomeOf(controller);
    EndOfGameScore score = GameScoring(_context).ScoreAndCommit(outcome);
    // Stored before OnScored is called, so a listener that asks for LastOutcome or LastScore gets
    // this game.
    _lastOutcome = outcome;
    _lastScore = score;
    if (OnScored) OnScored(outcome, score);
    ReportScore(controller, score);
}

// Plays the reveal: first the decoys one by one, then the true Odlet. After the UI's own wait, a
// board with 4 decoys and an Odlet takes 1.0 + 4 * 0.3 + 0.6 + 0.3 + 0.3 = 3.4 seconds.
engine::Routine GameEndScoring::DoWaitAnimationHasReachedEndOfGame(GameController& controller) {
    IGameUI* ui = controller.GameUI();
    IPatchworkController* board = controller.Board();
    if (IGameView* view = controller.GameView()) view->PlayEndOfGameAnimation();
    if (ui) co_await ui->DoOnGameControllerHasReachedEndOfGame();
    // The UI's end animation still plays without a board; the observer then hears of no reveal.
    if (!board) co_return;
    if (IGameObserver* observer = controller.Context().Observer) observer->OnReveal();

    // Fetched once and kept through the waits, since it is spoiled last. It can be null, and then
    // the routine stops after the decoys.
    ShapeController* odlet = board->GetOdletShape();
    if (odlet) odlet->StartOdletShowEffect();
    co_await engine::WaitSeconds{1.0f};
    // The list is the board's own; the reveal changes states, not the list.
    for (ShapeController* shape : board->GetShapeControllers()) {
        // The wait sits inside this branch, so shapes that need no reveal cost no time.
        if (IsRevealedAsSpoiled(shape->Uniqueness())) {
            shape->FlipFalseOdletSpoiled();
            co_await engine::WaitSeconds{0.3f};
        } else if (shape->IsDoublon()) {
            DebugHelper::Log("ERROR !! SOMETHING WEIRD HAPPENED WE REACHED THE ENd OF THE GAME BUT THERE ARE SOMe "
                             "DUOBLON LEFT ??????");
        }
    }
    if (!odlet) co_return;
    co_await engine::WaitSeconds{0.6f};
    odlet->StopOdletShowEffect();
    co_await engine::WaitSeconds{0.3f};
    if (IGameSound* sound = controller.Context().Sound) sound->PlayCrushSound();
    odlet->FlipTrueOdletSpoiled();
    // Comes before the outcome is built, which reads the missed counter from the controller.
    if (controller.HasReachedOdletRushMode()) controller.CountOdletRushMissedAtEnd();
    co_await engine::WaitSeconds{0.3f};
}

void GameEndScoring::ReportScore(GameController& controller, const EndOfGameScore& score) const {
    IGameUI* ui = controller.GameUI();
    if (!ui) return;
    // The first game opens the next one in place of a results panel, though it has been scored and
    // committed like the others.
    if (score.IsFirstGame) {
        ui->OnGameControllerReStartNewGame();
        return;
    }
    ui->OnGameControllerReadyToDisplayScore(score.EndMode, score.BaseXP, score.XP, score.BoosterXP, score.PreviousCoins,
                                            score.CoinGain, score.WholeCoins, score.Wood, score.Gold,
                                            score.HasReceivedDailyBonus);
}

} // namespace odlet
