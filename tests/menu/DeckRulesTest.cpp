// The deck's rules as the pattern panel applies them: what a slot press does
// in each panel state, what the selected slot's action does (the deck keeps
// three filled slots, and never more filled slots than owned packs), putting
// a pack in a slot, and the fold machine that saves the deck as it folds.
#include "menu/DeckRules.h"

#include "menu/PatternPanelStateMachine.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using S = DeckItemStateEnum;
using P = PatternPanelStateEnum;
using deck_rules::DeckSlotPressEnum;
using deck_rules::SlotActionEnum;

struct PressCase {
    S Slot;
    P Panel;
    // Matters for an empty slot, which can be selected only if another owned pack is left to put
    // in it. A packed slot is selected even when this is false.
    bool OwnsMore;
    DeckSlotPressEnum Action;
    // Set when the panel is folded and the press has an effect that needs the collection in view.
    bool UnfoldFirst;
    float ToastDelay;
};

class DeckSlotPressTest : public ::testing::TestWithParam<PressCase> {};

// All three results are compared even for an ignored press, so Ignore and AlertLocked must come
// back with no unfold and no delay.
TEST_P(DeckSlotPressTest, ResolvesThePressForTheSlotAndThePanel) {
    const PressCase& c = GetParam();
    deck_rules::DeckSlotPress press = deck_rules::ResolveDeckSlotPress(c.Slot, c.Panel, c.OwnsMore);
    EXPECT_EQ(press.Action, c.Action);
    EXPECT_EQ(press.UnfoldFirst, c.UnfoldFirst);
    EXPECT_FLOAT_EQ(press.ToastDelay, c.ToastDelay);
}

// The lock is looked at first, then the panel's state, then the slot. The 0.8 delay goes with
// unfolding and not with refusing: a packed slot pressed while folded carries it too, although it
// raises no toast.
INSTANTIATE_TEST_SUITE_P(
    Table, DeckSlotPressTest,
    ::testing::Values(
        // A locked slot only bumps, whatever the panel does.
        PressCase{S::Locked, P::Unfold_Collection, true, DeckSlotPressEnum::AlertLocked, false, 0},
        PressCase{S::Locked, P::Fold_DeckOnly, true, DeckSlotPressEnum::AlertLocked, false, 0},
        PressCase{S::Locked, P::Folding, true, DeckSlotPressEnum::AlertLocked, false, 0},
        // Unfolded: at once.
        PressCase{S::Packed, P::Unfold_Collection, false, DeckSlotPressEnum::Select, false, 0},
        PressCase{S::Randomized, P::Unfold_Collection, false, DeckSlotPressEnum::Select, false, 0},
        PressCase{S::Empty, P::Unfold_Collection, true, DeckSlotPressEnum::Select, false, 0},
        PressCase{S::Empty, P::Unfold_Collection, false, DeckSlotPressEnum::RefuseNoMoreOwnedPack, false, 0},
        // Folded: unfolds first, and a refusal's toast waits for the card.
        PressCase{S::Packed, P::Fold_DeckOnly, false, DeckSlotPressEnum::Select, true, 0.8f},
        PressCase{S::Empty, P::Fold_DeckOnly, false, DeckSlotPressEnum::RefuseNoMoreOwnedPack, true, 0.8f},
        // Moving or not set up: nothing.
        PressCase{S::Packed, P::Unfolding, true, DeckSlotPressEnum::Ignore, false, 0},
        PressCase{S::Empty, P::Folding, true, DeckSlotPressEnum::Ignore, false, 0},
        PressCase{S::Packed, P::Hidden, true, DeckSlotPressEnum::Ignore, false, 0}));

struct ActionCase {
    S Slot;
    // Counts packed and randomized slots alike, including the selected one when it is filled.
    int NbFilled;
    bool OwnsMore;
    SlotActionEnum Action;
};

class SelectedSlotActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(SelectedSlotActionTest, KeepsThreeFilledSlotsAndNoMoreThanTheOwnedPacks) {
    const ActionCase& c = GetParam();
    EXPECT_EQ(deck_rules::ResolveSelectedSlotAction(c.Slot, c.NbFilled, c.OwnsMore), c.Action);
}

