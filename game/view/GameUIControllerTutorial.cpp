// The game screen's side of the in-game tutorial: the card before each
// tutorial game, the selection filter, the messages of the strip, the
// validations of the player's first successes, the two demonstrations in
// which the finger dot taps for the player, the gauge mimic and the flip
// reminder. What each step does is decided by game/TutorialScriptRules.
#include "audio/SoundManager.h"
#include "board/ShapeController.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/GameController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GameUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"
#include "services/AnalyticsManager.h"

#include <string>

namespace odlet {

namespace {

using Mode = TutorialStartOrContinuePanelModeEnum;
using Filter = ShapeselectionInputModeEnum;
using Action = tutorial_rules::TutorialSelectionActionEnum;
using Validation = TutorialStepValidationEnum;

// The waits before a card: the backdrop, then the card.
constexpr float CardBackdropDelay = 0.2f;
// Counted from the end of the backdrop wait, so the card is asked for 0.2 + 0.5 = 0.7 seconds
// after the game panels begin to hide. The booster previews opened from a card are given the same
// delay.
constexpr float CardDelay = 0.5f;
constexpr float RefusalToastDuration = 2.4f;
// The gauge mimic is already running during this wait, so the player sees time drain before the
// dot shows the flip.
constexpr float FlipDemonstrationLeadIn = 2;
constexpr float FlipDemonstrationPlayerTurnWait = 2;

// The text of a tutorial term. A term missing from the table gives an empty
// text (the table logs the key once) and the lesson goes on without it.
std::string TutorialText(const char* key) { return key ? engine::Localization::Main().Translate(key) : std::string(); }

// A null key and a missing translation both give an empty text, and then no toast appears.
void TutorialToast(const char* key, float duration) {
    std::string text = TutorialText(key);
    if (text.empty()) return;
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0, duration);
}

// Without a config the answer is no, whatever the deck holds.
bool DeckFitsUnlimitedFlip() {
    const GameConfigSO* config = ConfigRegistry::GameConfig;
    return config && UserDataManager::NbFilledDeckItem() >= config->NbMinDeckItemToPlayUnlimitedFlip;
}

} // namespace

// Without a record the player counts as being at the last step, not at step 0, so a missing record
// does not start the lessons over.
int GameUIController::TutorialStep() const { return _record ? _record->Tuto().Step() : Tutorial::LastStep; }

// --- the card ------------------------------------------------------------------------------

std::optional<Mode> GameUIController::PrepareTutorialCard() {
    if (!_record || !_panels.TutorialCard) return std::nullopt;
    Tutorial& tuto = _record->Tuto();
    int step = tuto.Step();
    // Steps 0 to 3 are reset each time their card is prepared; from step 4 on nothing is reset
    // here. This comes before CardForStep, which reads the same tutorial to choose the card.
    if (step <= 3) tuto.ResetStep(step);
    // Logged at each preparation while the step is still 0, so one player can give several start
    // events.
    if (step == 0) AnalyticsManager::LogTutorialStartEvent("main");
    return tutorial_rules::CardForStep(tuto, DeckFitsUnlimitedFlip());
}

// Input goes off before the first wait, so taps made while the panels leave do not reach the
// board. Nothing here turns it on again: it stays off behind the card until a later step does so.
// The routine ends when the card's display routine has ended.
engine::Routine GameUIController::DoDisplayTutorialStartOrContinuePanel(Mode mode) {
    HideGamePanels(0.3f, 0.2f, 0);
    _listenToUserInput = false;
    co_await engine::WaitSeconds{CardBackdropDelay};
    StartRoutine(DoShowBackdrop(true));
    co_await engine::WaitSeconds{CardDelay};
    if (_panels.TutorialCard) co_await _panels.TutorialCard->DoDisplayPanel(mode, 0);
}

