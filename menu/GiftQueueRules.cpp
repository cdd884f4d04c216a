// The gift reveal's headless rules.
#include "menu/GiftQueueRules.h"

#include "board/SpriteLibrarySO.h"
#include "engine/localization/Format.h"
#include "progress/PatternPackSO.h"

#include <algorithm>
#include <utility>

namespace odlet::gift_rules {

// The switch has no default case, so a compiler that warns about unhandled enumerators can point
// at a gift type added later without a template.
std::string TemplateName(GiftTypeEnum type) {
    switch (type) {
    case GiftTypeEnum::Default: return "GiftDefaultTemplate";
    case GiftTypeEnum::LevelCompleted: return "GiftLevelCompletedTemplate";
    case GiftTypeEnum::PatternPackShard: return "GiftShardTemplate";
    case GiftTypeEnum::PatternPack: return "GiftPackTemplate";
    }
    return {};
}

// Only the first part is examined. The two pack types get extra checks; gifts of other types are
// shown as soon as they have a first part.
RevealDecision DecideReveal(const IGift& gift, const PatternPackLibrarySO* library) {
    const GiftPartList& parts = gift.GiftParts();
    // This check must come first, because the casts below dereference the first part. A null first
    // part counts as no parts.
    if (parts.empty() || !parts.front()) return {RevealEnum::CommitUnshown, "(ReceiveGift) A gift with no parts"};
    // A null library knows no pack, so whole packs are then discarded and named shards are
    // committed unshown.
    auto known = [library](const std::string& id) { return library && library->Find(id); };
    if (gift.GiftType() == GiftTypeEnum::PatternPack) {
        // The cast gives null when the part is of another kind; such a gift is discarded too, with
        // an empty id in the reason.
        auto* part = dynamic_cast<const PatternPackGiftPart*>(parts.front().get());
        if (!part || !known(part->PatternPackID()))
            return {RevealEnum::DiscardUnknownPack, "(ReceiveGift) Skipped a pack gift of unknown pack \"" +
                                                        (part ? part->PatternPackID() : "") + "\""};
    }
    if (gift.GiftType() == GiftTypeEnum::PatternPackShard) {
        auto* part = dynamic_cast<const PatternPackShardGiftPart*>(parts.front().get());
        if (!part) return {RevealEnum::CommitUnshown, "(ReceiveGift) A shard gift without its shard part"};
        // A shard whose pack the player chooses skips the lookup, since its pack is not settled by
        // the part's id.
        if (!part->ChosenByPlayer() && !known(part->PatternPackID()))
            return {RevealEnum::CommitUnshown, "(ReceiveGift) A shard gift of unknown pack \"" + part->PatternPackID() +
                                                   "\" is committed without being shown"};
    }
    // The default decision is Show with an empty reason.
    return {};
}

const IGiftPart* PartAt(const IGift& gift, int index) {
    const GiftPartList& parts = gift.GiftParts();
    // The size is cast to int so that a negative index compares as negative instead of wrapping to
    // a large unsigned value. An index in range can still give null if that entry is null.
    if (index < 0 || index >= static_cast<int>(parts.size())) return nullptr;
    return parts[index].get();
}

std::string CountText(int count) { return engine::Format("+ {0}", count); }

// Three lookups run in order: library fields by key, sprite ids by name, then the text itself as a
// sprite name. Without a library the text comes back unchanged.
std::string ResolveSprite(const SpriteLibrarySO* sprites, const std::string& preview) {
    if (preview.empty() || !sprites) return preview;
    // The table holds pointers to the fields, so a string is copied only for the key that matches.
    const std::pair<const char*, const std::string*> fields[] = {
        {"VirtualMoney_Wood", &sprites->VirtualMoney_Wood},
        {"VirtualMoney_Gold", &sprites->VirtualMoney_Gold},
        {"VirtualMoney_Coin_Light", &sprites->VirtualMoney_Coin_Light},
        {"VirtualMoney_Coin_Dark", &sprites->VirtualMoney_Coin_Dark},
        {"Booster_TimeFreeze", &sprites->Booster_TimeFreeze},
        {"Booster_Hint", &sprites->Booster_Hint},
        {"Booster_OdletBomb", &sprites->Booster_OdletBomb},
        {"Booster_FlipBunch", &sprites->Booster_FlipBunch},
        {"GameModeToken_UnlimitedTime", &sprites->GameModeToken_UnlimitedTime},
        {"GameModeToken_UnlimitedFlip", &sprites->GameModeToken_UnlimitedFlip},
        {"PatternPackToken", &sprites->PatternPackToken},
        {"NewShard", &sprites->NewShard},
        {"NewSlot", &sprites->NewSlot},
        {"Collection_Complete", &sprites->Collection_Complete},
        {"Collection_Collecting", &sprites->Collection_Collecting},
    };
    for (const auto& [key, field] : fields)
        if (preview == key) return *field;
    // The loop relies on the ids running from 0 to NbSpriteIDEnum - 1 without gaps. A name that
    // matches but has no sprite gives an empty string, not the name.
    for (int i = 0; i < NbSpriteIDEnum; ++i) {
        auto id = static_cast<SpriteIDEnum>(i);
        if (preview == ToString(id)) {
            const std::string* sprite = sprites->GetSpriteFromEnumID(id);
            return sprite ? *sprite : std::string();
        }
    }
    return preview;
}

ShardChoice SplitPacksToDiscover(std::vector<const PatternPackSO*> packs) {
    ShardChoice choice;
    if (packs.empty()) return choice;
    // The pick is read before the erase below moves the list. With packs A, B, C, D the pick is A
    // and B, C, D are shown; with A, B, C all three are shown and A is also the pick.
    choice.RandomPick = packs.front();
    if (packs.size() > 3) packs.erase(packs.begin());
    choice.Shown = std::move(packs);
    return choice;
}

// The unlocked list is asked before the collecting one, so a pack present in both reads as
// complete. A null pack gives a mysterious item that names no pack.
PatternPackCollectionItem NamedShardItem(const ShardCollection& shards, const PatternPackSO* pack) {
    if (!pack) return {nullptr, false};
    if (shards.IsUnlocked(pack->ID())) return {pack, true};
    if (const CollectingPatternPack* collecting = shards.FindCollecting(pack->ID()))
        return {pack, collecting->CollectedShardIndexes};
    return {pack, false};
}

// With 3 indexes held and a total of 8 the counter goes from 3 to 4; with a total of 4 it reaches
// 4 and the pack is complete. A negative total counts as 0.
ShardCount CountShard(const PatternPackCollectionItem& item, int total) {
    ShardCount count;
    count.Total = std::max(total, 0);
    if (item.State == PatternPackCollectionItemState::Complete) {
        count.Before = count.After = count.Total;
        count.IsComplete = true;
        return count;
    }
    count.Before = static_cast<int>(item.CollectingIndexes.size());
    count.After = std::min(count.Before + 1, count.Total);
    count.IsComplete = count.After >= count.Total;
    return count;
}

std::string CounterText(int collected, int total) { return engine::Format("{0}/{1}", collected, total); }

// Completion is decided by CountShard, so the card's counter and its item agree. The indexes are
// copied, leaving the item passed in unchanged, and an index already held is not added twice.
PatternPackCollectionItem AddShard(const PatternPackCollectionItem& item, int shardIndex, int total) {
    if (CountShard(item, total).IsComplete) return {item.PatternPack, true};
    std::vector<int> indexes = item.CollectingIndexes;
    if (std::find(indexes.begin(), indexes.end(), shardIndex) == indexes.end()) indexes.push_back(shardIndex);
    return {item.PatternPack, std::move(indexes)};
}

} // namespace odlet::gift_rules
