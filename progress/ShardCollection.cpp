// Queries over the collected and collecting packs.
#include "progress/ShardCollection.h"

#include "engine/base/Random.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"

#include <algorithm>

namespace odlet {

// Linear search, as the indexes are kept in the order received, not sorted.
bool CollectingPatternPack::HasShard(int shardIndex) const {
    return std::find(CollectedShardIndexes.begin(), CollectedShardIndexes.end(), shardIndex) !=
           CollectedShardIndexes.end();
}

bool ShardCollection::IsUnlocked(const std::string& id) const {
    return std::find(UnlockedPatternPackIDs.begin(), UnlockedPatternPackIDs.end(), id) != UnlockedPatternPackIDs.end();
}

// Shares the const overload's search; dropping const is legal because this object is itself
// non-const. The result points into CollectingPatternPacks, so adding or removing an entry can
// leave it dangling.
CollectingPatternPack* ShardCollection::FindCollecting(const std::string& id) {
    return const_cast<CollectingPatternPack*>(std::as_const(*this).FindCollecting(id));
}

const CollectingPatternPack* ShardCollection::FindCollecting(const std::string& id) const {
    for (const CollectingPatternPack& collecting : CollectingPatternPacks)
        if (collecting.PatternPackID == id) return &collecting;
    return nullptr;
}

// The pointers refer to the record's own entries and last only until that list changes; the saved
// order stays untouched.
std::vector<const CollectingPatternPack*> ShardCollection::OrderedByMostAdvanced() const {
    std::vector<const CollectingPatternPack*> ordered;
    for (const CollectingPatternPack& collecting : CollectingPatternPacks) ordered.push_back(&collecting);
    // Stable, so the first started stays first among equal counts.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->CollectedShardIndexes.size() > b->CollectedShardIndexes.size();
    });
    return ordered;
}

const CollectingPatternPack* ShardCollection::MostAdvanced() const {
    auto ordered = OrderedByMostAdvanced();
    return ordered.empty() ? nullptr : ordered.front();
}

// Draws without replacement from the indexes the entry lacks, so no shard comes up twice in one
// call. With 5 patterns and shards 0 and 3 held, the candidates are 1, 2 and 4; nb = 2 returns two
// of them, nb = 10 all three, nb = 0 none. The entry is not changed, so a second call may return
// the same shards.
std::vector<CollectedShard> ShardCollection::MissingShards(const CollectingPatternPack& collecting, int nb) {
    std::vector<int> missing;
    int nbPatterns = progress_context::PatternPackLibrary().NbPatterns(collecting.PatternPackID);
    for (int i = 0; i < nbPatterns; ++i)
        if (!collecting.HasShard(i)) missing.push_back(i);

    std::vector<CollectedShard> shards;
    engine::Random& random = engine::Random::Global();
    while (static_cast<int>(shards.size()) < nb && !missing.empty()) {
        int position = random.Range(0, static_cast<int>(missing.size()));
        shards.push_back({collecting.PatternPackID, missing[static_cast<size_t>(position)]});
        // Erasing keeps the next draw's range equal to what is still missing.
        missing.erase(missing.begin() + position);
    }
    return shards;
}

} // namespace odlet