void GameUIController::OnTutorialStartOrContinueButtonClick() {
    TutorialStartOrContinuePanelUIController* card = _panels.TutorialCard;
    // One press per display: the card stops being shown as it starts hiding.
    if (!card || !card->IsShown()) return;
    StartRoutine(card->DoHidePanel());
    // The mode is read after the hide has been started, so the card must keep its mode while it
    // hides.
    switch (card->Mode()) {
    // This route asks for no game start. DoWaitValidateTutorialStep puts this card up in the
    // middle of play, and the demonstration carries on from there.
    case Mode::ExplainMistake: StartRoutine(DoHandleStartMistakeDemonstrationInput()); return;
    case Mode::FirstStartWithBooster:
        // The boosters are given once; the preview then shows them free.
        if (_record) _record->TansacGiveTutoBoosters();
        _chosenMode = GameModeEnum::Normal;
        // Set before the preview starts, on the two routes that lead to a preview. The other cards
        // leave it as it was.
        _previewFromTutorialCard = card->Mode();
        StartRoutine(DoShowBoosterPreview(_chosenMode, true, CardDelay));
        return;
    case Mode::FirstStartWithCrazyFlip:
        _chosenMode = GameModeEnum::UnlimitedFlip;
        _previewFromTutorialCard = card->Mode();
        StartRoutine(DoShowBoosterPreview(_chosenMode, false, CardDelay));
        return;
    // The remaining cards skip the preview and go straight to a normal game.
    default: _chosenMode = GameModeEnum::Normal; break;
    }
    StartRoutine(DoHandleGameStartInput(_chosenMode));
}

// --- the start of play ---------------------------------------------------------------------

bool GameUIController::StartTutorialPlay() {
    // True is returned for step 2 alone, where the panels and the flip demonstration have been
    // started here. For other steps the filter and the message are set and the rest of the start
    // is left to the caller.
    int step = TutorialStep();
    _shapeSelectionInputMode = tutorial_rules::StartFilter(step);
    // A step without a start message gives a null term, and the strip is left alone.
    if (const char* term = tutorial_rules::StartMessageTerm(step)) ShowTutorialMessage(term, 0);
    if (step != 2) return false;
    // The flip lesson shows the gauge and keeps the bottom bar for later.
    _bottomPanelExistsInCurrentMode = false;
    StartRoutine(DoWaitDisplayGamePanels());
    // The demonstration replaces the filter set above, first with none and then, at the player's
    // turn, with pairs only.
    StartRoutine(DoHandleStartFlipDemonstrationInput());
    return true;
}

void GameUIController::ShowTutorialMessage(const char* term, float delay) {
    // The message is started, not awaited, so a caller that wants it read before the next step has
    // to wait by itself.
    if (_panels.TutorialMessage) StartRoutine(_panels.TutorialMessage->DoDisplayNewMessage(TutorialText(term), delay));
}

void GameUIController::HideTutorialMessage() {
    // Only steps 0 and 1 clear the strip this way; from step 2 on the lessons' messages stay until
    // something else replaces or hides them.
    if (TutorialStep() <= 1 && _panels.TutorialMessage) StartRoutine(_panels.TutorialMessage->DoHideMessagePanel());
}

// --- the filter ----------------------------------------------------------------------------

void GameUIController::HandleTutorialSelectShapeInput(ShapeController* shape) {
    // False when nothing is selected, so a first tap is not taken for the second half of a pair.
    bool isTwin = _selectedShape && _selectedShape->Doublon == shape;
    // The rules see the selection as it was before this tap and change nothing themselves. The
    // switch below applies their answer, which is why no selection may be set or cleared above
    // this call.
    tutorial_rules::TutorialSelectionDecision d = tutorial_rules::DecideSelection(
        _shapeSelectionInputMode, shape->Uniqueness(), shape == _selectedShape, _selectedShape != nullptr, isTwin);
    // The sound follows the order of the tap, not its outcome, so a refused tap is heard too.
    if (d.IsFirstTap)
        Sound([](SoundManager& s) { s.PlaySelectFirstShapeSound(); });
    else
        Sound([](SoundManager& s) { s.PlaySelectSecondShapeSound(); });
    switch (d.Action) {
    case Action::Select: SetSelectedShape(shape); break;
    // The selection is dropped first, then this shape alone is put forward as the Odlet. Without a
    // game the selection is still cleared.
    case Action::Claim:
        ClearSelectedShape();
        if (Game()) Game()->AttemptInputSelectOdletShape(shape);
        break;
    case Action::Pair: PairWithSelected(shape); break;
    case Action::PairWithoutFlip: {
        // Copied before the clearing, which would otherwise lose the first shape of the pair.
        ShapeController* first = _selectedShape;
        ClearSelectedShape();
        if (Game()) Game()->AttemptInputSelectMatchingShape(first, shape);
        break;
    }
    // The shape flashes and the toast gives the reason, but an earlier selection stays, so the
    // player can go on to a permitted shape.
    case Action::Refuse:
        shape->NegativeFlash();
        TutorialToast(d.RefusalTerm, RefusalToastDuration);
        break;
    case Action::SecondTapSoundOnly: break;
    }
    // Comes after the action because a validation can change the filter that this tap was judged
    // by.
    if (d.Validation) StartRoutine(DoWaitValidateTutorialStep(*d.Validation));
}

