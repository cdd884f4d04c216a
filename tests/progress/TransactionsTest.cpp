// The progress record's transactions: their refusals, their side effects and
// their saves.
#include "progress/VirtualMoneyPurchaseSO.h"
#include "tests/progress/ProgressFixture.h"

namespace odlet {
namespace {

// Every test starts from a record to which stocks are added through offsets. Give adds nothing to
// Saves(), so the counts checked below belong to the transactions under test.
class TransactionsTest : public ProgressTest {
protected:
    // The lookup result is dereferenced unchecked, so the id must be one the pack list knows.
    const PatternPackSO& Pack(const std::string& id) { return *_packs.Get(id); }
    ShardCollection& Shards() { return GameCompletionTestAccess::Shards(Record()); }
    // Feeds one shard through the same offset path as money and boosters, so the duplicate and
    // range checks met there apply to it too.
    void GiveShard(const std::string& pack, int index) {
        Give(With([&](CompletionOffset& o) { o.PatternPackShard = CollectedShard{pack, index}; }));
    }
};

// The first attempt runs on an empty stock and has to leave no trace: no save and no analytics
// event. With one hint given, the same call succeeds, takes the stock from 1 to 0 and saves once.
TEST_F(TransactionsTest, BoostersAreSpentOnlyFromStock) {
    EXPECT_FALSE(Record().AttemptTransacConsumeHintBoost());
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogComparableEvent", "booster_used"), 0);
    Give(With([](CompletionOffset& o) { o.HintBoostOffset = 1; }));
    EXPECT_TRUE(Record().AttemptTransacConsumeHintBoost());
    EXPECT_EQ(Record().HintBoostStock(), 0);
    EXPECT_EQ(Saves(), 1);
    // Reading the back of the list also requires that nothing is recorded after the booster event.
    EXPECT_EQ(AnalyticsManager::RecordedCalls().back(),
              (AnalyticsCall{"LogComparableEvent", "booster_used", "hint", ""}));
}

TEST_F(TransactionsTest, OnlyTimeFreezeAndHintHaveAnAutomaticMode) {
    // The capture has to exist before the toggles, or the refusal message would go by unheard.
    engine::LogCapture log;
    Record().ToggleAutoBooster(BoosterTypeEnum::FlipBunch);
    Record().ToggleAutoBooster(BoosterTypeEnum::Hint);
    EXPECT_TRUE(log.Contains("Flip Bunch"));
    // One toggle leaves the hint's mode off, so it was on to begin with; time freeze is not
    // toggled and is still on.
    EXPECT_FALSE(Record().AutoBoostHint());
    EXPECT_TRUE(Record().AutoBoostTimeFreeze());
    EXPECT_EQ(Saves(), 0);
}

// Three calls add up to a single save, so neither repeating the flip game nor playing the time
// game may save again once the card is learned.
TEST_F(TransactionsTest, TheFirstUnlimitedFlipGameEndsItsTutorialCard) {
    Record().TransacConsumeGameModeToken(GameModeEnum::UnlimitedFlip);
    Record().TransacConsumeGameModeToken(GameModeEnum::UnlimitedFlip);
    Record().TransacConsumeGameModeToken(GameModeEnum::UnlimitedTime);
    EXPECT_TRUE(Record().Tuto().HasLearnedAboutCrazyFlip);
    EXPECT_EQ(Saves(), 1);
}

// Wood and gold must both be covered in full; a token then stands in for the coin price and goes
// before coins do. A refusal leaves all four stocks as they were.
TEST_F(TransactionsTest, BuyingAPattern_Pack) {
    struct Case {
        const char* pack;
        int wood, gold, coins, tokens;
        // Prices handed to the call, which do not all apply: gold1 keeps its 7 wood despite a wood
        // price of 10, and special1 takes 300 coins whatever is passed, so 299 coins are refused
        // even at prices of zero.
        int priceWood, priceGold, priceCoin;
        AttemptTransacResultEnum result;
        // Stocks expected afterwards. For the second row, 10 wood, 5 coins and 1 token become 0
        // wood, 5 coins and 0 tokens, and the purchase does not count as one made with coins.
        int woodLeft, goldLeft, coinsLeft, tokensLeft, boughtWithCoin;
    } cases[] = {
        {"wood1", 10, 0, 5, 0, 10, 0, 5, AttemptTransacResultEnum::Success, 0, 0, 0, 0, 1},
        {"wood1", 10, 0, 5, 1, 10, 0, 5, AttemptTransacResultEnum::Success, 0, 0, 5, 0, 0},
        {"wood1", 9, 0, 50, 1, 10, 0, 5, AttemptTransacResultEnum::NotEnoughVirtualMoney, 9, 0, 50, 1, 0},
        {"wood1", 10, 0, 4, 0, 10, 0, 5, AttemptTransacResultEnum::NotEnoughVirtualMoney, 10, 0, 4, 0, 0},
        // Enough wood but not gold: refused before the token is looked at.
        {"mixed1", 30, 5, 0, 1, 20, 10, 5, AttemptTransacResultEnum::NotEnoughVirtualMoney, 30, 5, 0, 1, 0},
        {"mixed1", 30, 15, 0, 1, 20, 10, 5, AttemptTransacResultEnum::Success, 10, 5, 0, 0, 0},
        {"gold1", 7, 10, 0, 1, 10, 10, 5, AttemptTransacResultEnum::Success, 7, 0, 0, 0, 0},
        {"special1", 100, 100, 300, 1, 10, 10, 5, AttemptTransacResultEnum::Success, 100, 100, 0, 1, 0},
        {"special1", 0, 0, 299, 0, 0, 0, 0, AttemptTransacResultEnum::NotEnoughVirtualMoney, 0, 0, 299, 0, 0},
        // A negative price would pay the player.
        {"wood1", 0, 0, 0, 1, -50, 0, 0, AttemptTransacResultEnum::NotEnoughVirtualMoney, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The reset also brings Saves() back to zero; without it the second successful row would
        // see two saves instead of one.
        ResetRecord();
        Give(With([&](CompletionOffset& o) {
            o.WoodOffset = c.wood;
            o.GoldOffset = c.gold;
            o.CoinOffset = c.coins;
            o.PatternPackTokenOffset = c.tokens;
        }));
        AttemptTransacResultEnum result =
            Record().AttemptTransacBuyPatternPack(Pack(c.pack), c.priceWood, c.priceGold, c.priceCoin);
        bool success = c.result == AttemptTransacResultEnum::Success;
        // The trace names the row in each failure message below, which a loop over a table would
        // otherwise hide.
        SCOPED_TRACE(std::string(c.pack) + " wood " + std::to_string(c.wood) + " coins " + std::to_string(c.coins));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Record().WoodStock(), c.woodLeft);
        EXPECT_EQ(Record().GoldStock(), c.goldLeft);
        EXPECT_EQ(Record().CoinStock(), c.coinsLeft);
        EXPECT_EQ(Record().PatternPackTokenStock(), c.tokensLeft);
        EXPECT_EQ(Record().NbNormalPatternPackBoughtWithCoin(), c.boughtWithCoin);
        EXPECT_EQ(Record().OwnsPack(c.pack), success);
        // special1 becomes owned like the others but stays out of the count of normal packs.
        EXPECT_EQ(Record().NbNormalPatternPackBought(), success && std::string(c.pack) != "special1" ? 1 : 0);
        EXPECT_EQ(Saves(), success ? 1 : 0);
    }
}

TEST_F(TransactionsTest, BuyingAPackTakesItOffTheShardListsAndCountsTowardTheObjective) {
    // Puts wood1 among the packs being collected, so that the purchase has an entry to remove.
    GiveShard("wood1", 2);
    // Added before the purchase, because it is the purchase that has to complete it.
    Record().ObjectiveCollection().AddObjective(IObjective::FromConfig(_objectives.Objectives()[2], true, 0));
    Give(Money(10, 0, 5));
    // An assertion rather than an expectation: after a refused purchase the checks below would say
    // nothing.
    ASSERT_EQ(Record().AttemptTransacBuyPatternPack(Pack("wood1"), 10, 0, 5), AttemptTransacResultEnum::Success);
    EXPECT_EQ(Record().CollectingPackCounter(), 0);
    EXPECT_TRUE(Record().ObjectiveCollection().CompletedObjective());
    EXPECT_EQ(AchievementsManager::RecordedCalls().back(), "OwnPatternPacks 1");
}

// Each row starts with 50 gold. The price must be covered and the payout must fit under the cap,
// and a refusal for either reason takes no gold and gives no hints.
TEST_F(TransactionsTest, VirtualMoneyPurchases) {
    using P = VirtualMoneyPayoutType;
    struct Case {
        VirtualMoneyPurchaseSO item;
        // Stock before the purchase. With 96 hints a payout of 3 lands on the cap of 99 and
        // passes, while a payout of 4 would make 100 and is refused.
        int hintsBefore;
        AttemptTransacResultEnum result;
        int hintsAfter;
        // A price of 30 leaves 20 and a price of 10 leaves 40; the refused rows keep the full 50.
        int goldAfter;
    } cases[] = {
        {{"hint_pack", VirtualMoneyTypeEnum::Gold, 30, {{P::Booster_Hint, 3}}},
         0,
         AttemptTransacResultEnum::Success,
         3,
         20},
        {{"hint_pack", VirtualMoneyTypeEnum::Gold, 60, {{P::Booster_Hint, 3}}},
         0,
         AttemptTransacResultEnum::NotEnoughVirtualMoney,
         0,
         50},
        // Reaching the cap exactly is allowed; one past it is refused.
        {{"hint_pack", VirtualMoneyTypeEnum::Gold, 10, {{P::Booster_Hint, 3}}},
         96,
         AttemptTransacResultEnum::Success,
         99,
         40},
        {{"hint_pack", VirtualMoneyTypeEnum::Gold, 10, {{P::Booster_Hint, 4}}},
         96,
         AttemptTransacResultEnum::ExceedMaximum,
         96,
         50},
    };
    for (const Case& c : cases) {
        ResetRecord();
        Give(With([&](CompletionOffset& o) {
            o.GoldOffset = 50;
            o.HintBoostOffset = c.hintsBefore;
        }));
        EXPECT_EQ(Record().AttemptTransacPurchaseVirtualMoneyItem(c.item), c.result);
        EXPECT_EQ(Record().HintBoostStock(), c.hintsAfter);
        EXPECT_EQ(Record().GoldStock(), c.goldAfter);
    }
}

// The shard payout comes first in the list on purpose for the check: it is logged as an error, yet
// the purchase still succeeds and the payout after it is granted.
TEST_F(TransactionsTest, APurchasePayoutThatCannotBeGrantedIsLogged) {
    engine::LogCapture log;
    Give(Money(0, 0, 100));
    VirtualMoneyPurchaseSO item(
        "odd", VirtualMoneyTypeEnum::Coin, 10,
        {{VirtualMoneyPayoutType::Shard, 1}, {VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip, 2}});
    EXPECT_EQ(Record().AttemptTransacPurchaseVirtualMoneyItem(item), AttemptTransacResultEnum::Success);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Purchase odd"));
    EXPECT_EQ(Record().GameModeTokenCollection().TokenStock(GameModeTokenEnum::UnlimitedFlip), 2);
    // The spend event carries the item's id, its price as text and the currency's name, and it is
    // the last call recorded.
    EXPECT_EQ(AnalyticsManager::RecordedCalls().back(),
              (AnalyticsCall{"LogVirtualCurrencySpendEvent", "odd", "10", "Coin"}));
}

TEST_F(TransactionsTest, ShardsCollectUntilThePackIsComplete) {
    engine::LogCapture log;
    GiveShard("wood1", 0);
    // A duplicate is logged and not stored a second time, as the list checked further down shows.
    GiveShard("wood1", 0);
    EXPECT_TRUE(log.Contains("already in COLLECTING"));
    // The valid indexes of wood1 run from 0 to 4, so 7 is refused with an error.
    GiveShard("wood1", 7);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "does not exist in pack wood1"));
    for (int index : {3, 1, 4}) GiveShard("wood1", index);
    // Shards keep the order in which they arrived, unsorted. This has to be read before the last
    // shard comes in, since completing the pack ends its collecting entry.
    EXPECT_EQ(Shards().FindCollecting("wood1")->CollectedShardIndexes, (std::vector<int>{0, 3, 1, 4}));

