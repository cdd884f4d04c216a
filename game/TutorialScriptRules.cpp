// The in-game tutorial's rules.
#include "game/TutorialScriptRules.h"

#include "progress/Tutorial.h"

namespace odlet::tutorial_rules {

namespace {

using Mode = TutorialStartOrContinuePanelModeEnum;
using Filter = ShapeselectionInputModeEnum;
using Action = TutorialSelectionActionEnum;
using Validation = TutorialStepValidationEnum;

// The decisions carry these terms as plain pointers. String literals live as long as the program,
// so nobody owns or frees them. A term added here must also be added to ScriptTerms by hand.
constexpr const char* FindTapOdlet = "tuto/find_tap_odlet";
constexpr const char* TimeGoesOn = "tuto/timegoeson_doubletap_nextodlet";
constexpr const char* TapAgain = "tuto/tapagain_to_confirm";
constexpr const char* TapAgainOrDoubleTap = "tuto/tapagain_or_doubletap_to_confirm";
constexpr const char* ExplainGeneration = "tuto/explain_odlet_generation";
constexpr const char* PerfectDoubleTap = "tuto/perfect_doubletap_nextodlet";
constexpr const char* NotTheOdletToast = "tuto/that_was_not_the_odlet";
constexpr const char* MistakeLearned = "tuto/explain_mistake_playerhaslearned";
constexpr const char* FlipLearned = "tuto/explain_flip_playerhaslearned";
constexpr const char* RemindFlip = "tuto/remind_flip";
constexpr const char* NotTheOdlet = "tuto/this_is_not_the_odlet";
constexpr const char* NotAFalseOdlet = "tuto/refuseselection_falseodletonly_notafalseodlet";
constexpr const char* NotADoublon = "tuto/refuseselection_doublononly_notadoublon";
constexpr const char* SameShape = "tuto/refuseselection_doublononly_sameshape";
constexpr const char* PatternMismatch = "tuto/refuseselection_doublononly_patternmismatch";

// In seconds of blocked taps; the repeated tap-again message also uses the short one as its delay.
constexpr float ShortBlock = 0.6f;
constexpr float LongBlock = 1.0f;

// A refusal carries no validation, so a refused tap never moves the lesson on.
TutorialSelectionDecision Refuse(const char* term, bool isFirstTap) {
    TutorialSelectionDecision d;
    d.Action = Action::Refuse;
    d.IsFirstTap = isFirstTap;
    d.RefusalTerm = term;
    return d;
}

// The validation is left empty unless the action is one the lesson waits for.
TutorialSelectionDecision Do(Action action, bool isFirstTap, std::optional<Validation> validation = std::nullopt) {
    TutorialSelectionDecision d;
    d.Action = action;
    d.IsFirstTap = isFirstTap;
    d.Validation = validation;
    return d;
}

// Acts must be set here: a default decision has it false, which means there is nothing to do.
TutorialValidationDecision Blocking(const char* term, float duration) {
    TutorialValidationDecision d;
    d.Acts = true;
    d.BlockingTerm = term;
    d.BlockDuration = duration;
    return d;
}

TutorialValidationDecision Message(const char* term, float delay = 0) {
    TutorialValidationDecision d;
    d.Acts = true;
    d.MessageTerm = term;
    d.MessageDelay = delay;
    return d;
}

} // namespace

// Steps 0 to 3 return before the deck is looked at, so a fitting deck changes nothing at step 2.
// Later the crazy flip card comes back at each call until HasLearnedAboutCrazyFlip is set, which
// this function does not do itself.
std::optional<Mode> CardForStep(const Tutorial& tuto, bool deckFitsUnlimitedFlip) {
    switch (tuto.Step()) {
    case 0: return Mode::FirstStart;
    case 1: return Mode::FirstStartWithTimer;
    case 2: return Mode::FirstStartWithFlip;
    case 3: return Mode::FirstStartWithBooster;
    default: break;
    }
    if (!tuto.HasLearnedAboutCrazyFlip && deckFitsUnlimitedFlip) return Mode::FirstStartWithCrazyFlip;
    return std::nullopt;
}

bool CardHoldsBackKey(Mode mode) {
    return mode == Mode::FirstStart || mode == Mode::FirstStartWithTimer || mode == Mode::ExplainMistake;
}

Filter StartFilter(int step) { return step == 0 ? Filter::TrueOdletSelectionOnly : Filter::NoFilter; }

// Steps other than 0 and 1 give null, so the caller has to test the result before using it as
// text.
const char* StartMessageTerm(int step) {
    if (step == 0) return FindTapOdlet;
    if (step == 1) return TimeGoesOn;
    return nullptr;
}

// The cases are tested in order: the tapped shape is already the selection, another shape is
// selected, nothing is selected. The function changes no state; the caller carries out the action
// and then hands the validation, if there is one, to DecideValidation.
TutorialSelectionDecision DecideSelection(Filter filter, UniquenessEnum tapped, bool isSelected, bool hasSelection,
                                          bool isTwinOfSelected) {
    // Must come before the hasSelection test, or a second tap on the same shape would be taken for
    // an attempt to pair it with itself.
    if (isSelected) {
        if (filter == Filter::DoublonSelectionOnly) return Refuse(SameShape, false);
        // Under the false Odlet filter the selection can only have been a false one, since the
        // first tap refuses the others, so the claim itself counts as having found it.
        return Do(Action::Claim, false,
                  filter == Filter::FalseOdletSelectionOnly ? std::optional(Validation::HasFoundAFalseOdlet)
                                                            : std::nullopt);
    }
    if (hasSelection) {
        switch (filter) {
        case Filter::NoFilter: return Do(Action::Pair, false);
        case Filter::TrueOdletSelectionOnly:
        // In these two lessons only a second tap on the selected shape counts; a tap on another
        // one leaves the selection alone and shows no refusal.
        case Filter::FalseOdletSelectionOnly: return Do(Action::SecondTapSoundOnly, false);
        case Filter::DoublonSelectionOnly:
            // The twin test comes before the pairing, so a wrong pair is refused and the selection
            // stays for another try.
            if (isTwinOfSelected) return Do(Action::PairWithoutFlip, false, Validation::HasDoneAFlip);
            return Refuse(PatternMismatch, false);
        }
    }
    // First tap: each restricted filter lets one kind of shape through. A doublon tapped under
    // TrueOdletSelectionOnly gets the NotTheOdlet refusal, while under NoFilter it is simply
    // selected.
    switch (filter) {
    case Filter::NoFilter: return Do(Action::Select, true);
    case Filter::TrueOdletSelectionOnly:
        // The one first tap that carries a validation; DecideValidation answers it only at step 0.
        if (tapped == UniquenessEnum::TrueOdlet) return Do(Action::Select, true, Validation::HasSelectedATrueOdlet);
        return Refuse(NotTheOdlet, true);
    case Filter::FalseOdletSelectionOnly:
        if (tapped == UniquenessEnum::FalseOdlet) return Do(Action::Select, true);
        return Refuse(NotAFalseOdlet, true);
    case Filter::DoublonSelectionOnly:
        if (tapped == UniquenessEnum::Doublon) return Do(Action::Select, true);
        return Refuse(NotADoublon, true);
    }
    // Reached only by a filter value outside the four named ones, which is then treated as free
    // play.
    return Do(Action::Select, true);
}

bool CancelClearsSelection(Filter filter) { return filter == Filter::NoFilter; }

// Each lesson's flag is set in the same call that returns its message, so asking twice moves on to
// the next answer rather than repeating the first. A case that breaks out falls to the empty
// decision at the end, whose Acts is false.
TutorialValidationDecision DecideValidation(Validation validation, Tutorial& tuto, int nbDoublonOrTemporaryFalseLeft) {
    int step = tuto.Step();
    switch (validation) {
    case Validation::HasSelectedATrueOdlet:
        if (step != 0) break;
        // Three answers in turn: the first selection blocks with TapAgain, the second blocks with
        // TapAgainOrDoubleTap, and later ones show TapAgain after 0.6 s without blocking.
        if (!tuto.HasLearnedTrueOdletSelection) {
            tuto.HasLearnedTrueOdletSelection = true;
            return Blocking(TapAgain, ShortBlock);
        }
        if (!tuto.HasLearnedTrueOdletDoubleTap) {
            tuto.HasLearnedTrueOdletDoubleTap = true;
            return Blocking(TapAgainOrDoubleTap, ShortBlock);
        }
        return Message(TapAgain, ShortBlock);
    case Validation::HasGeneratedANewTrueOdlet:
        if (step != 0) break;
        if (!tuto.HasLearnedNewOdletGeneration) {
            tuto.HasLearnedNewOdletGeneration = true;
            return Blocking(ExplainGeneration, LongBlock);
        }
        // Once trained, nothing more is said about new Odlets in this first game.
        if (tuto.HasTrainedTrueOdletDoubleTap) break;
        // With 2 left the praise shows and the training goes on; with 1 or 0 left the flag is set
        // and the mistake card comes instead.
        if (nbDoublonOrTemporaryFalseLeft > 1) return Message(PerfectDoubleTap);
        {
            tuto.HasTrainedTrueOdletDoubleTap = true;
            TutorialValidationDecision d;
            d.Acts = true;
            d.ShowExplainMistakeCard = true;
            return d;
        }
    case Validation::HasGeneratedANewFalseOdlet:
        // Steps 1 to 5 show the toast each time, as no flag is kept for it; step 0 and steps from
        // 6 on stay silent.
        if (step < 1 || step > 5) break;
        {
            TutorialValidationDecision d;
            d.Acts = true;
            d.ToastTerm = NotTheOdletToast;
            return d;
        }
    case Validation::HasFoundAFalseOdlet:
        // Unlike the cases above, this one and the two below look at their flag alone, not at the
        // step.
        if (tuto.HasLearnedToRepairMistake) break;
        {
            tuto.HasLearnedToRepairMistake = true;
            TutorialValidationDecision d = Message(MistakeLearned);
            // The false Odlet has been found, so the filter turns to the true one; otherwise the
            // player would still be held to false shapes.
            d.Filter = Filter::TrueOdletSelectionOnly;
            return d;
        }
    case Validation::HasDoneAFlip:
        if (tuto.HasLearnedFlip) break;
        {
            tuto.HasLearnedFlip = true;
            TutorialValidationDecision d = Message(FlipLearned);
            // Lifts the doublon filter so that free play, with pairs that spend flips, is possible
            // again.
            d.Filter = Filter::NoFilter;
            d.EndsFlipLesson = true;
            return d;
        }
    case Validation::RemindOfFlip:
        if (tuto.HasBeenRemindedOfFlip) break;
        {
            // This flag is also what makes ShouldRemindOfFlip false on the following ticks, so the
            // added time is given once.
            tuto.HasBeenRemindedOfFlip = true;
            TutorialValidationDecision d;
            d.Acts = true;
            d.ToastTerm = RemindFlip;
            d.AddedTime = FlipReminderAddedTime;
            return d;
        }
    }
    return {};
}

bool ShouldRemindOfFlip(const Tutorial& tuto, GameModeEnum mode, float timeLeftBeforeDualStep, bool hasAvailableFlip,
                        bool hasSelection) {
    // The comparison is strict: at -1.8 there is no reminder yet, at -1.9 there is. Steps up to 3
    // are left out, and a held selection puts the reminder off until it is gone.
    return !tuto.HasBeenRemindedOfFlip && tuto.Step() > 3 && mode == GameModeEnum::Normal &&
           timeLeftBeforeDualStep < -FlipReminderLateness && hasAvailableFlip && !hasSelection;
}

// The last six terms are written out here because none of the decisions above returns them.
std::vector<std::string> ScriptTerms() {
    return {FindTapOdlet,
            TimeGoesOn,
            TapAgain,
            TapAgainOrDoubleTap,
            ExplainGeneration,
            PerfectDoubleTap,
            NotTheOdletToast,
            MistakeLearned,
            FlipLearned,
            RemindFlip,
            NotTheOdlet,
            NotAFalseOdlet,
            NotADoublon,
            SameShape,
            PatternMismatch,
            "tuto/explain_mistake_startdemo",
            "tuto/explain_mistake_demomistake",
            "tuto/explain_mistake_playerturn",
            "tuto/explain_flip_startdemo",
            "tuto/explain_flip_demoflip",
            "tuto/explain_flip_playerturn"};
}

} // namespace odlet::tutorial_rules
