// The packs of one kind the player does not own yet, by how far each is from
// being bought: complete (every shard collected, ready to buy), collecting
// (some shards), mysterious (none). The pattern panel's four previews count
// them and the browser lists them in its order: complete packs, then the
// collecting ones with the most shards first (ties keep catalogue order),
// then the mysterious ones.
#pragma once

#include "progress/ProgressEnums.h"
#include "progress/ShardCollection.h"

#include <functional>
#include <string>
#include <vector>

namespace odlet {

class PatternPackLibrarySO;

class PackKindCollection {
public:
    // The catalogue's packs of that kind, in catalogue order, leaving out the
    // obsolete ones and those the player owns.
    static PackKindCollection Build(PackTypeEnum kind, const PatternPackLibrarySO& library,
                                    const std::function<bool(const std::string&)>& ownsPack,
                                    const ShardCollection& shards);

    const std::vector<PatternPackCollectionItem>& CompletePacks() const { return _complete; }
    const std::vector<PatternPackCollectionItem>& CollectingPacks() const { return _collecting; }
    const std::vector<PatternPackCollectionItem>& MysteriousPacks() const { return _mysterious; }
    bool HasCompletePack() const { return !_complete.empty(); }
    bool CanBrowse() const { return !_complete.empty() || !_collecting.empty(); }
    bool HasMysteriousPack() const { return !_mysterious.empty(); }

    // Takes the pack out of the first list that holds it; false when none does.
    bool Remove(const std::string& packID);
    // The browser's order.
    std::vector<PatternPackCollectionItem> OrderedPackList() const;

private:
    std::vector<PatternPackCollectionItem> _complete, _collecting, _mysterious;
};

} // namespace odlet
