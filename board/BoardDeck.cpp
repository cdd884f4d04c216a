// Reading the deck for a board.
#include "board/BoardDeck.h"

#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

#include <algorithm>

namespace odlet {

// Gathers what a board needs from the saved deck, the owned packs and the progress into one
// BoardDeck, and counts the filled slots afresh from Slots on each call.
int BoardDeck::NbFilledDeckItem() const {
    return static_cast<int>(std::count_if(Slots.begin(), Slots.end(), [](const SavedDeckItem& slot) {
        return slot.State == DeckItemStateEnum::Packed || slot.State == DeckItemStateEnum::Randomized;
    }));
}

BoardDeck BoardDeck::FromUserData() {
    BoardDeck deck;
    deck.Slots = UserDataManager::Deck().DeckItems;
    deck.FreeOwnedPackIds = UserDataManager::GetAvailableRandomizedPackIDs();
    // Without a loaded GameConfig P is 0, so ShapeCount wants no shapes and returns 0.
    deck.NbPatternPerDeckItem = ConfigRegistry::GameConfig ? ConfigRegistry::GameConfig->NbPatternPerDeckItem : 0;
    deck.NbPatternLockedByProgress =
        UserDataManager::GameCompletion().LevelCollection().NbPatternLockedByProgressInCurrentDeck();
    return deck;
}

} // namespace odlet