// --- the validations -----------------------------------------------------------------------

void GameUIController::OnGameControllerHasGeneratedANewFalseOdlet() {
    // Beyond step 5 a new false Odlet has nothing left to validate.
    if (TutorialStep() <= 5) StartRoutine(DoWaitValidateTutorialStep(Validation::HasGeneratedANewFalseOdlet));
}

void GameUIController::CheckFlipReminder() {
    // Every value the rule reads must be there; if one is missing no reminder is given.
    if (!_record || !_panels.Timer || !_panels.Flip || !Game()) return;
    if (tutorial_rules::ShouldRemindOfFlip(_record->Tuto(), Game()->CurrentGameMode(),
                                           _panels.Timer->TimeLeftBeforeDualStep(), _panels.Flip->HasAvailableFlip(),
                                           _selectedShape != nullptr))
        StartRoutine(DoWaitValidateTutorialStep(Validation::RemindOfFlip));
}

// Applies one decision of the rules in a fixed order: filter, blocking message, then either the
// end of the flip lesson or the lighter effects. The whole decision is taken at the start, so what
// changes during the blocking message does not alter it.
engine::Routine GameUIController::DoWaitValidateTutorialStep(Validation validationStep) {
    if (!_record) co_return;
    // Without a game none are left, and the rules judge by that 0.
    int left = Game() ? Game()->NumberOfDoublonOrTemporaryFalseLeft() : 0;
    tutorial_rules::TutorialValidationDecision d =
        tutorial_rules::DecideValidation(validationStep, _record->Tuto(), left);
    // Switched before the blocking message, so the new filter already holds when input comes back.
    if (d.Filter) _shapeSelectionInputMode = *d.Filter;
    // Input is off only while the message blocks. If the strip is missing it goes off and on again
    // with no wait.
    if (d.BlockingTerm) {
        _listenToUserInput = false;
        if (_panels.TutorialMessage)
            co_await _panels.TutorialMessage->DoDisplayNewBlockingMessage(TutorialText(d.BlockingTerm),
                                                                          d.BlockDuration);
        // Back on without forgetting a press that began meanwhile.
        _listenToUserInput = true;
    }
    // The end of the lesson takes the place of all that follows: a message, toast, added time or
    // card in the same decision would not be applied.
    if (d.EndsFlipLesson) {
        co_await DoTutorialFlipLessonEnd();
        co_return;
    }
    if (d.MessageTerm) ShowTutorialMessage(d.MessageTerm, d.MessageDelay);
    if (d.ToastTerm) TutorialToast(d.ToastTerm, tutorial_rules::ToastDuration);
    if (d.AddedTime > 0 && _panels.Timer) _panels.Timer->AddTimeToTimer(d.AddedTime);
    // Started last and not awaited; it turns input off again after the blocking part above may
    // have turned it on.
    if (d.ShowExplainMistakeCard) StartRoutine(DoDisplayTutorialStartOrContinuePanel(Mode::ExplainMistake));
    co_await engine::NextFrame{};
}

