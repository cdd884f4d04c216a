// The not-owned packs of one kind, by state.
#include "menu/PackKindCollection.h"

#include "progress/PatternPackSO.h"

#include <algorithm>

namespace odlet {

// Sorts the library's packs of one kind into three lists, one list per pack, and hands them out in
// the browser's order. Each item points at a pack of the library, so those packs must outlive the
// collection. Remove edits the lists afterwards without a rebuild.
PackKindCollection PackKindCollection::Build(PackTypeEnum kind, const PatternPackLibrarySO& library,
                                             const std::function<bool(const std::string&)>& ownsPack,
                                             const ShardCollection& shards) {
    PackKindCollection collection;
    for (const PatternPackSO& pack : library.Packs()) {
        // An empty ownsPack means nothing counts as owned; calling an empty std::function would
        // throw.
        if (pack.PackType() != kind || pack.IsObsolete() || (ownsPack && ownsPack(pack.ID()))) continue;
        // Tested before the collecting record, so an unlocked pack lands in the complete list even
        // if it has such a record too.
        if (shards.IsUnlocked(pack.ID())) {
            collection._complete.emplace_back(&pack, true);
        } else if (const CollectingPatternPack* collecting = shards.FindCollecting(pack.ID())) {
            collection._collecting.emplace_back(&pack, collecting->CollectedShardIndexes);
        } else {
            collection._mysterious.emplace_back(&pack, false);
        }
    }
    return collection;
}

bool PackKindCollection::Remove(const std::string& packID) {
    for (auto* list : {&_complete, &_collecting, &_mysterious}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const PatternPackCollectionItem& item) {
            return item.PatternPack && item.PatternPack->ID() == packID;
        });
        if (it != list->end()) {
            // The erase invalidates the iterator, so the search ends here.
            list->erase(it);
            return true;
        }
    }
    return false;
}

std::vector<PatternPackCollectionItem> PackKindCollection::OrderedPackList() const {
    std::vector<PatternPackCollectionItem> ordered = _complete;
    std::vector<PatternPackCollectionItem> collecting = _collecting;
    // Sorts a copy, so the member list keeps catalogue order. Shard counts 1, 3, 3 become 3, 3, 1,
    // the two threes in their old order.
    std::stable_sort(collecting.begin(), collecting.end(),
                     [](const PatternPackCollectionItem& a, const PatternPackCollectionItem& b) {
                         return a.CollectingIndexes.size() > b.CollectingIndexes.size();
                     });
    ordered.insert(ordered.end(), collecting.begin(), collecting.end());
    ordered.insert(ordered.end(), _mysterious.begin(), _mysterious.end());
    return ordered;
}

} // namespace odlet
