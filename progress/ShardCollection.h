// The packs being collected shard by shard and those already collected.
// Part of the progress record. A pack is owned, collected, collecting or
// mysterious; owning a pack takes it off both lists here.
#pragma once

#include "progress/SaveFormat.h"

#include <string>
#include <vector>

namespace odlet {

class PatternPackSO;

// One shard on its way between pickers, gifts and offsets; never saved.
struct CollectedShard {
    std::string PatternPackID;
    int ShardIndex = 0;
    bool operator==(const CollectedShard&) const = default;
};

// A pack being collected: the shards received, in the order received. It holds
// distinct indexes below the pack's pattern count, and fewer than that count.
struct CollectingPatternPack {
    std::string PatternPackID;
    std::vector<int> CollectedShardIndexes;

    CollectingPatternPack() = default;
    CollectingPatternPack(std::string id, int firstShardIndex)
        : PatternPackID(std::move(id)), CollectedShardIndexes{firstShardIndex} {}
    bool HasShard(int shardIndex) const;

    template <class Archive>
    void serialize(Archive& ar) {
        save_format::String(ar, PatternPackID);
        save_format::List(ar, CollectedShardIndexes);
    }
};

struct ShardCollection {
    // Collected packs in completion order, and packs being collected in the
    // order collecting started.
    std::vector<std::string> UnlockedPatternPackIDs;
    std::vector<CollectingPatternPack> CollectingPatternPacks;

    bool IsUnlocked(const std::string& id) const;
    CollectingPatternPack* FindCollecting(const std::string& id);
    const CollectingPatternPack* FindCollecting(const std::string& id) const;
    // The collecting entries, most shards first; among equals, the first started.
    std::vector<const CollectingPatternPack*> OrderedByMostAdvanced() const;
    // The pack with the most shards; none when nothing is being collected.
    const CollectingPatternPack* MostAdvanced() const;
    // Up to nb random missing shards of a collecting entry.
    static std::vector<CollectedShard> MissingShards(const CollectingPatternPack& collecting, int nb);

    template <class Archive>
    void serialize(Archive& ar) {
        save_format::StringList(ar, UnlockedPatternPackIDs);
        save_format::List(ar, CollectingPatternPacks);
    }
};

// States of a pack on the collection screens.
enum class PatternPackCollectionItemState { Complete = 0, Collecting = 1, Mysterious = 2 };

// One pack as the collection screens show it; transient.
struct PatternPackCollectionItem {
    const PatternPackSO* PatternPack = nullptr;
    PatternPackCollectionItemState State = PatternPackCollectionItemState::Mysterious;
    std::vector<int> CollectingIndexes;

    PatternPackCollectionItem(const PatternPackSO* pack, bool complete)
        : PatternPack(pack),
          State(complete ? PatternPackCollectionItemState::Complete : PatternPackCollectionItemState::Mysterious) {}
    PatternPackCollectionItem(const PatternPackSO* pack, std::vector<int> indexes)
        : PatternPack(pack), State(PatternPackCollectionItemState::Collecting), CollectingIndexes(std::move(indexes)) {}
};

// The kinds of pack a choose-a-pack shard gift offers.
enum class PackToDiscoverFilterEnum { Random = 0, Wood_Only = 1, Gold_Only = 2, WoodAndGold_Only = 3, OneOfEach = 4 };
constexpr int NbPackToDiscoverFilterEnum = 5;

} // namespace odlet
