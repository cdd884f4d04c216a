// The pack catalogue and the record's pickers: missing shards, the weighted
// shard bag, the packs a choose-a-pack gift offers, and the starter pick.
#include "tests/progress/ProgressFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace odlet {
namespace {

class PackPickersTest : public ProgressTest {
protected:
    ShardCollection& Shards() { return GameCompletionTestAccess::Shards(Record()); }
    // Start collecting a pack with the given shards, in that order.
    void Collect(const std::string& id, std::vector<int> shards) {
        CollectingPatternPack collecting(id, shards.front());
        collecting.CollectedShardIndexes = std::move(shards);
        Shards().CollectingPatternPacks.push_back(collecting);
    }
    // A catalogue of five-pattern packs of the given kinds, named kind + number.
    void UseCatalogue(int nbWood, int nbWoodAndGold, int nbGold) {
        _packs = PatternPackLibrarySO();
        auto add = [&](const char* name, PackTypeEnum type, int nb) {
            for (int i = 0; i < nb; ++i) _packs.Add(PatternPackLibrarySO::MakePack(name + std::to_string(i), type, 5));
        };
        add("wood", PackTypeEnum::Wood, nbWood);
        add("mixed", PackTypeEnum::WoodAndGold, nbWoodAndGold);
        add("gold", PackTypeEnum::Gold, nbGold);
    }
    // Kinds of the offered packs, in order.
    std::vector<PackTypeEnum> OfferedKinds(int nb, PackToDiscoverFilterEnum filter) {
        std::vector<PackTypeEnum> kinds;
        for (const PatternPackSO* pack : Record().GetXRandomPackToDiscover(nb, filter))
            kinds.push_back(pack->PackType());
        return kinds;
    }
    // How often each pack id (or "new" for a choose-a-pack gift) comes out of the bag.
    std::map<std::string, double> DrawShares(int nbDraws) {
        std::map<std::string, double> shares;
        for (int i = 0; i < nbDraws; ++i) {
            auto gift = Record().GetNextAvailableGiftShardBasedOnCollectingOdds();
            if (!gift) {
                shares["none"] += 1.0 / nbDraws;
                continue;
            }
            auto* part = dynamic_cast<const PatternPackShardGiftPart*>(gift->GiftParts()[0].get());
            shares[part->ChosenByPlayer() ? "new" : part->PatternPackID()] += 1.0 / nbDraws;
        }
        return shares;
    }
};

TEST_F(PackPickersTest, MissingShardsAreTheIndexesNotYetCollected) {
    Collect("gold1", {0, 3});
    std::vector<CollectedShard> all = ShardCollection::MissingShards(Shards().CollectingPatternPacks[0], 5);
    std::multiset<int> indexes;
    for (const CollectedShard& shard : all) {
        EXPECT_EQ(shard.PatternPackID, "gold1");
        indexes.insert(shard.ShardIndex);
    }
    EXPECT_EQ(indexes, (std::multiset<int>{1, 2, 4}));

    // Fewer asked than missing: distinct shards, all of them missing ones.
    std::set<int> seen;
    for (int draw = 0; draw < 50; ++draw) {
        auto two = ShardCollection::MissingShards(Shards().CollectingPatternPacks[0], 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0].ShardIndex, two[1].ShardIndex);
        for (const CollectedShard& shard : two) seen.insert(shard.ShardIndex);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4}));
}

TEST_F(PackPickersTest, TheMostAdvancedPackGivesTheEndOfGameShards) {
    EXPECT_TRUE(Record().GetNextAvailableGiftShardsInMostAdvancedPack(2).empty());
    Collect("wood1", {0, 1});
    Collect("mixed1", {4});
    Collect("gold1", {2, 3});
    // Equal counts: the one started first.
    auto shards = Record().GetNextAvailableGiftShardsInMostAdvancedPack(5);
    ASSERT_EQ(shards.size(), 3u);
    for (const CollectedShard& shard : shards) {
        EXPECT_EQ(shard.PatternPackID, "wood1");
        EXPECT_GE(shard.ShardIndex, 2);
    }
}

TEST_F(PackPickersTest, PacksPastTheWeightListWeighAsItsLastEntry) {
    // Five collecting packs with weights [50, 30, 20]: the fourth and fifth add 20 each.
    UseCatalogue(6, 0, 0);
    Collect("wood0", {0, 1, 2, 3});
    Collect("wood1", {0, 1, 2});
    Collect("wood2", {0, 1});
    Collect("wood3", {0});
    Collect("wood4", {1});
    SetFilledDeckItems(1); // MaxCollecting 2.5: no new pack with five collecting
    std::map<std::string, double> shares = DrawShares(6000);
    EXPECT_NEAR(shares["wood0"], 50 / 140.0, 0.025);
    EXPECT_NEAR(shares["wood1"], 30 / 140.0, 0.025);
    EXPECT_NEAR(shares["wood2"], 20 / 140.0, 0.025);
    EXPECT_NEAR(shares["wood3"], 20 / 140.0, 0.025);
    EXPECT_NEAR(shares["wood4"], 20 / 140.0, 0.025);
    EXPECT_EQ(shares.count("new"), 0u);
}

