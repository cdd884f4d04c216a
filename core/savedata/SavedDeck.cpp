// Deck slots and their change marks.
#include "core/savedata/SavedDeck.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"

#include <algorithm>

namespace odlet {

namespace {

// The settings may not be loaded in tools and tests; the shipped count is 12.
int SettingsSlotCount() { return ConfigRegistry::Settings ? ConfigRegistry::Settings->NbSlotInDeck : 12; }

} // namespace

void SavedDeckItem::Set(DeckItemStateEnum state, const std::string& packID) {
    State = state;
    PatternPackID = packID;
    _hasChanges = true;
}

void SavedDeckItem::SetAsLocked(bool shouldLock) {
    Set(shouldLock ? DeckItemStateEnum::Locked : DeckItemStateEnum::Empty, {});
}
void SavedDeckItem::SetAsEmpty() { Set(DeckItemStateEnum::Empty, {}); }
void SavedDeckItem::SetAsPacked(const std::string& packID) { Set(DeckItemStateEnum::Packed, packID); }
void SavedDeckItem::SetAsRandom() { Set(DeckItemStateEnum::Randomized, {}); }

SavedDeck::SavedDeck() : SavedDeck(SettingsSlotCount()) {}

SavedDeck::SavedDeck(int nbSlots) {
    DeckItems.resize(static_cast<size_t>(std::max(nbSlots, 1)));
    DeckItems[0].SetAsEmpty();
}

bool SavedDeck::HasChanges() const {
    return std::any_of(DeckItems.begin(), DeckItems.end(), [](const SavedDeckItem& item) { return item.HasChanges(); });
}

void SavedDeck::AcceptChanges() {
    for (SavedDeckItem& item : DeckItems) item.AcceptChanges();
}

bool SavedDeck::ContainsPack(const std::string& packID) const {
    if (packID.empty()) return false; // every slot but a Packed one holds the empty id
    return std::any_of(DeckItems.begin(), DeckItems.end(),
                       [&](const SavedDeckItem& item) { return item.PatternPackID == packID; });
}

void SavedDeck::Resize(int nbSlots) {
    size_t count = static_cast<size_t>(std::max(nbSlots, 1));
    if (DeckItems.size() == count) return;
    size_t old = DeckItems.size();
    DeckItems.resize(count);
    // New slots start Locked; marking them makes the repaired deck get saved.
    for (size_t i = old; i < count; ++i) DeckItems[i].SetAsLocked(true);
}

} // namespace odlet
