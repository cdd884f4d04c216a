// The queue of gifts waiting to be opened, head first. Part of the progress
// record and saved with it.
#pragma once

#include "progress/Gifts.h"

#include <memory>
#include <vector>

namespace odlet {

class GiftCollection {
public:
    const std::vector<std::shared_ptr<IGift>>& Gifts() const { return _gifts; }
    // The head gift; none when the queue is empty.
    std::shared_ptr<IGift> GetAwaitingGift() const;
    void PopGift();
    void AddGift(std::shared_ptr<IGift> gift);
    void AddGifts(const std::vector<std::shared_ptr<IGift>>* gifts);
    // The queued shard gift that is this very object gets the chosen shard.
    void UpdateShardGiftWhenPlayerHasChosen(const IGift* shardGiftToUpdate, const CollectedShard& collectedShard);

    template <class Archive>
    void serialize(Archive& ar) {
        save_format::List(ar, _gifts, [](Archive& a, std::shared_ptr<IGift>& gift) { SerializeGift(a, gift); });
    }

private:
    std::vector<std::shared_ptr<IGift>> _gifts;
};

} // namespace odlet
