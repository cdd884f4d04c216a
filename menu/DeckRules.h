// The deck's rules as the pattern panel applies them, apart from any window:
// what a press of a slot does in each panel state, what the selected slot's
// action does, and how a pack is put into a slot. The deck keeps at least
// three filled slots, and never more filled slots than packs the player owns.
#pragma once

#include "core/savedata/SavedDeck.h"
#include "menu/PatternPanelStateMachine.h"

#include <string>

namespace odlet::deck_rules {

// Emptying a slot is refused while this many slots or fewer are filled.
constexpr int MinFilledSlots = 3;
// A press on a slot while the panel is folded first unfolds it; a refusal
// toast then waits for the card to be in place.
constexpr float ToastDelayWhenFolded = 0.8f;
constexpr float RefusalToastDuration = 3.2f;
constexpr float MinNumberToastDuration = 2.4f;
constexpr const char* NoMoreOwnedPackToast = "desc/refuse_deckslotselection_nomoreownedpack";
constexpr const char* MinNumberToast = "desc/refuse_emptydeckslot_minnumber";

bool IsFilled(DeckItemStateEnum state);

// A press on a slot.
enum class DeckSlotPressEnum {
    Ignore,                // the card is moving or not set up yet
    AlertLocked,           // the locked slot bumps; nothing else
    Select,                // the slot is selected, or takes the selected pack
    RefuseNoMoreOwnedPack, // an empty slot and every owned pack already in the deck
};
struct DeckSlotPress {
    DeckSlotPressEnum Action = DeckSlotPressEnum::Ignore;
    bool UnfoldFirst = false;
    float ToastDelay = 0;
};
DeckSlotPress ResolveDeckSlotPress(DeckItemStateEnum slot, PatternPanelStateEnum panel, bool ownsMorePackThanFilled);

// A press on the selected slot's action bar.
enum class SlotActionEnum {
    None,                  // a locked slot
    Randomize,             // an empty slot draws a random owned pack at each game
    Empty,                 // a filled slot is emptied
    RefuseNoMoreOwnedPack, // no owned pack left for one more filled slot
    RefuseMinNumber,       // the deck would keep fewer than three filled slots
};
SlotActionEnum ResolveSelectedSlotAction(DeckItemStateEnum slot, int nbFilledSlots, bool ownsMorePackThanFilled);

// The toast of a refusal, and how long it stays; none for the others.
const char* ToastOf(SlotActionEnum action);
float ToastDurationOf(SlotActionEnum action);

// Puts the pack in the slot and returns the pack the slot held before (empty
// when it held none). An index outside the deck changes nothing.
std::string PlacePack(SavedDeck& deck, int slotIndex, const std::string& packID);
// The slot that holds the pack, or -1.
int SlotHoldingPack(const SavedDeck& deck, const std::string& packID);

} // namespace odlet::deck_rules
