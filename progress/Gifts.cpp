// Building gifts from their parts.
#include "progress/Gifts.h"

#include "core/util/DebugHelper.h"
#include "progress/ProgressContext.h"

namespace odlet {

// Builds each kind of gift as a list of shared parts, either filled for a new reward or empty for
// loading. Create makes the empty ones from a type tag, and SerializeGift then fills in their
// parts and fields; a tag outside the enum gives null. The list constructor filters the parts that
// callers pass, while the parts a gift makes for itself go in directly, past that filter.
std::shared_ptr<IGift> IGift::Create(GiftTypeEnum type) {
    switch (type) {
    case GiftTypeEnum::Default: return std::make_shared<DefaultGift>();
    case GiftTypeEnum::LevelCompleted: return std::make_shared<LevelCompletedGift>();
    // The default constructor would read the owned pack count and add a choice part, so loading
    // takes the empty form.
    case GiftTypeEnum::PatternPackShard: return PatternPackShardGift::MakeEmpty();
    case GiftTypeEnum::PatternPack: return std::make_shared<PatternPackGift>();
    }
    return nullptr;
}

// Null parts are skipped without a log. Kept parts stay in order and are shared with the caller,
// not copied.
BaseGift::BaseGift(GiftTypeEnum type, const GiftPartList& parts) : _giftType(type) {
    for (const auto& part : parts) {
        if (!part) continue;
        if (part->IsAuthorizedInBaseGift()) {
            _giftParts.push_back(part);
        } else {
            DebugHelper::Log("ERROR: Trying to construct a Gift with NonAuthorized Gift Part into it. "
                             "That Gift Part has been removed.");
        }
    }
}

LevelCompletedGift::LevelCompletedGift(int levelIndex, bool unlockNextSlot, const GiftPartList& parts)
    : BaseGift(GiftTypeEnum::LevelCompleted, parts), _levelIndex(levelIndex) {
    // The slot is not allowed through the list constructor, so it goes in here, first.
    if (unlockNextSlot) _giftParts.insert(_giftParts.begin(), std::make_shared<DeckSlotGiftPart>());
}

namespace {

// Few owned packs: the choice leans towards the kinds that open the economy.
PackToDiscoverFilterEnum ChoiceFilter() {
    // Owning 0 or 1 pack gives WoodAndGold_Only, 2 or 3 give Gold_Only, 4 or more give OneOfEach.
    int owned = progress_context::OwnedPackCount();
    if (owned > 3) return PackToDiscoverFilterEnum::OneOfEach;
    if (owned < 2) return PackToDiscoverFilterEnum::WoodAndGold_Only;
    return PackToDiscoverFilterEnum::Gold_Only;
}

} // namespace

PatternPackShardGift::PatternPackShardGift() : BaseGift(GiftTypeEnum::PatternPackShard) {
    _giftParts.push_back(std::make_shared<PatternPackShardGiftPart>(ChoiceFilter()));
}

PatternPackShardGift::PatternPackShardGift(const CollectedShard& shard) : BaseGift(GiftTypeEnum::PatternPackShard) {
    _giftParts.push_back(std::make_shared<PatternPackShardGiftPart>(shard));
}

std::shared_ptr<PatternPackShardGift> PatternPackShardGift::MakeEmpty() {
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<PatternPackShardGift>(new PatternPackShardGift(Empty{}));
}

void PatternPackShardGift::UpdateGiftPartWhenPlayerHasChosen(const CollectedShard& shardPart) {
    auto part = std::make_shared<PatternPackShardGiftPart>(shardPart);
    // Only the first part is replaced, by a new object; whoever still holds the old part does not
    // see the choice.
    if (_giftParts.empty())
        _giftParts.push_back(part);
    else
        _giftParts.front() = part;
}

PatternPackGift::PatternPackGift(const std::string& packID) : BaseGift(GiftTypeEnum::PatternPack) {
    _giftParts.push_back(std::make_shared<PatternPackGiftPart>(packID));
}

} // namespace odlet
