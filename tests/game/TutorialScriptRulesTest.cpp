// The in-game tutorial's rules: the card of each step, the first game's
// filter and messages, the filter's answer to every kind of tap, the
// validations of the first successes (each taught once, and replayed after
// a reset), the false-Odlet toast at steps 1 to 5 only, and the flip
// reminder's conditions; every term the script shows is authored in both
// languages.
#include "game/TutorialScriptRules.h"

#include "progress/Tutorial.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>

namespace odlet {
namespace {

using Mode = TutorialStartOrContinuePanelModeEnum;
using Filter = ShapeselectionInputModeEnum;
using Action = tutorial_rules::TutorialSelectionActionEnum;
using Validation = TutorialStepValidationEnum;
using State = UniquenessEnum;
namespace rules = tutorial_rules;

// Steps forward from a new Tutorial instead of setting the number, so that whatever MoveToNextStep
// marks on the way is in place too. The reminder test at LastStep relies on this.
Tutorial AtStep(int step) {
    Tutorial tuto;
    for (int i = 0; i < step; ++i) tuto.MoveToNextStep();
    return tuto;
}

// Turns a null term into empty text so that EXPECT_EQ compares characters, not addresses. A null
// term and an empty one look alike through it, so checks that must see null compare the pointer
// itself.
std::string Term(const char* term) { return term ? term : ""; }

TEST(TutorialCardRulesTest, EachTutorialGameHasItsCardAndLaterOnlyTheUnlimitedFlipOne) {
    EXPECT_EQ(rules::CardForStep(AtStep(0), false), Mode::FirstStart);
    EXPECT_EQ(rules::CardForStep(AtStep(1), false), Mode::FirstStartWithTimer);
    EXPECT_EQ(rules::CardForStep(AtStep(2), false), Mode::FirstStartWithFlip);
    EXPECT_EQ(rules::CardForStep(AtStep(3), false), Mode::FirstStartWithBooster);
    // From step 4 the step no longer matters: a card comes only when the second argument is true
    // and the unlimited flip has not been learned yet.
    for (int step = 4; step <= Tutorial::LastStep; ++step) {
        Tutorial tuto = AtStep(step);
        EXPECT_EQ(rules::CardForStep(tuto, true), Mode::FirstStartWithCrazyFlip) << step;
        EXPECT_EQ(rules::CardForStep(tuto, false), std::nullopt) << "a deck too small gets the mode choice";
        tuto.HasLearnedAboutCrazyFlip = true;
        EXPECT_EQ(rules::CardForStep(tuto, true), std::nullopt) << "once learned, the mode choice";
    }
}

TEST(TutorialCardRulesTest, OnlyTheFirstTwoCardsAndTheMistakeCardHoldTheBackKey) {
    EXPECT_TRUE(rules::CardHoldsBackKey(Mode::FirstStart));
    EXPECT_TRUE(rules::CardHoldsBackKey(Mode::FirstStartWithTimer));
    EXPECT_TRUE(rules::CardHoldsBackKey(Mode::ExplainMistake));
    EXPECT_FALSE(rules::CardHoldsBackKey(Mode::FirstStartWithFlip));
    EXPECT_FALSE(rules::CardHoldsBackKey(Mode::FirstStartWithBooster));
    EXPECT_FALSE(rules::CardHoldsBackKey(Mode::FirstStartWithCrazyFlip));
}

TEST(TutorialStartTest, TheFirstGameLetsOnlyTheOdletBeSelectedAndTheFirstTwoGamesSpeak) {
    EXPECT_EQ(rules::StartFilter(0), Filter::TrueOdletSelectionOnly);
    for (int step = 1; step <= Tutorial::LastStep; ++step) EXPECT_EQ(rules::StartFilter(step), Filter::NoFilter);
    EXPECT_EQ(Term(rules::StartMessageTerm(0)), "tuto/find_tap_odlet");
    EXPECT_EQ(Term(rules::StartMessageTerm(1)), "tuto/timegoeson_doubletap_nextodlet");
    for (int step = 2; step <= Tutorial::LastStep; ++step) EXPECT_EQ(rules::StartMessageTerm(step), nullptr);
}

// One tap and the answer expected for it. HasSelection with IsSelected false means that another
// shape is selected; IsTwin tells whether the tapped shape is that one's twin. Refusal is null
// when nothing is said, and Follows is the validation the tap leads to, if it leads to one.
struct TapCase {
    const char* Name;
    Filter Under;
    State Tapped;
    bool IsSelected;
    bool HasSelection;
    bool IsTwin;
    Action Expected;
    bool IsFirstTap;
    const char* Refusal;
    std::optional<Validation> Follows;
};
// GoogleTest finds this overload by the argument's type and prints the name in failures in place
// of the struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.Name; }

class TutorialFilterTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(TutorialFilterTest, TheFilterAnswersTheTap) {
    const TapCase& c = GetParam();
    // The decision rests on these five values alone, so the whole table runs without a board.
    // IsFirstTap is expected true whenever nothing was selected, even if the tap is refused.
    rules::TutorialSelectionDecision d =
        rules::DecideSelection(c.Under, c.Tapped, c.IsSelected, c.HasSelection, c.IsTwin);
    EXPECT_EQ(d.Action, c.Expected);
    EXPECT_EQ(d.IsFirstTap, c.IsFirstTap);
    EXPECT_EQ(Term(d.RefusalTerm), Term(c.Refusal));
    EXPECT_EQ(d.Validation, c.Follows);
}

// The last argument names each case after its Name field. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Taps, TutorialFilterTest,
    ::testing::Values(
        // Free play.
        TapCase{"FreeFirstTapSelects", Filter::NoFilter, State::Doublon, false, false, false, Action::Select, true,
                nullptr, std::nullopt},
        TapCase{"FreeSecondTapClaims", Filter::NoFilter, State::Doublon, true, true, false, Action::Claim, false,
                nullptr, std::nullopt},
        TapCase{"FreeOtherShapePairs", Filter::NoFilter, State::Doublon, false, true, false, Action::Pair, false,
                nullptr, std::nullopt},
        // The first game: the true Odlet only.
        TapCase{"OdletOnlySelectsTheOdlet", Filter::TrueOdletSelectionOnly, State::TrueOdlet, false, false, false,
                Action::Select, true, nullptr, Validation::HasSelectedATrueOdlet},
        TapCase{"OdletOnlyRefusesADoublon", Filter::TrueOdletSelectionOnly, State::Doublon, false, false, false,
                Action::Refuse, true, "tuto/this_is_not_the_odlet", std::nullopt},
        TapCase{"OdletOnlyRefusesAFalseOdlet", Filter::TrueOdletSelectionOnly, State::FalseOdlet, false, false, false,
                Action::Refuse, true, "tuto/this_is_not_the_odlet", std::nullopt},
        TapCase{"OdletOnlyClaimsTheSelectedOdlet", Filter::TrueOdletSelectionOnly, State::TrueOdlet, true, true, false,
                Action::Claim, false, nullptr, std::nullopt},
        TapCase{"OdletOnlyIgnoresAnotherShape", Filter::TrueOdletSelectionOnly, State::Doublon, false, true, false,
                Action::SecondTapSoundOnly, false, nullptr, std::nullopt},
        // After the mistake demonstration: the false Odlet only.
        TapCase{"FalseOnlySelectsAFalseOdlet", Filter::FalseOdletSelectionOnly, State::FalseOdlet, false, false, false,
                Action::Select, true, nullptr, std::nullopt},
        TapCase{"FalseOnlyRefusesTheOdlet", Filter::FalseOdletSelectionOnly, State::TrueOdlet, false, false, false,
                Action::Refuse, true, "tuto/refuseselection_falseodletonly_notafalseodlet", std::nullopt},
        TapCase{"FalseOnlyClaimTeachesTheRepair", Filter::FalseOdletSelectionOnly, State::FalseOdlet, true, true, false,
                Action::Claim, false, nullptr, Validation::HasFoundAFalseOdlet},
        TapCase{"FalseOnlyIgnoresAnotherShape", Filter::FalseOdletSelectionOnly, State::Doublon, false, true, false,
                Action::SecondTapSoundOnly, false, nullptr, std::nullopt},
        // The flip lesson: doublons and their twins only, no flip spent.
        TapCase{"DoublonOnlySelectsADoublon", Filter::DoublonSelectionOnly, State::Doublon, false, false, false,
                Action::Select, true, nullptr, std::nullopt},
        TapCase{"DoublonOnlyRefusesTheOdlet", Filter::DoublonSelectionOnly, State::TrueOdlet, false, false, false,
                Action::Refuse, true, "tuto/refuseselection_doublononly_notadoublon", std::nullopt},
        TapCase{"DoublonOnlyRefusesAClaim", Filter::DoublonSelectionOnly, State::Doublon, true, true, false,
                Action::Refuse, false, "tuto/refuseselection_doublononly_sameshape", std::nullopt},
        TapCase{"DoublonOnlyPairsTheTwinForFree", Filter::DoublonSelectionOnly, State::Doublon, false, true, true,
                Action::PairWithoutFlip, false, nullptr, Validation::HasDoneAFlip},
        TapCase{"DoublonOnlyRefusesAMismatch", Filter::DoublonSelectionOnly, State::Doublon, false, true, false,
                Action::Refuse, false, "tuto/refuseselection_doublononly_patternmismatch", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

// In free play a stray tap drops the selection; in a lesson the player would then have to select
// again before the claim or pair it waits for.
TEST(TutorialFilterRules, AStrayTapKeepsTheSelectionUnderAnyFilter) {
    EXPECT_TRUE(rules::CancelClearsSelection(Filter::NoFilter));
    EXPECT_FALSE(rules::CancelClearsSelection(Filter::TrueOdletSelectionOnly));
    EXPECT_FALSE(rules::CancelClearsSelection(Filter::FalseOdletSelectionOnly));
    EXPECT_FALSE(rules::CancelClearsSelection(Filter::DoublonSelectionOnly));
}

// DecideValidation both reads and marks the tutorial it is given, so the calls here form a
// sequence: the first marks the selection as learned, the second the double tap, and the later
// ones find both marks and only send a delayed message.
TEST(TutorialValidationTest, TheOdletSelectionBlocksTwiceThenOnlyReminds) {
    Tutorial tuto = AtStep(0);
    auto first = rules::DecideValidation(Validation::HasSelectedATrueOdlet, tuto, 9);
    EXPECT_EQ(Term(first.BlockingTerm), "tuto/tapagain_to_confirm");
    EXPECT_FLOAT_EQ(first.BlockDuration, 0.6f);
    EXPECT_TRUE(tuto.HasLearnedTrueOdletSelection);
    auto second = rules::DecideValidation(Validation::HasSelectedATrueOdlet, tuto, 9);
    EXPECT_EQ(Term(second.BlockingTerm), "tuto/tapagain_or_doubletap_to_confirm");
    EXPECT_FLOAT_EQ(second.BlockDuration, 0.6f);
    EXPECT_TRUE(tuto.HasLearnedTrueOdletDoubleTap);
    // The term is that of the first call, but as a message after 0.6 s instead of a block of 0.6
    // s. Three turns show that no further change comes.
    for (int i = 0; i < 3; ++i) {
        auto later = rules::DecideValidation(Validation::HasSelectedATrueOdlet, tuto, 9);
        EXPECT_EQ(later.BlockingTerm, nullptr) << "later selections never block";
        EXPECT_EQ(Term(later.MessageTerm), "tuto/tapagain_to_confirm");
        EXPECT_FLOAT_EQ(later.MessageDelay, 0.6f);
    }
    // Built afresh at step 1, so the marks set above play no part in the refusal.
    Tutorial second_game = AtStep(1);
    EXPECT_FALSE(rules::DecideValidation(Validation::HasSelectedATrueOdlet, second_game, 9).Acts)
        << "only the first game explains the selection";
}

// The number passed last is the doublons left. The first new Odlet explains, the next ones cheer
// while 2 or more are left, and a count of 1 brings the card.
TEST(TutorialValidationTest, NewOdletsExplainOnceThenCheerUntilTheMistakeCardShowsOnce) {
    Tutorial tuto = AtStep(0);
    auto first = rules::DecideValidation(Validation::HasGeneratedANewTrueOdlet, tuto, 7);
    EXPECT_EQ(Term(first.BlockingTerm), "tuto/explain_odlet_generation");
    EXPECT_FLOAT_EQ(first.BlockDuration, 1);
    for (int left : {6, 3, 2}) {
        auto cheer = rules::DecideValidation(Validation::HasGeneratedANewTrueOdlet, tuto, left);
        EXPECT_EQ(Term(cheer.MessageTerm), "tuto/perfect_doubletap_nextodlet") << left;
        EXPECT_FALSE(cheer.ShowExplainMistakeCard) << left;
    }
    auto card = rules::DecideValidation(Validation::HasGeneratedANewTrueOdlet, tuto, 1);
    EXPECT_TRUE(card.ShowExplainMistakeCard) << "at most one doublon left";
    EXPECT_TRUE(tuto.HasTrainedTrueOdletDoubleTap);
    // After the card neither a count within its limit nor a higher one acts: even the cheers stop,
    // so 5 gives nothing.
    for (int left : {1, 0, 5})
        EXPECT_FALSE(rules::DecideValidation(Validation::HasGeneratedANewTrueOdlet, tuto, left).Acts)
            << "the card shows only once";

    // The reset is done on the same tutorial, with its marks set, so it has to bring back both the
    // explanation and the card for the next two checks to pass.
    tuto.ResetStep(0);
    EXPECT_TRUE(rules::DecideValidation(Validation::HasGeneratedANewTrueOdlet, tuto, 7).BlockingTerm)
        << "a replayed first game teaches again";
    EXPECT_TRUE(rules::DecideValidation(Validation::HasGeneratedANewTrueOdlet, tuto, 1).ShowExplainMistakeCard);
}

TEST(TutorialValidationTest, TheFalseOdletToastShowsAtStepsOneToFiveOnly) {
    for (int step = 0; step <= Tutorial::LastStep; ++step) {
        Tutorial tuto = AtStep(step);
        // The second call must give the same answer: unlike the lessons, the toast is not limited
        // to one showing.
        for (int i = 0; i < 2; ++i) {
            auto d = rules::DecideValidation(Validation::HasGeneratedANewFalseOdlet, tuto, 5);
            // Step 0 gets no toast; that game starts with a filter that refuses to select doublons
            // and false Odlets.
            bool shows = step >= 1 && step <= 5;
            EXPECT_EQ(d.Acts, shows) << "step " << step;
            EXPECT_EQ(Term(d.ToastTerm), shows ? "tuto/that_was_not_the_odlet" : "") << "step " << step;
        }
    }
}

TEST(TutorialValidationTest, TheRepairIsTaughtOnceAndGivesTheOdletBackToTheFilter) {
    Tutorial tuto = AtStep(0);
    auto d = rules::DecideValidation(Validation::HasFoundAFalseOdlet, tuto, 1);
    EXPECT_EQ(Term(d.MessageTerm), "tuto/explain_mistake_playerhaslearned");
    // The claim came under FalseOdletSelectionOnly, which refuses the true Odlet, so the filter
    // has to change here; otherwise the player could not go on to claim it.
    EXPECT_EQ(d.Filter, Filter::TrueOdletSelectionOnly);
    EXPECT_TRUE(tuto.HasLearnedToRepairMistake);
    EXPECT_FALSE(rules::DecideValidation(Validation::HasFoundAFalseOdlet, tuto, 1).Acts);
}

TEST(TutorialValidationTest, TheFirstOwnFlipEndsTheFlipLessonOnce) {
    Tutorial tuto = AtStep(2);
    auto d = rules::DecideValidation(Validation::HasDoneAFlip, tuto, 5);
    EXPECT_TRUE(d.EndsFlipLesson);
    // DoublonSelectionOnly refuses the Odlet, so the end of the lesson must lift it for the player
    // to be able to claim again.
    EXPECT_EQ(d.Filter, Filter::NoFilter);
    EXPECT_EQ(Term(d.MessageTerm), "tuto/explain_flip_playerhaslearned");
    EXPECT_FALSE(rules::DecideValidation(Validation::HasDoneAFlip, tuto, 5).Acts);
    // ResetStep takes the step's own number: resetting step 2 is enough to have its flip lesson
    // end again.
    tuto.ResetStep(2);
    EXPECT_TRUE(rules::DecideValidation(Validation::HasDoneAFlip, tuto, 5).EndsFlipLesson) << "replayed step 2";
}

TEST(TutorialValidationTest, TheFlipReminderAddsTwoSecondsOnce) {
    Tutorial tuto = AtStep(4);
    auto d = rules::DecideValidation(Validation::RemindOfFlip, tuto, 5);
    EXPECT_EQ(Term(d.ToastTerm), "tuto/remind_flip");
    EXPECT_FLOAT_EQ(d.AddedTime, 2);
    EXPECT_TRUE(tuto.HasBeenRemindedOfFlip);
    // The added time is checked as well as Acts: a caller that adds it without looking at Acts
    // must get 0, not 2 s again.
    auto again = rules::DecideValidation(Validation::RemindOfFlip, tuto, 5);
    EXPECT_FALSE(again.Acts);
    EXPECT_FLOAT_EQ(again.AddedTime, 0);
}

// One set of conditions for the flip reminder. A negative TimeLeftBeforeDualStep means that the
// Odlet is late, so -1.9 is later than -1.7.
struct ReminderCase {
    const char* Name;
    int Step;
    bool Reminded;
    GameModeEnum Mode;
    float TimeLeftBeforeDualStep;
    bool HasFlip;
    bool HasSelection;
    bool Reminds;
};
void PrintTo(const ReminderCase& c, std::ostream* out) { *out << c.Name; }

class TutorialFlipReminderTest : public ::testing::TestWithParam<ReminderCase> {};

TEST_P(TutorialFlipReminderTest, RemindsOnlyWhenEveryConditionHolds) {
    const ReminderCase& c = GetParam();
    Tutorial tuto = AtStep(c.Step);
    // Set after AtStep, so the case's own value wins over whatever the steps marked on the way.
    tuto.HasBeenRemindedOfFlip = c.Reminded;
    EXPECT_EQ(rules::ShouldRemindOfFlip(tuto, c.Mode, c.TimeLeftBeforeDualStep, c.HasFlip, c.HasSelection), c.Reminds);
}

// AllHold meets every condition and each other case breaks just one, so a failure points at the
// condition concerned. The time limit lies between -1.7 s, which is too early, and -1.9 s, which
// reminds; the two cases at -5 s are well past it, so only the flip or the selection can hold the
// reminder back.
INSTANTIATE_TEST_SUITE_P(
    Conditions, TutorialFlipReminderTest,
    ::testing::Values(ReminderCase{"AllHold", 4, false, GameModeEnum::Normal, -1.9f, true, false, true},
                      ReminderCase{"StepThree", 3, false, GameModeEnum::Normal, -1.9f, true, false, false},
                      ReminderCase{"AlreadyReminded", 4, true, GameModeEnum::Normal, -1.9f, true, false, false},
                      ReminderCase{"UnlimitedFlip", 4, false, GameModeEnum::UnlimitedFlip, -1.9f, true, false, false},
                      ReminderCase{"UnlimitedTime", 5, false, GameModeEnum::UnlimitedTime, -1.9f, true, false, false},
                      ReminderCase{"NotLateEnough", 4, false, GameModeEnum::Normal, -1.7f, true, false, false},
                      ReminderCase{"NoFlipLeft", 4, false, GameModeEnum::Normal, -5, false, false, false},
                      ReminderCase{"ShapeSelected", 5, false, GameModeEnum::Normal, -5, true, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TutorialFlipReminderRules, AFinishedTutorialNeverReminds) {
    Tutorial tuto = AtStep(Tutorial::LastStep);
    EXPECT_FALSE(rules::ShouldRemindOfFlip(tuto, GameModeEnum::Normal, -10, true, false))
        << "the end of the tutorial marks the reminder as shown";
}

TEST(TutorialScriptTerms, EveryTermTheScriptShowsIsAuthoredInBothLanguages) {
    std::ifstream file(std::string(ODLET_ASSETS_DIR) + "/localization/terms.json");
    // The false turns exceptions off: a missing or malformed file gives a discarded value, which
    // the next line reports as a plain failure.
    nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(table.is_discarded());
    // Without a terms entry this yields null, and the first contains below then fails the test.
    const nlohmann::json& terms = table["terms"];
    for (const std::string& key : rules::ScriptTerms()) {
        // The test must stop here when the key is absent, since operator[] on a const json needs a
        // key that exists.
        ASSERT_TRUE(terms.contains(key)) << key;
        for (const char* language : {"en", "fr"}) {
            ASSERT_TRUE(terms[key].contains(language)) << key << " " << language;
            EXPECT_FALSE(terms[key][language].get<std::string>().empty()) << key << " " << language;
        }
    }
}

} // namespace
} // namespace odlet