// Closes the flip lesson in sequence: explanation, empty strip, bottom bar, gauge, and input last,
// so the player cannot tap before the normal screen is complete.
engine::Routine GameUIController::DoTutorialFlipLessonEnd() {
    _listenToUserInput = false;
    _shapeSelectionInputMode = Filter::NoFilter;
    ShowTutorialMessage("tuto/explain_flip_playerhaslearned", 0);
    co_await engine::WaitSeconds{tutorial_rules::FlipLessonExplanationDuration};
    if (_panels.TutorialMessage) co_await _panels.TutorialMessage->DoHideMessagePanel();
    _bottomPanelExistsInCurrentMode = true;
    if (_panels.BottomBar) {
        co_await _panels.BottomBar->DoDisplayPanel();
        // Set only after the slide has ended, so the bar does not count as visible while it is
        // still moving.
        _bottomPanelIsVisible = true;
    }
    // The flips handed out count as a flip bunch.
    ++_flipBunchCounter;
    // The demonstration stopped the gauge, and this is where it starts to run for the player. A
    // mode without a timer is left without one.
    if (_panels.Timer && _timerExistsInCurrentMode) _panels.Timer->StartTimer();
    StartListening();
}

// --- the demonstrations --------------------------------------------------------------------

engine::Routine GameUIController::DoHandleStartMistakeDemonstrationInput() {
    _shapeSelectionInputMode = Filter::NoFilter;
    // Awaited, so the board is uncovered before the demonstration begins.
    co_await DoShowBackdrop(false);
    // The card hid the pause button with the other game panels.
    StartRoutine(DoWaitDisplayGamePanels());
    ShowTutorialMessage("tuto/explain_mistake_startdemo", 0);
    // Awaited as well, so the next message comes once the dot has finished. Without a game the
    // messages simply follow one another.
    if (Game()) co_await Game()->DoAttemptInputStartMistakeDemonstration();
    ShowTutorialMessage("tuto/explain_mistake_demomistake", 0);
    co_await engine::WaitSeconds{tutorial_rules::DemonstrationMessageWait};
    ShowTutorialMessage("tuto/explain_mistake_playerturn", 0);
    // Narrowed before input comes back, so the player's very first tap already falls under it.
    _shapeSelectionInputMode = Filter::FalseOdletSelectionOnly;
    StartListening();
}

engine::Routine GameUIController::DoHandleStartFlipDemonstrationInput() {
    _shapeSelectionInputMode = Filter::NoFilter;
    _listenToUserInput = false;
    ShowTutorialMessage("tuto/explain_flip_startdemo", 0);
    // The handle is kept because the mimic runs through the waits and the demonstration below and
    // has to be stopped before the player's turn.
    _mimicTimerRoutine = StartRoutine(MimicTimerDecreaseTime());
    co_await engine::WaitSeconds{FlipDemonstrationLeadIn};
    if (Game()) co_await Game()->DoAttemptInputStartFlipDemonstration();
    ShowTutorialMessage("tuto/explain_flip_demoflip", 0);
    co_await engine::WaitSeconds{tutorial_rules::DemonstrationMessageWait};
    ShowTutorialMessage("tuto/explain_flip_playerturn", 0);
    co_await engine::WaitSeconds{FlipDemonstrationPlayerTurnWait};
    // The mimic may have ended by itself at zero, so it is stopped only if it still runs. Left
    // running, it would go on draining the gauge during the player's turn.
    if (_mimicTimerRoutine.IsRunning()) StopRoutine(_mimicTimerRoutine);
    if (_panels.Timer) _panels.Timer->StopTimer();
    // The bottom bar slides in at the end of the lesson.
    _bottomPanelExistsInCurrentMode = true;
    // Set before StartListening for the same reason as in the mistake demonstration.
    // DoTutorialFlipLessonEnd lifts it again.
    _shapeSelectionInputMode = Filter::DoublonSelectionOnly;
    StartListening();
}

engine::Routine GameUIController::MimicTimerDecreaseTime() {
    TimerPanelUIController* timer = _panels.Timer;
    if (!timer) co_return;
    // Each round waits first and decreases afterwards, so the gauge stands still for one step
    // before it drops. The loop ends when no time is left before the dual step, or earlier when
    // the flip demonstration stops the routine.
    while (timer->TimeLeftBeforeDualStep() > 0) {
        co_await engine::WaitSeconds{tutorial_rules::MimicStepWait};
        timer->TryDecreaseTimer(tutorial_rules::MimicStepDecrease);
    }
}

} // namespace odlet