    Record().ObjectiveCollection().AddObjective(
        IObjective::FromConfig(_objectives.Objectives()[0], true, 0)); // an unrelated objective
    GiveShard("wood1", 2);                                             // the last one
    // The fifth distinct shard moves the pack from the collecting list to the unlocked one; a
    // further shard for it is then logged instead of opening a new entry.
    EXPECT_EQ(Record().CollectingPackCounter(), 0);
    EXPECT_EQ(Record().ShardCollection().UnlockedPatternPackIDs, (std::vector<std::string>{"wood1"}));
    GiveShard("wood1", 2);
    EXPECT_TRUE(log.Contains("already OWNED or UNLOCKED"));
}

TEST_F(TransactionsTest, TheShardThatCompletesTheFollowedPackCountsTowardTheMissingShards) {
    // Three shards come first because the objective below is given the address of the id inside
    // the collecting entry, which has to exist by then. The 3 passed with it matches the shards
    // already held.
    for (int index : {0, 1, 2}) GiveShard("gold1", index);
    Record().ObjectiveCollection().AddObjective(std::make_unique<CollectMissingShardsObjective>(
        _objectives.Tuto_CollectMissingShardsObjective(), &Shards().FindCollecting("gold1")->PatternPackID, 3, 0));
    GiveShard("gold1", 3);
    EXPECT_EQ(Record().ObjectiveCollection().ActiveObjective()->CurrentCounter(), 4);
    // This shard both completes the pack, which takes its entry off the collecting list, and must
    // still be matched to the objective that follows that entry. The counter goes from 3 to 4 and
    // then 5.
    GiveShard("gold1", 4);
    ASSERT_TRUE(Record().ObjectiveCollection().CompletedObjective());
    EXPECT_EQ(Record().ObjectiveCollection().CompletedObjective()->CurrentCounter(), 5);
    EXPECT_EQ(Store().NbCompletedObjectives, 1);
}

