// The gift reveal's rules: the panel of each gift type, which gifts can be
// shown at all, parts past the end, the packs a choose-a-pack shard offers,
// and how a shard counts into its pack.
#include "menu/GiftQueueRules.h"

#include "board/SpriteLibrarySO.h"
#include "progress/PatternPackSO.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {
namespace {

using gift_rules::RevealEnum;

TEST(GiftQueueRulesTest, EachGiftTypeHasItsTemplate) {
    EXPECT_EQ(gift_rules::TemplateName(GiftTypeEnum::Default), "GiftDefaultTemplate");
    EXPECT_EQ(gift_rules::TemplateName(GiftTypeEnum::LevelCompleted), "GiftLevelCompletedTemplate");
    EXPECT_EQ(gift_rules::TemplateName(GiftTypeEnum::PatternPackShard), "GiftShardTemplate");
    EXPECT_EQ(gift_rules::TemplateName(GiftTypeEnum::PatternPack), "GiftPackTemplate");
    // A value outside the enumeration gives an empty name instead of falling back on the default
    // template.
    EXPECT_EQ(gift_rules::TemplateName(static_cast<GiftTypeEnum>(9)), "");
}

class GiftRevealTest : public ::testing::Test {
protected:
    // These two are the whole catalogue, so gone_pack in the tests below is an id that no lookup
    // can find.
    void SetUp() override {
        _library.Add(PatternPackLibrarySO::MakePack("wood_a", PackTypeEnum::Wood, 4));
        _library.Add(PatternPackLibrarySO::MakePack("gold_b", PackTypeEnum::Gold, 6));
    }

    static std::shared_ptr<IGift> ChooseAPackGift() {
        auto gift = PatternPackShardGift::MakeEmpty();
        // The part is made from a filter and not from a collected shard, so it names no pack. It
        // can be shown without a catalogue lookup because the player has yet to choose.
        gift->MutableGiftParts().push_back(
            std::make_shared<PatternPackShardGiftPart>(PackToDiscoverFilterEnum::Random));
        return gift;
    }

    PatternPackLibrarySO _library;
};

TEST_F(GiftRevealTest, WhatTheQueueDoesWithEachGift) {
    struct Case {
        const char* Name;
        std::shared_ptr<IGift> Gift;
        RevealEnum Expected;
    };
    // One part is enough to make a default gift worth showing.
    GiftPartList coins{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Coin, 10, true)};
    // Having no parts does not settle it alone: the level gift has none, yet it is shown because
    // it opens a slot. The two kinds of missing pack also differ, since a whole pack that is
    // unknown is discarded, while a shard of one is committed without being shown.
    const Case cases[] = {
        {"a default gift", std::make_shared<DefaultGift>(coins), RevealEnum::Show},
        {"a gift with no parts", std::make_shared<DefaultGift>(), RevealEnum::CommitUnshown},
        {"a level gift opening a slot", std::make_shared<LevelCompletedGift>(1, true, GiftPartList{}),
         RevealEnum::Show},
        {"a known pack", std::make_shared<PatternPackGift>("gold_b"), RevealEnum::Show},
        {"an unknown pack", std::make_shared<PatternPackGift>("gone_pack"), RevealEnum::DiscardUnknownPack},
        {"a named shard", std::make_shared<PatternPackShardGift>(CollectedShard{"wood_a", 2}), RevealEnum::Show},
        {"a named shard of a pack gone from the catalogue",
         std::make_shared<PatternPackShardGift>(CollectedShard{"gone_pack", 0}), RevealEnum::CommitUnshown},
        {"a shard to choose", ChooseAPackGift(), RevealEnum::Show},
        {"an empty shard gift", PatternPackShardGift::MakeEmpty(), RevealEnum::CommitUnshown},
    };
    for (const Case& c : cases) {
        gift_rules::RevealDecision decision = gift_rules::DecideReveal(*c.Gift, &_library);
        EXPECT_EQ(decision.Reveal, c.Expected) << c.Name;
        // A reason is given exactly when the gift is not shown, so an empty reason on a skipped
        // gift fails here.
        EXPECT_EQ(decision.Reason.empty(), c.Expected == RevealEnum::Show) << c.Name;
    }
}

