// The deltas one gift or purchase brings to the progress record, gathered from
// its parts and then applied once, in a fixed order. Transient.
#pragma once

#include "progress/ShardCollection.h"

#include <optional>
#include <string>

namespace odlet {

struct CompletionOffset {
    int WoodInChestOffset = 0;
    int GoldInChestOffset = 0;
    int WoodOffset = 0;
    int GoldOffset = 0;
    int CoinOffset = 0;
    int TimeFreezeBoostOffset = 0;
    int HintBoostOffset = 0;
    int OdletBombBoostOffset = 0;
    int FlipBunchBoostOffset = 0;
    int UnlimitedTimeOffset = 0;
    int UnlimitedFlipOffset = 0;
    int PatternPackTokenOffset = 0;
    std::optional<CollectedShard> PatternPackShard;
    std::string PatternPackID;
    bool UnlockDeckSlot = false;
};

} // namespace odlet