// Emptying a slot is judged by what would remain: 4 filled leaves 3 and is allowed, 3 would leave
// 2 and is refused, whether the slot is packed or randomized. Filling an empty slot depends on
// OwnsMore instead, so the same count of 3 gives Randomize or a refusal. A locked slot has no
// action at any count.
INSTANTIATE_TEST_SUITE_P(Table, SelectedSlotActionTest,
                         ::testing::Values(ActionCase{S::Packed, 3, true, SlotActionEnum::RefuseMinNumber},
                                           ActionCase{S::Randomized, 3, true, SlotActionEnum::RefuseMinNumber},
                                           ActionCase{S::Packed, 2, true, SlotActionEnum::RefuseMinNumber},
                                           ActionCase{S::Packed, 4, false, SlotActionEnum::Empty},
                                           ActionCase{S::Randomized, 4, false, SlotActionEnum::Empty},
                                           ActionCase{S::Empty, 3, true, SlotActionEnum::Randomize},
                                           ActionCase{S::Empty, 3, false, SlotActionEnum::RefuseNoMoreOwnedPack},
                                           ActionCase{S::Locked, 5, true, SlotActionEnum::None}));

TEST(DeckRulesTest, RefusalsToastTheirTermForTheirTime) {
    EXPECT_STREQ(deck_rules::ToastOf(SlotActionEnum::RefuseMinNumber), "desc/refuse_emptydeckslot_minnumber");
    EXPECT_FLOAT_EQ(deck_rules::ToastDurationOf(SlotActionEnum::RefuseMinNumber), 2.4f);
    EXPECT_STREQ(deck_rules::ToastOf(SlotActionEnum::RefuseNoMoreOwnedPack),
                 "desc/refuse_deckslotselection_nomoreownedpack");
    EXPECT_FLOAT_EQ(deck_rules::ToastDurationOf(SlotActionEnum::RefuseNoMoreOwnedPack), 3.2f);
    // An action that is not a refusal has no toast and gives null, so a caller has to test for
    // that before using the text.
    EXPECT_EQ(deck_rules::ToastOf(SlotActionEnum::Empty), nullptr);
}

// Builds a deck with one slot for each pair, in order. The id is used for a packed slot and
// ignored for the other states.
SavedDeck DeckOf(std::initializer_list<std::pair<S, const char*>> slots) {
    SavedDeck deck(int(slots.size()));
    int i = 0;
    for (auto [state, id] : slots) {
        SavedDeckItem& slot = deck.DeckItems[i++];
        if (state == S::Packed) slot.SetAsPacked(id);
        if (state == S::Randomized) slot.SetAsRandom();
        if (state == S::Empty) slot.SetAsEmpty();
        if (state == S::Locked) slot.SetAsLocked(true);
    }
    // Takes the slots just set as the saved state. Without it the deck would already count as
    // changed, and HasChanges could not show what PlacePack did.
    deck.AcceptChanges();
    return deck;
}

TEST(DeckRulesTest, PlacingAPackGivesBackTheOneItReplacedAndMarksTheDeckChanged) {
    SavedDeck deck = DeckOf({{S::Packed, "a"}, {S::Randomized, ""}, {S::Empty, ""}, {S::Locked, ""}});
    // The returned id is the pack that has just left the deck, so the caller can put it back among
    // the free ones.
    EXPECT_EQ(deck_rules::PlacePack(deck, 0, "b"), "a");
    EXPECT_EQ(deck_rules::PlacePack(deck, 1, "c"), "") << "a randomized slot held no pack";
    EXPECT_EQ(deck_rules::PlacePack(deck, 2, "d"), "");
    EXPECT_TRUE(deck.HasChanges());
    // Slot 0 went from a to b, so b is found there and a is found nowhere, which is answered by
    // -1.
    EXPECT_EQ(deck_rules::SlotHoldingPack(deck, "b"), 0);
    EXPECT_EQ(deck_rules::SlotHoldingPack(deck, "a"), -1);
    EXPECT_EQ(deck_rules::SlotHoldingPack(deck, ""), -1);
}

TEST(DeckRulesTest, PlacingOutsideTheDeckChangesNothing) {
    SavedDeck deck = DeckOf({{S::Packed, "a"}});
    // The deck has one slot, so 1 is the first index past its end, and -1 and 40 are outside on
    // either side. None of them may touch the pack in slot 0.
    for (int index : {-1, 1, 40}) EXPECT_EQ(deck_rules::PlacePack(deck, index, "b"), "") << index;
    EXPECT_EQ(deck_rules::PlacePack(deck, 0, ""), "") << "no pack to place";
    EXPECT_FALSE(deck.HasChanges());
    EXPECT_EQ(deck.DeckItems[0].PatternPackID, "a");
}

// --- the fold machine -----------------------------------------------------------------

struct FoldStep {
    P From;
    PatternPanelMoveEnum Move;
};

