// The token stocks of the two unlimited modes and their for-ever unlocks. Both
// modes are open for ever, so no token is ever spent; the stocks only show on
// the game-mode panels. Part of the progress record.
#pragma once

#include "progress/ProgressEnums.h"

namespace odlet {

class GameModeTokenCollection {
public:
    int TokenStock(GameModeTokenEnum token) const;
    bool HasUnlimitedGameModeForever(GameModeTokenEnum token) const;
    // Tokens from gifts and purchases: floor 0, capped by the game rules.
    void OffsetTokenStock(GameModeTokenEnum token, int offsetValue);
    // A record saved before the for-ever unlocks existed gains them.
    void InitializeOnLoad();

    template <class Archive>
    void serialize(Archive& ar) {
        ar(UnlimitedTimeStock, HasUnlockUnlimitedTimeForEver, UnlimitedFlipStock, HasUnlockUnlimitedFlipForEver);
    }

    int UnlimitedTimeStock = 0;
    bool HasUnlockUnlimitedTimeForEver = true;
    int UnlimitedFlipStock = 0;
    bool HasUnlockUnlimitedFlipForEver = true;
};

} // namespace odlet
