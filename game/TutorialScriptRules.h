// The in-game tutorial's script as plain rules, which the game screen (and
// any stand-in for it) follows: the card before each tutorial game, the
// filter and message a game starts with, what the selection filter does
// with a tap, and how the screen reacts to the player's first successes
// (the validations), each decided against the tutorial record.
#pragma once

#include "board/UniquenessEnum.h"
#include "game/GameEnums.h"
#include "progress/ProgressEnums.h"
#include "progress/TutorialStartOrContinuePanelModeEnum.h"

#include <optional>
#include <string>
#include <vector>

namespace odlet {

class Tutorial;

// What the validation routine reacts to.
enum class TutorialStepValidationEnum {
    HasSelectedATrueOdlet = 0,
    HasGeneratedANewTrueOdlet = 1,
    HasGeneratedANewFalseOdlet = 2,
    HasFoundAFalseOdlet = 3,
    HasDoneAFlip = 4,
    RemindOfFlip = 5
};

namespace tutorial_rules {

// The gauge mimic of the flip demonstration runs the gauge at half speed:
// every MimicStepWait seconds it takes MimicStepDecrease off.
constexpr float MimicStepWait = 0.032f;
constexpr float MimicStepDecrease = 0.016f;
// The flip reminder starts once the time left is this far under the dual step.
constexpr float FlipReminderLateness = 1.8f;
constexpr float FlipReminderAddedTime = 2;
constexpr float ToastDuration = 3.2f;
// The flip lesson's explanation stays this long before the bottom bar comes.
constexpr float FlipLessonExplanationDuration = 6;
// The wait between the demonstrations' messages.
constexpr float DemonstrationMessageWait = 5;

// The card before a game: the step's own for steps 0 to 3; from step 4 the
// unlimited-flip card while that mode is still to be learned and the deck
// holds enough packs for it; otherwise none (the mode choice).
std::optional<TutorialStartOrContinuePanelModeEnum> CardForStep(const Tutorial& tuto, bool deckFitsUnlimitedFlip);
// The cards of the first two games and the mistake card only answer the
// back key with the error sound.
bool CardHoldsBackKey(TutorialStartOrContinuePanelModeEnum mode);

// The filter a game starts with: only the true Odlet in the first game.
ShapeselectionInputModeEnum StartFilter(int step);
// The term the strip shows as a game starts, or null for none.
const char* StartMessageTerm(int step);

// What a tap on a shape does under the filter.
enum class TutorialSelectionActionEnum {
    Select = 0,             // the shape becomes the selection
    Claim = 1,              // the selected shape is claimed
    Pair = 2,               // the pair is tried, spending a flip
    PairWithoutFlip = 3,    // the pair is tried, no flip spent
    Refuse = 4,             // negative flash and toast; the selection stays
    SecondTapSoundOnly = 5, // nothing but the sound
};

struct TutorialSelectionDecision {
    TutorialSelectionActionEnum Action = TutorialSelectionActionEnum::Select;
    // The first-tap sound (a tap with nothing selected) or the second-tap one.
    bool IsFirstTap = true;
    const char* RefusalTerm = nullptr;
    // The validation that follows the action.
    std::optional<TutorialStepValidationEnum> Validation;
};

// tapped: the tapped shape's state; isSelected: it is the selection itself;
// hasSelection: a shape is selected; isTwinOfSelected: it is the selection's twin.
TutorialSelectionDecision DecideSelection(ShapeselectionInputModeEnum filter, UniquenessEnum tapped, bool isSelected,
                                          bool hasSelection, bool isTwinOfSelected);
// A tap beside the shapes cancels the selection only in free play.
bool CancelClearsSelection(ShapeselectionInputModeEnum filter);

// How the screen answers a validation. The record's flags are set by
// DecideValidation itself.
struct TutorialValidationDecision {
    bool Acts = false;
    // Taps are blocked (and listening off) while the message shows.
    const char* BlockingTerm = nullptr;
    float BlockDuration = 0;
    const char* MessageTerm = nullptr;
    float MessageDelay = 0;
    const char* ToastTerm = nullptr;
    bool ShowExplainMistakeCard = false;
    std::optional<ShapeselectionInputModeEnum> Filter;
    float AddedTime = 0;
    // The flip lesson's end: listening off, the explanation, then the bottom
    // bar, one flip bunch counted, the notice, the gauge and listening on.
    bool EndsFlipLesson = false;
};

// Decides the validation at this step and marks in the record what it
// teaches; a condition that does not hold changes nothing and does nothing.
TutorialValidationDecision DecideValidation(TutorialStepValidationEnum validation, Tutorial& tuto,
                                            int nbDoublonOrTemporaryFalseLeft);

// The flip reminder's conditions, tested on each tick of a running gauge.
bool ShouldRemindOfFlip(const Tutorial& tuto, GameModeEnum mode, float timeLeftBeforeDualStep, bool hasAvailableFlip,
                        bool hasSelection);

// Every term the script shows: the strip's messages, the toasts, the refusals.
std::vector<std::string> ScriptTerms();

} // namespace tutorial_rules

} // namespace odlet
