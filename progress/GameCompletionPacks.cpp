// The progress record's pickers of packs and shards for gifts and the first deck.
#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"

#include <algorithm>

namespace odlet {

namespace {

// Take a uniformly random element out of a list.
template <typename T>
T TakeRandom(std::vector<T>& list) {
    // The list must not be empty, as there would be no position to draw; the callers here test
    // that first. The bound passed is the size itself, so the code relies on Range never returning
    // its upper bound.
    int position = engine::Random::Global().Range(0, static_cast<int>(list.size()));
    // The element is copied out before the erase, which destroys or overwrites that slot.
    T taken = list[static_cast<size_t>(position)];
    list.erase(list.begin() + position);
    return taken;
}

} // namespace

// A pack is mysterious while the player has no trace of it: not owned, not fully collected, not
// partly collected. Its first shard is enough to end that, so the candidate lists below shrink as
// packs are started.
bool GameCompletion::IsPackMysterious(const std::string& packID) const {
    return !OwnsPack(packID) && !_shardCollection.IsUnlocked(packID) && !_shardCollection.FindCollecting(packID);
}

std::string GameCompletion::GetRandomMysteriousStarterPack() const {
    std::vector<std::string> candidates;
    for (const PatternPackSO& pack : progress_context::PatternPackLibrary().Packs())
        if (!pack.IsObsolete() && pack.CanBeStarterPack() && IsPackMysterious(pack.ID()))
            candidates.push_back(pack.ID());
    if (candidates.empty()) return {};
    return TakeRandom(candidates);
}

// The result points at the library's own entries rather than at copies, so the pointers must not
// outlive the library's list.
std::vector<const PatternPackSO*> GameCompletion::DiscoverableCandidates() const {
    std::vector<const PatternPackSO*> candidates;
    for (const PatternPackSO& pack : progress_context::PatternPackLibrary().Packs())
        if (!pack.IsObsolete() && pack.UnlockableWithShard() && IsPackMysterious(pack.ID()))
            candidates.push_back(&pack);
    return candidates;
}

int GameCompletion::MysteriousPackCounter() const { return static_cast<int>(DiscoverableCandidates().size()); }

std::vector<const PatternPackSO*> GameCompletion::GetXRandomPackToDiscover(int nb,
                                                                           PackToDiscoverFilterEnum filter) const {
    // Candidates split by kind; taking one removes it from both lists.
    std::vector<const PatternPackSO*> candidates = DiscoverableCandidates();
    std::vector<const PatternPackSO*> wood, woodAndGold, gold;
    for (const PatternPackSO* pack : candidates) {
        if (pack->PackType() == PackTypeEnum::Wood) wood.push_back(pack);
        if (pack->PackType() == PackTypeEnum::WoodAndGold) woodAndGold.push_back(pack);
        if (pack->PackType() == PackTypeEnum::Gold) gold.push_back(pack);
    }
    auto forget = [&](const PatternPackSO* pack) {
        for (auto* list : {&candidates, &wood, &woodAndGold, &gold}) std::erase(*list, pack);
    };
    auto takeFrom = [&](std::vector<const PatternPackSO*>& kind) {
        const PatternPackSO* pack = TakeRandom(kind);
        forget(pack);
        return pack;
    };
    auto kindsWithCandidates = [&] { return int(!wood.empty()) + int(!woodAndGold.empty()) + int(!gold.empty()); };

    std::vector<const PatternPackSO*> result;
    int n = nb;
    if (filter == PackToDiscoverFilterEnum::OneOfEach) {
        // Turns go gold, wood-and-gold, wood; the front is then a random pick
        // of any kind, which the panel keeps hidden as the "random" choice.
        if (kindsWithCandidates() >= 2 && n > 1) {
            // With nb 3 and all three kinds present, a gold and a wood-and-gold pack are pushed, n
            // falls to 1 and the loop stops. The random pick then goes in front, giving random,
            // gold, wood-and-gold.
            std::vector<const PatternPackSO*>* turns[] = {&gold, &woodAndGold, &wood};
            for (int turn = 0; kindsWithCandidates() >= 2 && n > 1; turn = (turn + 1) % 3) {
                // Skipping an empty kind does not use up n. The loop still ends, because it goes
                // on only while two kinds have packs, so one of three turns in a row must find
                // one.
                if (turns[turn]->empty()) continue;
                result.push_back(takeFrom(*turns[turn]));
                --n;
            }
        }
        if (!candidates.empty()) {
            result.insert(result.begin(), takeFrom(candidates));
            --n;
        }
    } else if (filter != PackToDiscoverFilterEnum::Random) {
        std::vector<const PatternPackSO*>& kind = filter == PackToDiscoverFilterEnum::Wood_Only   ? wood
                                                  : filter == PackToDiscoverFilterEnum::Gold_Only ? gold
                                                                                                  : woodAndGold;
        // With nb 3 and five wood packs, two are pushed and the third goes to the front. With a
        // single wood pack, that one is pushed, n drops from 2 to 1 after the loop, and one pack
        // of another kind follows: two results instead of three.
        while (!kind.empty()) {
            if (n >= 2) {
                result.push_back(takeFrom(kind));
                --n;
            } else {
                result.insert(result.begin(), takeFrom(kind));
                --n;
                break;
            }
        }
        // The kind ran out before the last place: that place is given up.
        if (kind.empty() && n >= 1) --n;
    }
    // Fills the places still open with packs of any kind; for the Random filter this loop does all
    // the work. The result is shorter than nb when the candidates run out.
    while (n > 0 && !candidates.empty()) {
        result.push_back(takeFrom(candidates));
        --n;
    }
    return result;
}

std::vector<CollectedShard> GameCompletion::GetNextAvailableGiftShardsInMostAdvancedPack(int nb) const {
    const CollectingPatternPack* mostAdvanced = _shardCollection.MostAdvanced();
    if (!mostAdvanced) return {};
    return odlet::ShardCollection::MissingShards(*mostAdvanced, nb);
}

// Null means that no shard can be offered, and TransacRedeemObjectiveReward then falls back to the
// second reward. A gift built without a shard stands for a new pack, whose shard is filled in
// later by TransacUpdateShardGiftWhenPlayerHasChosen.
std::shared_ptr<IGift> GameCompletion::GetNextAvailableGiftShardBasedOnCollectingOdds() const {
    int mysterious = MysteriousPackCounter();
    if (_shardCollection.CollectingPatternPacks.empty())
        return mysterious > 0 ? std::make_shared<PatternPackShardGift>() : nullptr;

    // A bag of ids: the most advanced packs weigh most; the empty id stands
    // for starting a new pack, allowed while few packs are being collected.
    const GameConfigSO& config = progress_context::GameConfig();
    std::vector<std::string> bag;
    auto ordered = _shardCollection.OrderedByMostAdvanced();
    const std::vector<int>& weights = config.ShardGiftOdds_OrderedCollecting;
    for (size_t place = 0; place < ordered.size() && !weights.empty(); ++place) {
        // Places past the end of the weight list reuse its last weight. With weights 3 and 1 and
        // three packs, the bag gets 3, 1 and 1 entries; a new-pack odd of 2 makes 7 in all, so the
        // leading pack is drawn 3 times in 7.
        int weight = weights[std::min(place, weights.size() - 1)];
        bag.insert(bag.end(), static_cast<size_t>(std::max(weight, 0)), ordered[place]->PatternPackID);
    }
    // The limit comes from the level of the last filled deck item; with none filled the index is
    // -1, which GetLevelConfig clamps to the first level. The limit is compared as a float, so 2.5
    // allows a new pack while two are being collected but not while three are.
    float maxCollecting = config.GetLevelConfig(progress_context::NbFilledDeckItem() - 1).MaxCollecting;
    if (maxCollecting > static_cast<float>(ordered.size()) && mysterious > 0)
        bag.insert(bag.end(), static_cast<size_t>(std::max(config.ShardGiftOdd_NewCollecting, 0)), std::string());
    if (bag.empty()) return nullptr;

    std::string drawn = bag[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(bag.size())))];
    if (drawn.empty()) return std::make_shared<PatternPackShardGift>();
    auto shards = odlet::ShardCollection::MissingShards(*_shardCollection.FindCollecting(drawn), 1);
    if (shards.empty()) {
        DebugHelper::Log("ERROR: this case should NEVER happen, a pack still in ShardCollection.CollectingPatternPacks "
                         "has no more available Shard ?!");
        return nullptr;
    }
    return std::make_shared<PatternPackShardGift>(shards.front());
}

} // namespace odlet
