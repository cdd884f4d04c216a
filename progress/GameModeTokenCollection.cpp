// Game-mode token stocks.
#include "progress/GameModeTokenCollection.h"

#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"

#include <algorithm>

namespace odlet {

// Reads and raises the two token stocks through a switch on the token kind, so a value outside the
// listed kinds reads as 0 or false and changes nothing.
int GameModeTokenCollection::TokenStock(GameModeTokenEnum token) const {
    switch (token) {
    case GameModeTokenEnum::UnlimitedTime: return UnlimitedTimeStock;
    case GameModeTokenEnum::UnlimitedFlip: return UnlimitedFlipStock;
    }
    return 0;
}

bool GameModeTokenCollection::HasUnlimitedGameModeForever(GameModeTokenEnum token) const {
    switch (token) {
    case GameModeTokenEnum::UnlimitedTime: return HasUnlockUnlimitedTimeForEver;
    case GameModeTokenEnum::UnlimitedFlip: return HasUnlockUnlimitedFlipForEver;
    }
    return false;
}

void GameModeTokenCollection::OffsetTokenStock(GameModeTokenEnum token, int offsetValue) {
    int cap = progress_context::GameConfig().NbMaxGameModeToken;
    auto offset = [&](int& stock) {
        // The sum is made in 64 bits so that it cannot overflow int. With a cap of 5, a stock of 4
        // plus 3 ends at 5, and a stock of 2 minus 3 ends at 0.
        int64_t raised = std::max<int64_t>(int64_t{stock} + offsetValue, 0);
        stock = static_cast<int>(std::min<int64_t>(raised, cap));
    };
    switch (token) {
    case GameModeTokenEnum::UnlimitedTime: offset(UnlimitedTimeStock); break;
    case GameModeTokenEnum::UnlimitedFlip: offset(UnlimitedFlipStock); break;
    }
}

void GameModeTokenCollection::InitializeOnLoad() {
    // Both flags are set whatever the record held, so a saved false does not survive; the stocks
    // stay untouched.
    HasUnlockUnlimitedTimeForEver = true;
    HasUnlockUnlimitedFlipForEver = true;
}

} // namespace odlet