TEST_F(GiftRevealTest, TheSkipLineNamesTheUnknownPack) {
    PatternPackGift gift("gone_pack");
    // The id has to appear in the reason, so that the line tells which pack was missing.
    EXPECT_NE(gift_rules::DecideReveal(gift, &_library).Reason.find("gone_pack"), std::string::npos);
    // Without a catalogue no pack is known.
    EXPECT_EQ(gift_rules::DecideReveal(PatternPackGift("wood_a"), nullptr).Reveal, RevealEnum::DiscardUnknownPack);
}

// With two parts the valid indexes are 0 and 1. Index 2, a negative index and index 0 of a gift
// without parts all give null, so a caller can step forward until it gets null.
TEST(GiftQueueRulesTest, NoPartIsReadPastTheGiftsParts) {
    DefaultGift gift(GiftPartList{std::make_shared<BoosterGiftPart>(BoosterTypeEnum::Hint, 2),
                                  std::make_shared<BoosterGiftPart>(BoosterTypeEnum::OdletBomb, 1)});
    EXPECT_NE(gift_rules::PartAt(gift, 0), nullptr);
    EXPECT_NE(gift_rules::PartAt(gift, 1), nullptr);
    EXPECT_EQ(gift_rules::PartAt(gift, 2), nullptr);
    EXPECT_EQ(gift_rules::PartAt(gift, -1), nullptr);
    EXPECT_EQ(gift_rules::PartAt(DefaultGift(), 0), nullptr);
}

TEST(GiftQueueRulesTest, CountAndCounterTexts) {
    EXPECT_EQ(gift_rules::CountText(25), "+ 25");
    // A count of zero keeps the plus sign and is not turned into an empty text.
    EXPECT_EQ(gift_rules::CountText(0), "+ 0");
    EXPECT_EQ(gift_rules::CounterText(3, 8), "3/8");
}

TEST(GiftQueueRulesTest, PicturesResolveThroughTheSpriteLibrary) {
    SpriteLibrarySO sprites;
    sprites.NewShard = "shard_sprite";
    sprites.VirtualMoney_Coin_Light = "coin_light";
    sprites.Objective_Buy_PatternPack = "buy_pack_sprite";
    sprites.Booster_Hint = "hint_sprite";
    // Preview is a key that is looked up in the library. A key it does not know comes back
    // unchanged, and that is how a pack's own sprite name passes through.
    struct Case {
        std::string Preview;
        std::string Expected;
    };
    const Case cases[] = {
        {"NewShard", "shard_sprite"},
        {"VirtualMoney_Coin_Light", "coin_light"},
        // Objective pictures by their enumeration names.
        {"Objective_BuyAPack", "buy_pack_sprite"},
        {"Objective_ConsumeBooster_Hint", "hint_sprite"},
        // A pack's preview is already a sprite name.
        {"wood_forest_preview", "wood_forest_preview"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(gift_rules::ResolveSprite(&sprites, c.Preview), c.Expected) << c.Preview;
    // Without a library the key itself is returned, so the call needs no null check before it.
    EXPECT_EQ(gift_rules::ResolveSprite(nullptr, "NewShard"), "NewShard");
}

class ShardChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"p1", "p2", "p3", "p4"})
            _library.Add(PatternPackLibrarySO::MakePack(id, PackTypeEnum::Wood, 5));
    }
    // The pointers lead into the library's own list, so the packs are all added in SetUp before
    // any pointer is taken. The list holds four packs, so n must not be above 4.
    std::vector<const PatternPackSO*> First(int n) const {
        std::vector<const PatternPackSO*> packs;
        for (int i = 0; i < n; ++i) packs.push_back(&_library.Packs()[i]);
        return packs;
    }
    PatternPackLibrarySO _library;
};

TEST_F(ShardChoiceTest, WithFourPacksTheRandomPickStaysHidden) {
    // The split draws nothing at random itself: it takes the first pack of the list as the pick,
    // so any shuffling has to be done by the caller. Of p1 to p4, p1 is held back and the other
    // three are shown.
    gift_rules::ShardChoice choice = gift_rules::SplitPacksToDiscover(First(4));
    ASSERT_EQ(choice.Shown.size(), 3u);
    EXPECT_EQ(choice.RandomPick->ID(), "p1");
    for (const PatternPackSO* shown : choice.Shown) EXPECT_NE(shown->ID(), "p1");
}

