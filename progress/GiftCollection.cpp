// The gift queue.
#include "progress/GiftCollection.h"

namespace odlet {

// Keeps gifts in order of arrival: new ones join the back, reading and popping work on the front,
// and an empty queue gives null or ignores the pop.
std::shared_ptr<IGift> GiftCollection::GetAwaitingGift() const { return _gifts.empty() ? nullptr : _gifts.front(); }

void GiftCollection::PopGift() {
    if (!_gifts.empty()) _gifts.erase(_gifts.begin());
}

void GiftCollection::AddGift(std::shared_ptr<IGift> gift) {
    // Null is dropped here because the shard update dereferences the queued entries.
    if (gift) _gifts.push_back(std::move(gift));
}

void GiftCollection::AddGifts(const std::vector<std::shared_ptr<IGift>>* gifts) {
    if (!gifts) return;
    for (const auto& gift : *gifts) AddGift(gift);
}

void GiftCollection::UpdateShardGiftWhenPlayerHasChosen(const IGift* shardGiftToUpdate,
                                                        const CollectedShard& collectedShard) {
    for (const auto& gift : _gifts) {
        // The match is by address, so another gift with equal content is passed over.
        if (gift.get() != shardGiftToUpdate || gift->GiftType() != GiftTypeEnum::PatternPackShard) continue;
        if (auto* shardGift = dynamic_cast<PatternPackShardGift*>(gift.get()))
            shardGift->UpdateGiftPartWhenPlayerHasChosen(collectedShard);
        return;
    }
}

} // namespace odlet