TEST_F(TransactionsTest, OpeningBothChestsCountsOnceTowardAnOpenChestObjective) {
    Give(With([](CompletionOffset& o) {
        o.WoodInChestOffset = 12;
        o.GoldInChestOffset = 7;
    }));
    // A copy, so raising the count does not alter the shared list of objectives.
    ObjectiveBaseSO config = _objectives.Objectives()[1];
    // With a target of 2, counting each chest separately would complete the objective; one count
    // leaves it active at 1.
    config.Count = 2;
    Record().ObjectiveCollection().AddObjective(IObjective::FromConfig(config, true, 0));
    Record().TransacOpenChests(true, true);
    EXPECT_EQ(Record().WoodStock(), 12);
    EXPECT_EQ(Record().GoldStock(), 7);
    EXPECT_TRUE(Record().ChestCollection().IsChestEmpty(VirtualMoneyTypeEnum::Wood));
    EXPECT_EQ(Record().ObjectiveCollection().ActiveObjective()->CurrentCounter(), 1);
    EXPECT_EQ(Saves(), 1);
}

// The second call must add nothing and save nothing. The configured gift also holds something
// other than a booster, which is logged and skipped, so the coins stay at 0.
TEST_F(TransactionsTest, TheTutorialBoostersAreGivenOnceAndOnlyBoosters) {
    engine::LogCapture log;
    Record().TansacGiveTutoBoosters();
    Record().TansacGiveTutoBoosters();
    EXPECT_EQ(Record().TimeFreezeBoostStock(), 1);
    EXPECT_EQ(Record().HintBoostStock(), 2);
    EXPECT_EQ(Record().FlipBunchBoostStock(), 1);
    EXPECT_EQ(Record().CoinStock(), 0);
    EXPECT_TRUE(log.Contains("NOT a booster"));
    EXPECT_EQ(Saves(), 1);
}