TEST_F(ShardChoiceTest, WithThreeOrFewerTheRandomPickIsAlsoShown) {
    for (int n : {1, 2, 3}) {
        gift_rules::ShardChoice choice = gift_rules::SplitPacksToDiscover(First(n));
        EXPECT_EQ(static_cast<int>(choice.Shown.size()), n);
        // With at most three packs there is none to spare, so the pick is the first of the shown
        // ones, the very same object.
        EXPECT_EQ(choice.RandomPick, choice.Shown.front()) << n;
    }
    gift_rules::ShardChoice none = gift_rules::SplitPacksToDiscover({});
    // An empty list gives a null pick, which must be checked before its id is read.
    EXPECT_EQ(none.RandomPick, nullptr);
    EXPECT_TRUE(none.Shown.empty());
}

TEST_F(ShardChoiceTest, ANamedShardsPackShowsItsState) {
    ShardCollection shards;
    // p1 is unlocked, p2 has the shard with index 3, and p3 is in neither list, which is what
    // makes it Mysterious.
    shards.UnlockedPatternPackIDs = {"p1"};
    shards.CollectingPatternPacks.emplace_back("p2", 3);
    const PatternPackSO* p1 = &_library.Packs()[0];
    const PatternPackSO* p2 = &_library.Packs()[1];
    const PatternPackSO* p3 = &_library.Packs()[2];
    EXPECT_EQ(gift_rules::NamedShardItem(shards, p1).State, PatternPackCollectionItemState::Complete);
    PatternPackCollectionItem collecting = gift_rules::NamedShardItem(shards, p2);
    EXPECT_EQ(collecting.State, PatternPackCollectionItemState::Collecting);
    EXPECT_EQ(collecting.CollectingIndexes, std::vector<int>{3});
    EXPECT_EQ(gift_rules::NamedShardItem(shards, p3).State, PatternPackCollectionItemState::Mysterious);
}

// The belongs-to card's counter, shard after shard, until the pack completes.
TEST_F(ShardChoiceTest, AShardCounterReachesCompletion) {
    const PatternPackSO* pack = &_library.Packs()[0];
    const int total = 5;
    // Starts as not complete and with no shards, so the first count goes from 0 to 1.
    PatternPackCollectionItem item(pack, false);
    for (int shard = 0; shard < total; ++shard) {
        // The count tells what the next shard will do, so it is taken before AddShard. Taken
        // afterwards, it would be one too high.
        gift_rules::ShardCount count = gift_rules::CountShard(item, total);
        EXPECT_EQ(count.Before, shard);
        EXPECT_EQ(count.After, shard + 1);
        EXPECT_EQ(count.IsComplete, shard + 1 == total) << shard;
        // The updated item is the return value and has to be assigned back, or the next round
        // would count from the same place again. The fifth shard, index 4, turns the state to
        // Complete.
        item = gift_rules::AddShard(item, shard, total);
        EXPECT_EQ(item.State, shard + 1 == total ? PatternPackCollectionItemState::Complete
                                                 : PatternPackCollectionItemState::Collecting)
            << shard;
    }
    // Counting once more on the finished item stays at 5 of 5 and does not reach 6.
    EXPECT_EQ(gift_rules::CounterText(gift_rules::CountShard(item, total).After, total), "5/5");
}

TEST_F(ShardChoiceTest, AShardOfACompletePackKeepsItFullInsteadOfCountingFromZero) {
    // Built as complete without a list of shards, so the count has to follow the state: reading
    // the list would give 0.
    PatternPackCollectionItem complete(&_library.Packs()[0], true);
    gift_rules::ShardCount count = gift_rules::CountShard(complete, 5);
    EXPECT_EQ(count.Before, 5);
    EXPECT_EQ(count.After, 5);
    EXPECT_TRUE(count.IsComplete);
    EXPECT_EQ(gift_rules::AddShard(complete, 2, 5).State, PatternPackCollectionItemState::Complete);
}

TEST_F(ShardChoiceTest, ASecondCopyOfACollectedShardIsNotListedTwice) {
    PatternPackCollectionItem item(&_library.Packs()[0], std::vector<int>{1, 3});
    // Index 3 is already held, so the list stays at two entries. A repeated shard therefore cannot
    // bring the pack closer to its total of 5.
    EXPECT_EQ(gift_rules::AddShard(item, 3, 5).CollectingIndexes, (std::vector<int>{1, 3}));
    // A new index is added at the end and the list is not sorted, so 0 comes after 3.
    EXPECT_EQ(gift_rules::AddShard(item, 0, 5).CollectingIndexes, (std::vector<int>{1, 3, 0}));
}

} // namespace
} // namespace odlet
