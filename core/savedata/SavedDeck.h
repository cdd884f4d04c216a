// The saved deck: a fixed row of slots, each locked, empty, holding one
// pattern pack or drawing a random owned pack at each game.
#pragma once

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace odlet {

// Saved as its number, so the values never change.
enum class DeckItemStateEnum { Locked = 0, Empty = 1, Packed = 2, Randomized = 3 };

// One slot. Every setter marks the slot changed, so that the deck is written
// only when something moved; the mark itself is never saved.
class SavedDeckItem {
public:
    DeckItemStateEnum State = DeckItemStateEnum::Locked;
    // The pack of a Packed slot; empty in every other state.
    std::string PatternPackID;

    void SetAsLocked(bool shouldLock); // Locked, or Empty when false
    void SetAsEmpty();
    void SetAsPacked(const std::string& packID);
    void SetAsRandom();

    bool HasChanges() const { return _hasChanges; }
    void AcceptChanges() { _hasChanges = false; }

    template <class Archive>
    void save(Archive& ar) const;
    template <class Archive>
    void load(Archive& ar);

private:
    void Set(DeckItemStateEnum state, const std::string& packID);
    bool _hasChanges = false;
};

// Owned by UserDataManager (UserDataManager::Deck) and saved in "Deck.bin".
class SavedDeck {
public:
    static constexpr std::string_view SaveRecordName = "SavedDeck";

    // A new deck of the settings' slot count: slot 0 Empty (and marked
    // changed, so the first save writes it), every other slot Locked.
    SavedDeck();
    explicit SavedDeck(int nbSlots);

    std::vector<SavedDeckItem> DeckItems;

    bool HasChanges() const;
    void AcceptChanges();
    bool ContainsPack(const std::string& packID) const;
    // A file written with another slot count is brought to nbSlots: extra
    // slots are dropped, missing ones are Locked.
    void Resize(int nbSlots);

    template <class Archive>
    void serialize(Archive& ar) {
        ar(DeckItems);
    }
};

// --- templates ---------------------------------------------------------------

template <class Archive>
void SavedDeckItem::save(Archive& ar) const {
    ar(static_cast<int32_t>(State), PatternPackID);
}

template <class Archive>
void SavedDeckItem::load(Archive& ar) {
    int32_t state = 0;
    ar(state, PatternPackID);
    if (state < 0 || state > static_cast<int32_t>(DeckItemStateEnum::Randomized)) {
        throw cereal::Exception("deck slot state " + std::to_string(state) + " out of range");
    }
    State = static_cast<DeckItemStateEnum>(state);
    _hasChanges = false;
}

} // namespace odlet