TEST(PatternPanelStateMachineTest, TheFoldButtonMovesOnlyAtRest) {
    const FoldStep steps[] = {{P::Hidden, PatternPanelMoveEnum::None},
                              {P::Fold_DeckOnly, PatternPanelMoveEnum::Unfold},
                              {P::Unfolding, PatternPanelMoveEnum::None},
                              {P::Unfold_Collection, PatternPanelMoveEnum::Fold},
                              {P::Folding, PatternPanelMoveEnum::None}};
    // A new machine starts in Hidden. It needs no save callback to run through all its states.
    PatternPanelStateMachine machine;
    // The machine walks its states in order; each state answers the press.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(machine.State(), steps[i].From);
        // Asking for the move does not make it: the state is the same afterwards, and the switch
        // below performs the transition. If the question moved the machine, the next row would
        // find the wrong state.
        EXPECT_EQ(machine.MoveOnFoldButton(), steps[i].Move) << int(steps[i].From);
        switch (machine.State()) {
        case P::Hidden: EXPECT_TRUE(machine.EndSetup()); break;
        case P::Fold_DeckOnly: EXPECT_TRUE(machine.BeginUnfold()); break;
        case P::Unfolding: EXPECT_TRUE(machine.EndUnfold()); break;
        case P::Unfold_Collection: EXPECT_TRUE(machine.BeginFold()); break;
        case P::Folding: EXPECT_TRUE(machine.EndFold()); break;
        }
    }
    // The fifth step closes the loop on the folded state and not on Hidden, because setup happens
    // once.
    EXPECT_EQ(machine.State(), P::Fold_DeckOnly);
}

TEST(PatternPanelStateMachineTest, ATransitionFromAnotherStateChangesNothing) {
    PatternPanelStateMachine machine;
    // A transition is accepted from one state alone. Elsewhere it returns false and leaves the
    // state as it was, so a late or doubled call does no harm to the cycle.
    EXPECT_FALSE(machine.BeginUnfold()) << "not set up yet";
    EXPECT_FALSE(machine.BeginFold());
    EXPECT_FALSE(machine.EndFold());
    EXPECT_EQ(machine.State(), P::Hidden);
    machine.EndSetup();
    EXPECT_FALSE(machine.EndSetup()) << "set up once";
    EXPECT_FALSE(machine.BeginFold()) << "already folded";
    machine.BeginUnfold();
    EXPECT_FALSE(machine.BeginUnfold()) << "a second press while it slides";
    EXPECT_EQ(machine.State(), P::Unfolding);
}

TEST(PatternPanelStateMachineTest, TheDeckIsSavedWhenFoldingStartsAndOnlyThen) {
    int saves = 0;
    // The callback reports whether the save worked. It runs inside BeginFold, which is why the
    // count is already 1 when that call returns, and a refused BeginFold does not reach it.
    PatternPanelStateMachine machine([&saves] {
        ++saves;
        return true;
    });
    machine.EndSetup();
    machine.BeginUnfold();
    machine.EndUnfold();
    EXPECT_EQ(saves, 0) << "unfolding writes nothing";
    machine.BeginFold();
    EXPECT_EQ(saves, 1) << "saved as the fold starts, before the slide";
    machine.EndFold();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(machine.BeginFold()) << "folded: no second save";
    EXPECT_EQ(saves, 1);
}

TEST(PatternPanelStateMachineTest, AFailedSaveIsReported) {
    PatternPanelStateMachine machine([] { return false; });
    machine.EndSetup();
    machine.BeginUnfold();
    machine.EndUnfold();
    machine.BeginFold();
    // The result of the callback is kept by the machine, so it can be asked for after the fold has
    // begun.
    EXPECT_FALSE(machine.LastSaveSucceeded());
}

TEST(PatternPanelStateMachineTest, TheCardRestsAFifthInWhenFoldedAndFullyInWhenUnfolded) {
    // With a width of 1080 and a resting place of 0, the card parks at 1080, comes in by a fifth
    // to 864 when set up, and moves the other four fifths to 0 when unfolded. Folding adds the 864
    // back.
    const float w = 1080, x0 = 0;
    float parked = PatternPanelStateMachine::ParkedX(x0, w);
    EXPECT_FLOAT_EQ(parked, 1080);
    float folded = PatternPanelStateMachine::SetupTarget(parked, w);
    EXPECT_FLOAT_EQ(folded, x0 + 0.8f * w);
    // Each target is worked out from the x passed in, so it is right only when the previous move
    // has ended. Starting from the middle of a slide would shift every later position.
    float unfolded = PatternPanelStateMachine::UnfoldTarget(folded, w);
    EXPECT_NEAR(unfolded, x0, 1e-3f);
    EXPECT_NEAR(PatternPanelStateMachine::FoldTarget(unfolded, w), folded, 1e-3f);
}

} // namespace
} // namespace odlet
