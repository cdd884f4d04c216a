// The deck's rules as the pattern panel applies them.
#include "menu/DeckRules.h"

namespace odlet::deck_rules {

// Decides what a press on a deck slot or its action button leads to, from the states passed in,
// and leaves the acting to the caller. The resolvers return an action, which ToastOf and
// ToastDurationOf turn into a refusal's message and its time. PlacePack is the one function here
// that changes the deck.
bool IsFilled(DeckItemStateEnum state) {
    return state == DeckItemStateEnum::Packed || state == DeckItemStateEnum::Randomized;
}

DeckSlotPress ResolveDeckSlotPress(DeckItemStateEnum slot, PatternPanelStateEnum panel, bool ownsMorePackThanFilled) {
    DeckSlotPress press;
    // Tested before the panel's state, so a locked slot gives its alert without unfolding a folded
    // panel.
    if (slot == DeckItemStateEnum::Locked) {
        press.Action = DeckSlotPressEnum::AlertLocked;
        return press;
    }
    if (panel == PatternPanelStateEnum::Fold_DeckOnly) {
        press.UnfoldFirst = true;
        press.ToastDelay = ToastDelayWhenFolded;
    } else if (panel != PatternPanelStateEnum::Unfold_Collection) {
        return press;
    }
    // A filled slot can be selected even with no spare pack; an empty one needs a pack to put in
    // it.
    press.Action = slot != DeckItemStateEnum::Empty || ownsMorePackThanFilled
                       ? DeckSlotPressEnum::Select
                       : DeckSlotPressEnum::RefuseNoMoreOwnedPack;
    return press;
}

SlotActionEnum ResolveSelectedSlotAction(DeckItemStateEnum slot, int nbFilledSlots, bool ownsMorePackThanFilled) {
    switch (slot) {
    case DeckItemStateEnum::Empty:
        return ownsMorePackThanFilled ? SlotActionEnum::Randomize : SlotActionEnum::RefuseNoMoreOwnedPack;
    case DeckItemStateEnum::Packed:
    case DeckItemStateEnum::Randomized:
        // Holding exactly MinFilledSlots already refuses, so emptying a slot cannot take the deck
        // below the minimum.
        return nbFilledSlots > MinFilledSlots ? SlotActionEnum::Empty : SlotActionEnum::RefuseMinNumber;
    default: return SlotActionEnum::None;
    }
}

// Null for an action that is no refusal, so check it before showing; ToastDurationOf returns a
// time even then.
const char* ToastOf(SlotActionEnum action) {
    switch (action) {
    case SlotActionEnum::RefuseNoMoreOwnedPack: return NoMoreOwnedPackToast;
    case SlotActionEnum::RefuseMinNumber: return MinNumberToast;
    default: return nullptr;
    }
}

float ToastDurationOf(SlotActionEnum action) {
    return action == SlotActionEnum::RefuseMinNumber ? MinNumberToastDuration : RefusalToastDuration;
}

// Returns the pack that was replaced. Empty can mean refused input or a slot that was not Packed,
// so it does not tell whether the pack was placed.
std::string PlacePack(SavedDeck& deck, int slotIndex, const std::string& packID) {
    if (slotIndex < 0 || slotIndex >= int(deck.DeckItems.size()) || packID.empty()) return {};
    SavedDeckItem& slot = deck.DeckItems[slotIndex];
    // Copied before SetAsPacked changes the slot.
    std::string previous = slot.State == DeckItemStateEnum::Packed ? slot.PatternPackID : std::string();
    slot.SetAsPacked(packID);
    return previous;
}

// Randomized slots do not count as holding a pack, whatever ID they carry.
int SlotHoldingPack(const SavedDeck& deck, const std::string& packID) {
    if (packID.empty()) return -1;
    for (int i = 0; i < int(deck.DeckItems.size()); ++i)
        if (deck.DeckItems[i].State == DeckItemStateEnum::Packed && deck.DeckItems[i].PatternPackID == packID) return i;
    return -1;
}

} // namespace odlet::deck_rules