TEST_F(PackPickersTest, ANewPackIsOfferedWhileFewerThanMaxCollectingAreCollected) {
    SetFilledDeckItems(1); // MaxCollecting 2.5
    Collect("wood1", {0});
    Collect("mixed1", {0});
    std::map<std::string, double> two = DrawShares(2000);
    EXPECT_NEAR(two["new"], 25 / 105.0, 0.03); // 50 + 30 + 25 for a new pack
    Collect("gold1", {0});
    EXPECT_EQ(DrawShares(2000).count("new"), 0u);
}

TEST_F(PackPickersTest, WithNothingCollectedTheBagOffersAChoiceWhileAPackIsLeft) {
    auto gift = Record().GetNextAvailableGiftShardBasedOnCollectingOdds();
    ASSERT_TRUE(gift);
    EXPECT_TRUE(dynamic_cast<const PatternPackShardGiftPart*>(gift->GiftParts()[0].get())->ChosenByPlayer());
    // Every pack that shards can bring is owned: nothing to offer.
    for (const char* id : {"wood1", "mixed1", "gold1", "special1"}) Record().AddNewOwnedPack(id);
    EXPECT_EQ(Record().MysteriousPackCounter(), 0);
    EXPECT_EQ(Record().GetNextAvailableGiftShardBasedOnCollectingOdds(), nullptr);
}

TEST_F(PackPickersTest, PacksToDiscoverFollowTheirFilter) {
    using K = PackTypeEnum;
    // One of each, with two or more of every kind: a random front, then gold,
    // wood-and-gold and wood.
    UseCatalogue(3, 3, 3);
    std::vector<K> oneOfEach = OfferedKinds(4, PackToDiscoverFilterEnum::OneOfEach);
    ASSERT_EQ(oneOfEach.size(), 4u);
    EXPECT_EQ((std::vector<K>(oneOfEach.begin() + 1, oneOfEach.end())),
              (std::vector<K>{K::Gold, K::WoodAndGold, K::Wood}));

    struct Case {
        int wood, woodAndGold, gold;
        PackToDiscoverFilterEnum filter;
        size_t size;
        int nbGold;     // gold packs in the result, -1 where it does not matter
        bool goldFront; // the first pack is gold
    } cases[] = {
        {5, 0, 0, PackToDiscoverFilterEnum::OneOfEach, 4, 0, false}, // one kind only: four wood packs
        {0, 0, 6, PackToDiscoverFilterEnum::Gold_Only, 4, 4, true},
        {5, 5, 1, PackToDiscoverFilterEnum::Gold_Only, 3, 1, true}, // the gold one and two others
        {2, 2, 2, PackToDiscoverFilterEnum::Random, 4, -1, false},
    };
    for (const Case& c : cases) {
        UseCatalogue(c.wood, c.woodAndGold, c.gold);
        std::vector<K> kinds = OfferedKinds(4, c.filter);
        ASSERT_EQ(kinds.size(), c.size) << int(c.filter);
        if (c.nbGold >= 0) {
            EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::Gold), c.nbGold) << int(c.filter);
        }
        if (c.goldFront) {
            EXPECT_EQ(kinds.front(), K::Gold) << int(c.filter);
        }
    }

    // Never a pack that is owned, collected, collecting or obsolete, and never twice the same.
    UseCatalogue(2, 2, 2);
    _packs.Add(PatternPackLibrarySO::MakePack("old", PackTypeEnum::Gold, 5, false, true, true));
    Record().AddNewOwnedPack("gold0");
    Shards().UnlockedPatternPackIDs.push_back("mixed0");
    Collect("wood0", {1});
    auto offered = Record().GetXRandomPackToDiscover(10, PackToDiscoverFilterEnum::Random);
    std::set<std::string> ids;
    for (const PatternPackSO* pack : offered) ids.insert(pack->ID());
    EXPECT_EQ(ids, (std::set<std::string>{"wood1", "mixed1", "gold1"}));
    EXPECT_EQ(offered.size(), 3u);
}

TEST_F(PackPickersTest, TheStarterPickTakesOnlyMysteriousStarters) {
    std::set<std::string> picked;
    for (int i = 0; i < 40; ++i) picked.insert(Record().GetRandomMysteriousStarterPack());
    EXPECT_EQ(picked, (std::set<std::string>{"starterA", "starterB"}));
    Record().AddNewOwnedPack("starterA");
    EXPECT_EQ(Record().GetRandomMysteriousStarterPack(), "starterB");
    Record().AddNewOwnedPack("starterB");
    EXPECT_EQ(Record().GetRandomMysteriousStarterPack(), "");
}

TEST_F(PackPickersTest, AnUnknownPackIsLoggedAndHasNoPatterns) {
    engine::LogCapture log;
    EXPECT_EQ(_packs.Get("nope"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "PatternPack nope does not exist"));
    EXPECT_EQ(_packs.NbPatterns("nope"), 0);
    ASSERT_TRUE(_packs.Get("gold1"));
    EXPECT_EQ(_packs.Get("gold1")->PackType(), PackTypeEnum::Gold);
}

} // namespace
} // namespace odlet
