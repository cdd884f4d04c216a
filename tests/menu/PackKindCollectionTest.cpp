// The not-owned packs of one kind by state, as the previews count them and
// the browser lists them: owned and obsolete packs and other kinds are left
// out; complete packs come first, then collecting ones by most shards (ties
// keep catalogue order), then mysterious ones.
#include "menu/PackKindCollection.h"

#include "progress/PatternPackSO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace odlet {
namespace {

using K = PackTypeEnum;
using St = PatternPackCollectionItemState;

// Builds a collection from a catalogue, an ownership test and a shard record, then checks how
// packs are split into complete, collecting and mysterious ones, ordered and removed. SetUp fills
// only the catalogue, so a test first sets owned and shards and then calls Build for one kind.
// Results are compared as lists of IDs, which makes the order part of each check.
class PackKindCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"w.a", "w.b", "w.c", "w.d", "w.e", "w.f"})
            library.Add(PatternPackLibrarySO::MakePack(id, K::Wood, 4));
        // The obsolete pack. It is of the Wood kind like the six above, so only its flags can keep
        // it out of the wood lists.
        library.Add(PatternPackLibrarySO::MakePack("w.old", K::Wood, 4, false, true, true));
        // The only gold pack, and no special one is added: Gold serves as the kind with just a
        // mysterious pack, Special as the empty kind.
        library.Add(PatternPackLibrarySO::MakePack("g.a", K::Gold, 4));
    }
    // Ownership is handed over as a predicate that looks into the owned set, so a test changes it
    // by assigning that set.
    PackKindCollection Build(K kind) {
        return PackKindCollection::Build(
            kind, library, [this](const std::string& id) { return owned.count(id) > 0; }, shards);
    }
    static std::vector<std::string> Ids(const std::vector<PatternPackCollectionItem>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item.PatternPack->ID());
        return ids;
    }

    PatternPackLibrarySO library;
    std::set<std::string> owned;
    ShardCollection shards;
};

TEST_F(PackKindCollectionTest, SortsTheNotOwnedPacksOfTheKindByState) {
    owned = {"w.a"};
    // w.old is unlocked as well, so it would count as complete if obsolete packs were not left
    // out. With w.a owned, w.e complete and w.c collecting, w.b, w.d and w.f remain as mysterious.
    shards.UnlockedPatternPackIDs = {"w.e", "w.old"};
    shards.CollectingPatternPacks.emplace_back("w.c", 1);
    PackKindCollection wood = Build(K::Wood);
    EXPECT_EQ(Ids(wood.CompletePacks()), (std::vector<std::string>{"w.e"})) << "the obsolete pack is left out";
    EXPECT_EQ(Ids(wood.CollectingPacks()), (std::vector<std::string>{"w.c"}));
    EXPECT_EQ(wood.CollectingPacks()[0].CollectingIndexes, (std::vector<int>{1}));
    EXPECT_EQ(Ids(wood.MysteriousPacks()), (std::vector<std::string>{"w.b", "w.d", "w.f"}));
    EXPECT_TRUE(wood.HasCompletePack());
    EXPECT_TRUE(wood.CanBrowse());
    EXPECT_EQ(Ids(Build(K::Gold).MysteriousPacks()), (std::vector<std::string>{"g.a"}));
    EXPECT_TRUE(Build(K::Special).CompletePacks().empty());
}

TEST_F(PackKindCollectionTest, CollectingPacksAreBrowsedMostShardsFirstTiesInCatalogueOrder) {
    auto collecting = [this](const char* id, std::vector<int> indexes) {
        CollectingPatternPack entry;
        entry.PatternPackID = id;
        entry.CollectedShardIndexes = std::move(indexes);
        shards.CollectingPatternPacks.push_back(entry);
    };
    // 5, 2 and 5 shards in catalogue order (b, c, d); collecting began in another order.
    library = {};
    // Packs are made with 6 here instead of 4, because the shard indexes below go up to 5.
    for (const char* id : {"w.a", "w.b", "w.c", "w.d"}) library.Add(PatternPackLibrarySO::MakePack(id, K::Wood, 6));
    // Recorded as d, c, b, the reverse of the catalogue. w.b and w.d tie at five shards, so w.b
    // comes first only if ties follow the catalogue and not this record.
    collecting("w.d", {0, 1, 2, 3, 4});
    collecting("w.c", {0, 1});
    collecting("w.b", {5, 4, 3, 2, 1});
    shards.UnlockedPatternPackIDs = {"w.a"};
    std::vector<PatternPackCollectionItem> ordered = Build(K::Wood).OrderedPackList();
    EXPECT_EQ(Ids(ordered), (std::vector<std::string>{"w.a", "w.b", "w.d", "w.c"}));
    EXPECT_EQ(ordered[0].State, St::Complete);
    EXPECT_EQ(ordered[3].State, St::Collecting);
}

TEST_F(PackKindCollectionTest, AKindWithOnlyMysteriousPacksCannotBeBrowsed) {
    // Nothing is unlocked or collecting. CanBrowse is false for both kinds, so HasMysteriousPack
    // is what tells "not found yet" from "no packs at all".
    PackKindCollection gold = Build(K::Gold);
    EXPECT_FALSE(gold.CanBrowse());
    EXPECT_TRUE(gold.HasMysteriousPack());
    PackKindCollection special = Build(K::Special);
    EXPECT_FALSE(special.CanBrowse());
    EXPECT_FALSE(special.HasMysteriousPack()) << "empty: the other toast";
}

TEST_F(PackKindCollectionTest, BuyingTheLastCompletePackStopsTheMark) {
    shards.UnlockedPatternPackIDs = {"w.b"};
    PackKindCollection wood = Build(K::Wood);
    // Without a complete pack to begin with, the checks after the removal would prove nothing.
    ASSERT_TRUE(wood.HasCompletePack());
    EXPECT_TRUE(wood.Remove("w.b"));
    EXPECT_FALSE(wood.HasCompletePack());
    EXPECT_FALSE(wood.Remove("w.b")) << "removed once";
    EXPECT_FALSE(wood.Remove("nope"));
    // Six wood packs less w.b; the obsolete one was never counted.
    EXPECT_EQ(wood.MysteriousPacks().size(), 5u) << "the others stay";
}

} // namespace
} // namespace odlet
