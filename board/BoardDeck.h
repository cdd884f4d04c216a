// What a board reads of the player's deck and progress: the slots, the owned
// packs that stand in no slot, and the numbers of the shape count. Taken from
// UserDataManager and the configuration for a real game; tests and tools
// build one by hand.
#pragma once

#include "core/savedata/SavedDeck.h"

#include <string>
#include <vector>

namespace odlet {

struct BoardDeck {
    std::vector<SavedDeckItem> Slots;
    // UserDataManager::GetAvailableRandomizedPackIDs(): owned packs in no
    // slot, in the order of the owned list.
    std::vector<std::string> FreeOwnedPackIds;
    // GameConfigSO::NbPatternPerDeckItem (P).
    int NbPatternPerDeckItem = 0;
    // LevelCollection::NbPatternLockedByProgressInCurrentDeck (L).
    int NbPatternLockedByProgress = 0;

    // Slots holding a pack, Packed or Randomized (F).
    int NbFilledDeckItem() const;

    static BoardDeck FromUserData();
};

} // namespace odlet