TEST_F(TransactionsTest, TheLastSlotCannotBeUnlocked) {
    engine::LogCapture log;
    // Eleven unlocks bring the index to 11, the last slot, and each one also counts as a daily
    // reset in the store.
    for (int i = 0; i < 11; ++i) Record().UnlockNextSlot(false);
    ASSERT_EQ(Record().UnlockedDeckSlotIndex(), 11);
    EXPECT_EQ(Store().NbDailyResets, 11);
    // The refused unlock leaves the index at 11 and gives no pattern pack token, even with true
    // passed.
    Record().UnlockNextSlot(true);
    EXPECT_EQ(Record().UnlockedDeckSlotIndex(), 11);
    EXPECT_EQ(Record().PatternPackTokenStock(), 0);
    EXPECT_TRUE(log.Contains("no more Deck slot"));
}

// The end of the game pays the coins at once but only queues the gifts; each takes effect when it
// is popped. The 12.5 passed in is credited as 12 whole coins.
TEST_F(TransactionsTest, EndOfGameCreditsAndQueuesGiftsInOrder) {
    SetFilledDeckItems(1);
    std::vector<std::shared_ptr<IGift>> gifts = {
        std::make_shared<LevelCompletedGift>(0, true, GiftPartList{}),
        std::make_shared<DefaultGift>(
            GiftPartList{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, 8, false)}),
        std::make_shared<PatternPackShardGift>(CollectedShard{"wood1", 1})};
    int coins = Record().TransacEndOfNormalGame(500, 12.5f, &gifts, false, 0);
    EXPECT_EQ(coins, 12);
    EXPECT_EQ(Record().CoinStock(), 12);
    EXPECT_EQ(Record().Tuto().Step(), 1);
    // Shared pointers compare by address, so this asks for the very same gift objects in the same
    // order, not for equal copies.
    EXPECT_EQ(Record().GiftCollection().Gifts(), gifts);

    // Opening them one by one, head first.
    Record().TransacPopGift();
    EXPECT_EQ(Record().UnlockedDeckSlotIndex(), 1);
    Record().TransacPopGift();
    // The wood goes into the chest, not straight into the stock.
    EXPECT_EQ(Record().ChestCollection().NbWoodInChest(), 8);
    Record().TransacPopGift();
    EXPECT_TRUE(Shards().FindCollecting("wood1"));
    EXPECT_FALSE(Record().GiftCollection().GetAwaitingGift());
    // One save for the end of the game and one for each of the three pops.
    EXPECT_EQ(Saves(), 4);

    // From tutorial step 4 on, a game no longer advances the tutorial.
    GameCompletionTestAccess::SetTutorialStep(Record(), 4);
    // A null gift list is accepted and means there is nothing to queue.
    Record().TransacEndOfNormalGame(0, 0, nullptr, false, 0);
    EXPECT_EQ(Record().Tuto().Step(), 4);
}

} // namespace
} // namespace odlet
