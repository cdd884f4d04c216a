// The tutorial record's steps and lessons, the objectives' counters, dates and
// descriptions, the objective chain's corners, and the purchase rules around
// the booster cap and the special purchases.
#include "core/config/ConfigReader.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"
#include "tests/progress/ProgressFixture.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace odlet {
namespace {

// Adds three helpers to ProgressTest: direct access to the record's objectives, a record whose
// tutorial objectives are behind it, and a clock set by local time of day. Tests mix direct calls
// on objectives with the record's Transac calls, and often count Saves() to tell which of those
// calls wrote the record.
class ObjectiveAndTutorialTest : public ProgressTest {
protected:
    // Returns a reference, so an objective added or advanced here is the same one that Record()'s
    // own check and redeem calls then work on.
    ObjectiveCollection& Holder() { return Record().ObjectiveCollection(); }
    // Every tutorial objective handed out and redeemed, as a migrated record has them.
    void MarkTutorialObjectivesDone() {
        Tutorial& tuto = Record().Tuto();
        tuto.HasGivenCollectGoldObjective = tuto.HasRedeemedCollectGoldObjective = true;
        tuto.HasGivenCollectMissingShardsObjective = tuto.HasRedeemedCollectMissingShardsObjective = true;
        // Only the given flag is set for the deck slot objective. The slots themselves stay
        // closed, so a test opens as many as it needs.
        tuto.HasGivenUnlockDeckSlotObjective = true;
    }
    // Today's local date at the given hour and minute.
    engine::SystemTime LocalTimeToday(int hour, int minute) {
        // The clock gives milliseconds and time_t counts seconds, so the division drops the
        // fraction.
        std::time_t now = static_cast<std::time_t>(engine::WallClock::ToUnixMillis(_wallTime) / 1000);
        std::tm local{};
        // The breakdown keeps today's year, month and day in the machine's time zone; only the
        // time of day is replaced below.
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = 0;
        // A negative value makes mktime work out whether daylight saving applies at the new time,
        // which may differ from what held at the current one. Keeping the old flag could shift the
        // result by an hour.
        local.tm_isdst = -1;
        // Widening to 64 bits before multiplying keeps the milliseconds from overflowing where
        // time_t is narrower.
        return engine::WallClock::FromUnixMillis(int64_t{std::mktime(&local)} * 1000);
    }
};

// --- tutorial record -------------------------------------------------------------

TEST_F(ObjectiveAndTutorialTest, TheMainStepRisesToTheEndAndReportsEachStep) {
    Tutorial tuto;
    // Five moves stop one short of the end: the flip reminder flag is still off and no completion
    // is reported. The sixth move changes both.
    for (int step = 0; step < 5; ++step) tuto.MoveToNextStep();
    EXPECT_FALSE(tuto.HasBeenRemindedOfFlip);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogTutorialCompleteEvent", "main"), 0);

    // Drops the reports of the first five moves, so the exact comparison below sees those of the
    // sixth alone.
    AnalyticsManager::ClearRecordedCalls();
    tuto.MoveToNextStep();
    EXPECT_EQ(tuto.Step(), 6);
    EXPECT_TRUE(tuto.HasBeenRemindedOfFlip);
    // Comparing whole vectors also fixes the order: the step report comes first, then the
    // completion report.
    EXPECT_EQ(AnalyticsManager::RecordedCalls(),
              (std::vector<AnalyticsCall>{{"LogTutorialStepCompleteEvent", "", "50", ""},
                                          {"LogTutorialCompleteEvent", "main", "", ""}}));

    // The end of the tutorial is final and reports nothing more.
    AnalyticsManager::ClearRecordedCalls();
    tuto.MoveToNextStep();
    EXPECT_EQ(tuto.Step(), 6);
    EXPECT_TRUE(AnalyticsManager::RecordedCalls().empty());
}

TEST_F(ObjectiveAndTutorialTest, ResettingAStepForgetsOnlyThatGamesLessons) {
    // Resetting step 0 forgets the five lessons of the first game, and resetting step 2 forgets
    // the flip lesson. Steps 1, 3 and 6 forget nothing.
    struct Case {
        int step;
        bool firstGameLessonsKept, flipLessonKept;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}, {3, true, true}, {6, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Each case starts from a new Tutorial with every lesson learned, so what one reset
        // forgets cannot leak into the next case.
        Tutorial tuto;
        tuto.HasLearnedTrueOdletSelection = tuto.HasLearnedNewOdletGeneration = true;
        tuto.HasLearnedTrueOdletDoubleTap = tuto.HasTrainedTrueOdletDoubleTap = true;
        tuto.HasLearnedToRepairMistake = tuto.HasLearnedFlip = true;
        tuto.HasLearnedAboutOdletRush = true; // a saved lesson, never forgotten
        tuto.ResetStep(c.step);
        for (bool kept :
             {tuto.HasLearnedTrueOdletSelection, tuto.HasLearnedNewOdletGeneration, tuto.HasLearnedTrueOdletDoubleTap,
              tuto.HasTrainedTrueOdletDoubleTap, tuto.HasLearnedToRepairMistake})
            EXPECT_EQ(kept, c.firstGameLessonsKept);
        EXPECT_EQ(tuto.HasLearnedFlip, c.flipLessonKept);
        EXPECT_TRUE(tuto.HasLearnedAboutOdletRush);
    }
}

// --- objectives --------------------------------------------------------------------

TEST_F(ObjectiveAndTutorialTest, ACounterStaysBetweenNothingAndTheTarget) {
    // Works on a copy, so the new targets do not alter the shared objective library that the
    // fixture hands out.
    ObjectiveBaseSO config = _objectives.Objectives()[0];
    // One target per rank, all 5, so the rank passed to FromConfig has no influence on this test.
    config.CountPerRank.assign(12, 5);
    auto objective = IObjective::FromConfig(config, true, 0);
    objective->OffsetCounter(4);
    // 4 + 3 would make 7; the counter stops at the target of 5 and the objective completes here.
    objective->OffsetCounter(3);
    EXPECT_EQ(objective->CurrentCounter(), 5);
    EXPECT_EQ(objective->GetProgressText(), "5/5");
    // The objective is already complete, so this extra offset must neither count a second
    // completion nor send a second analytics event.
    objective->OffsetCounter(1);
    EXPECT_EQ(Store().NbCompletedObjectives, 1);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogEvent", "objective_complete"), 1);

    // A broken streak takes the counter back to nothing, never below.
    auto streak = IObjective::FromConfig(config, true, 0);
    streak->OffsetCounter(3);
    streak->OffsetCounter(-3);
    EXPECT_EQ(streak->CurrentCounter(), 0);
    streak->OffsetCounter(-2);
    EXPECT_EQ(streak->CurrentCounter(), 0);
    EXPECT_EQ(streak->GetProgressText(), "0/5");
    // The largest int is added to a counter of 0, so the sum still fits an int before it is cut
    // down to 5. The earlier broken streak does not prevent completion.
    streak->OffsetCounter(std::numeric_limits<int>::max());
    EXPECT_EQ(streak->CurrentCounter(), 5);
    EXPECT_TRUE(streak->IsComplete());
}

TEST_F(ObjectiveAndTutorialTest, AnObjectiveMadeJustBeforeMidnightIsOldEnoughAMinuteLater) {
    // The clock must be set before the objectives are made, since their age is judged from that
    // moment. The seconds are 0, so 60 seconds later it is exactly midnight: the change of local
    // date counts, not 24 elapsed hours.
    _wallTime = LocalTimeToday(23, 59);
    auto reloadable = IObjective::FromConfig(_objectives.Objectives()[1], true, 0);
    auto tutorial = IObjective::FromConfig(_objectives.Tuto_CollectGoldObjective(), false, 0);
    EXPECT_FALSE(reloadable->IsOldEnough());
    Advance(60);
    EXPECT_TRUE(reloadable->IsOldEnough());
    // Even ten more days do not make the tutorial objective old enough, so age alone never offers
    // it for replacement.
    Advance(10 * 24 * 3600);
    EXPECT_FALSE(tutorial->IsOldEnough());
}

TEST_F(ObjectiveAndTutorialTest, PerRankRewardsTakeTheRowOfTheRank) {
    ObjectiveBaseSO config = _objectives.Objectives()[0];
    config.RewardIsPerRank = true;
    // The rewards copied from the library must go first, or the rows added below would no longer
    // line up with the rank index.
    config.Rewards.clear();
    // Row r pays 10 + r wood, so the quantity alone tells which row was taken: rank 4 gives 14 and
    // rank 11 gives 21. A second reward must not exist, as the list is read as rows here.
    for (int row = 0; row < 12; ++row) config.Rewards.push_back({VirtualMoneyPayoutType::VirtualMoney_Wood, 10 + row});
    for (int row : {0, 4, 11}) {
        auto objective = IObjective::FromConfig(config, true, row);
        ASSERT_TRUE(objective->GetReward(0));
        EXPECT_EQ(objective->GetReward(0)->Quantity(), 10 + row);
        EXPECT_FALSE(objective->GetReward(1));
    }
    // Without per-rank rewards, both rewards are kept in order.
    auto buy = IObjective::FromConfig(_objectives.Objectives()[2], true, 11);
    ASSERT_TRUE(buy->GetReward(1));
    EXPECT_EQ(buy->GetReward(1)->PayoutType(), VirtualMoneyPayoutType::VirtualMoney_Coin);
    EXPECT_FALSE(buy->GetReward(2));
}

TEST_F(ObjectiveAndTutorialTest, DescriptionsNameTheTargetAndTheModeOrBooster) {
    // Starts from a default config with a target of 4, set both as the plain count and for each
    // rank, and applies the tweak last so that it can override any of it. The auto parameter lets
    // each case pass its own lambda.
    auto config = [](ObjectiveTypeEnum type, auto tweak) {
        ObjectiveBaseSO c;
        c.ObjectiveType = type;
        c.Count = 4;
        c.CountPerRank.assign(12, 4);
        tweak(c);
        return c;
    };
    auto none = [](ObjectiveBaseSO&) {};
    const GiftText four{{}, "4"};
    struct Case {
        const char* name;
        ObjectiveBaseSO config;
        // The two pack objectives, complete and buy, have a target of 1 even though their config
        // says 4.
        int count;
        // Argument positions matter: a normal game still passes a second, blank argument where the
        // other modes pass their title. The rush objective names its target only when it must be
        // done in a row, so without InARow the list is empty although the count is 4.
        std::vector<GiftText> arguments;
    } cases[] = {
        {"collect", config(ObjectiveTypeEnum::CollectVirtualMoney, none), 4, {four}},
        {"normal games", config(ObjectiveTypeEnum::FinishAGame, none), 4, {four, {}}},
        {"flip games",
         config(ObjectiveTypeEnum::FinishAGame, [](auto& c) { c.GameMode = GameModeEnum::UnlimitedFlip; }),
         4,
         {four, GiftText::OfTerm("general/unlimited_flip_title")}},
        {"time games",
         config(ObjectiveTypeEnum::FinishAGame, [](auto& c) { c.GameMode = GameModeEnum::UnlimitedTime; }),
         4,
         {four, GiftText::OfTerm("general/unlimited_time_title")}},
        {"complete", config(ObjectiveTypeEnum::CompleteAPack, none), 1, {}},
        {"buy", config(ObjectiveTypeEnum::BuyAPack, none), 1, {}},
        {"bomb",
         config(ObjectiveTypeEnum::ConsumeBooster, [](auto& c) { c.BoosterType = BoosterTypeEnum::OdletBomb; }),
         4,
         {four, GiftText::OfTerm("general/booster_odletbomb")}},
        {"flips", config(ObjectiveTypeEnum::DoFlip, none), 4, {four}},
        {"chests", config(ObjectiveTypeEnum::OpenAChest, none), 4, {four}},
        {"rush", config(ObjectiveTypeEnum::FlawlessOdletRush, none), 4, {}},
        {"rush in a row", config(ObjectiveTypeEnum::FlawlessOdletRush, [](auto& c) { c.InARow = true; }), 4, {four}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto objective = IObjective::FromConfig(c.config, true, 0);
        // Stops the test on a null objective, which the lines below would dereference.
        ASSERT_TRUE(objective);
        EXPECT_EQ(objective->Count(), c.count);
        EXPECT_EQ(objective->GetDescriptionArguments(), c.arguments);
    }
    // The missing-shards objective tells how many shards are still missing.
    GameCompletionTestAccess::Shards(Record()).CollectingPatternPacks.emplace_back("gold1", 0);
    // The followed pack's id is passed by pointer. Declared before the objective, this string is
    // destroyed after it.
    std::string followed = "gold1";
    CollectMissingShardsObjective shards(_objectives.Tuto_CollectMissingShardsObjective(), &followed, 2, 0);
    EXPECT_EQ(shards.GetDescriptionArguments(), (std::vector<GiftText>{{{}, "3"}}));
    EXPECT_FALSE(shards.CanBeReloaded());
}

// --- the objective chain -------------------------------------------------------------

TEST_F(ObjectiveAndTutorialTest, AMigratedRecordStartsTheCycleAtItsFirstPositionOnceTwoSlotsAreOpen) {
    MarkTutorialObjectivesDone();
    Record().UnlockNextSlot(false);
    Record().TransacCheckForNewObjective();
    // With a single slot opened the check hands out nothing and saves nothing. It also shows that
    // UnlockNextSlot(false) does not save by itself.
    EXPECT_FALSE(Holder().HeldObjective());
    EXPECT_EQ(Saves(), 0);

    // The second slot starts the cycle at index 0. The one save counted below therefore comes from
    // the check that hands out the objective.
    Record().UnlockNextSlot(false);
    Record().TransacCheckForNewObjective();
    ASSERT_TRUE(Holder().ActiveObjective());
    EXPECT_EQ(Holder().ActiveObjective()->ObjectiveType(), _objectives.Objectives()[0].ObjectiveType);
    EXPECT_EQ(Record().CurrentObjectiveIndex(), 0);
    EXPECT_TRUE(Record().Tuto().HasUnlockedRegularObjectives);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(ObjectiveAndTutorialTest, WithNoPackToFollowTheMissingShardsObjectiveIsDoneAtOnceAndStillPaysItsToken) {
    Tutorial& tuto = Record().Tuto();
    tuto.HasGivenCollectGoldObjective = tuto.HasRedeemedCollectGoldObjective = true;
    // Puts the chain just past the gold objective without playing it: held, completed by an offset
    // far beyond its target, and marked as redeemed. The next check can then move on to the
    // missing shards objective.
    Holder().AddObjective(IObjective::FromConfig(_objectives.Tuto_CollectGoldObjective(), false, 0));
    Holder().HeldObjective()->OffsetCounter(1000);
    Holder().HeldObjective()->MarkAsRedeemed();

    engine::LogCapture log;
    Record().TransacCheckForNewObjective();
    EXPECT_TRUE(log.Contains("while there is no Collecting Pack"));
    IObjective* shards = Holder().CompletedObjective();
    ASSERT_TRUE(shards);
    EXPECT_EQ(shards->ObjectiveType(), ObjectiveTypeEnum::CollectMissingShards);
    // The objective arrives at 5 of 5 and already marked as redeemed, yet its reward has not been
    // paid. The redeem call below must still queue the gift in this state, and also sets the
    // tutorial flag.
    EXPECT_TRUE(shards->IsRedeemed());
    EXPECT_EQ(shards->CurrentCounter(), 5);

    // The menu's lesson redeems it right away: the pack token it promises is queued.
    Record().TransacRedeemObjectiveReward();
    EXPECT_TRUE(tuto.HasRedeemedCollectMissingShardsObjective);
    ASSERT_TRUE(Record().GiftCollection().GetAwaitingGift());
    // Redeeming only queues the gift; the token reaches the stock when the gift is popped.
    Record().TransacPopGift();
    EXPECT_EQ(Record().PatternPackTokenStock(), 1);
}

TEST_F(ObjectiveAndTutorialTest, RedeemingAnActiveObjectiveIsRefused) {
    Record().TransacCheckForNewObjective();
    // Taken after the check, so that a save made while handing out the objective is not blamed on
    // the refused redeem.
    int saves = Saves();
    engine::LogCapture log;
    Record().TransacRedeemObjectiveReward();
    EXPECT_TRUE(log.Contains("Ignored ERROR: Cannot Retrieve an Active Objective !"));
    EXPECT_FALSE(Record().GiftCollection().GetAwaitingGift());
    EXPECT_FALSE(Record().Tuto().HasRedeemedCollectGoldObjective);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(ObjectiveAndTutorialTest, TheRedeemedTutorialFlagsAreSetInTheirOrder) {
    // Each redeem sets the next flag still unset: gold, then shards, then neither. stepReports is
    // a running total, as the recorded calls are not cleared, and it stays at 1 because only the
    // gold flag reports a step.
    struct Step {
        bool gold, shards;
        int stepReports;
    } expected[] = {{true, false, 1}, {true, true, 1}, {true, true, 1}};
    for (const Step& step : expected) {
        // The same regular objective is used in all three rounds, which shows that the flags
        // follow the order of redeeming and not the type of the objective.
        Holder().AddObjective(IObjective::FromConfig(_objectives.Objectives()[1], true, 0));
        // An offset of 1 is enough to complete this objective. That has to come first, as
        // redeeming an active one is refused.
        Holder().OffsetActiveObjectiveCounter(1);
        Record().TransacRedeemObjectiveReward();
        EXPECT_EQ(Record().Tuto().HasRedeemedCollectGoldObjective, step.gold);
        EXPECT_EQ(Record().Tuto().HasRedeemedCollectMissingShardsObjective, step.shards);
        EXPECT_EQ(AnalyticsManager::CountCalls("LogTutorialStepCompleteEvent", ""), step.stepReports);
    }
    // No gift is popped in the loop, so the three rewards are still waiting.
    EXPECT_EQ(Record().GiftCollection().Gifts().size(), 3u);
}

TEST_F(ObjectiveAndTutorialTest, AGiftsMoneyAddsUpAndASpoiltShardLeavesTheOtherDeltas) {
    int chestSize = Record().ChestSize(VirtualMoneyTypeEnum::Wood);
    // The two parts add up to 5 more than the chest holds. The wood stops at the chest size, the
    // excess is lost, and the gift still leaves the queue.
    GiftPartList parts = {std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, chestSize - 5, false),
                          std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, 10, false)};
    Record().GiftCollection().AddGift(std::make_shared<DefaultGift>(parts));
    Record().TransacPopGift();
    EXPECT_EQ(Record().ChestCollection().NbWoodInChest(), chestSize);
    EXPECT_FALSE(Record().GiftCollection().GetAwaitingGift());

    // Owning the pack beforehand is what makes the shard below unacceptable.
    Record().AddNewOwnedPack("wood1");
    engine::LogCapture log;
    // One offset carries a refused shard and three valid changes. Only the shard is dropped: no
    // pack starts collecting, while the coins, the token and the deck slot still go through.
    Give(With([](CompletionOffset& o) {
        o.PatternPackShard = CollectedShard{"wood1", 0};
        o.CoinOffset = 7;
        o.PatternPackTokenOffset = 1;
        o.UnlockDeckSlot = true;
    }));
    EXPECT_TRUE(log.Contains("IGNORED ERROR: Pattern Pack is already OWNED or UNLOCKED!"));
    EXPECT_EQ(Record().CollectingPackCounter(), 0);
    EXPECT_EQ(Record().CoinStock(), 7);
    EXPECT_EQ(Record().PatternPackTokenStock(), 1);
    EXPECT_EQ(Record().UnlockedDeckSlotIndex(), 1);
}

TEST_F(ObjectiveAndTutorialTest, TheShardThatCompletesAPackCountsOnceTowardACompleteAPackObjective) {
    ObjectiveBaseSO config = _objectives.Objectives()[1];
    config.ObjectiveType = ObjectiveTypeEnum::CompleteAPack;
    Holder().AddObjective(IObjective::FromConfig(config, true, 0));
    // Shards 0 to 3 leave the pack of five unfinished, so the objective must stay at 0: it counts
    // packs, not shards.
    for (int index = 0; index < 4; ++index)
        Give(With([&](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"mixed1", index}; }));
    ASSERT_TRUE(Holder().ActiveObjective());
    EXPECT_EQ(Holder().ActiveObjective()->CurrentCounter(), 0);
    // The fifth shard completes the pack and with it the objective, whose target is 1. The store's
    // total then shows that this single shard was not counted twice.
    Give(With([](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"mixed1", 4}; }));
    ASSERT_TRUE(Holder().CompletedObjective());
    EXPECT_EQ(Store().NbCompletedObjectives, 1);
}

// --- purchases and the booster cap ------------------------------------------------------

TEST_F(ObjectiveAndTutorialTest, TheBoosterCapWeighsOnlyTheBoostersAnItemGrants) {
    using P = VirtualMoneyPayoutType;
    // Gifts are not capped: a stock may already stand past the purchase cap.
    Give(With([](CompletionOffset& o) {
        o.CoinOffset = 100;
        // 120 hints already exceed the purchase cap, so any check on the whole stock would block
        // all three purchases below.
        o.HintBoostOffset = 120;
    }));
    // Has no payouts, so it adds no booster and the cap does not concern it.
    VirtualMoneyPurchaseSO refill("vm.refill", VirtualMoneyTypeEnum::Coin, 10, {});
    VirtualMoneyPurchaseSO bombs("vm.bombs", VirtualMoneyTypeEnum::Coin, 10, {{P::Booster_OdletBomb, 2}});
    VirtualMoneyPurchaseSO hints("vm.hints", VirtualMoneyTypeEnum::Coin, 10, {{P::Booster_Hint, 1}});
    EXPECT_EQ(Record().AttemptTransacPurchaseVirtualMoneyItem(refill), AttemptTransacResultEnum::Success);
    EXPECT_EQ(Record().AttemptTransacPurchaseVirtualMoneyItem(bombs), AttemptTransacResultEnum::Success);
    EXPECT_EQ(Record().OdletBombBoostStock(), 2);
    engine::LogCapture log;
    // Only the item that would add to the overfull hint stock is refused, and it costs nothing:
    // 100 coins less two purchases at 10 leave 80, with one save for each of the two.
    EXPECT_EQ(Record().AttemptTransacPurchaseVirtualMoneyItem(hints), AttemptTransacResultEnum::ExceedMaximum);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "Maximum nb boosters exceeded"));
    EXPECT_EQ(Record().HintBoostStock(), 120);
    EXPECT_EQ(Record().CoinStock(), 80);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(ObjectiveAndTutorialTest, SpecialPurchasesAreKnownByIdAndContinuesByTheirPrefix) {
    // Builds a library from JSON with two purchases, and names the special ones by their id. The
    // prefix is pasted into the text as it is, so it must not contain quotes or backslashes.
    auto library = [](const std::string& prefix) {
        VirtualMoneyPurchaseLibrarySO lib;
        std::string text = R"({"_purchases": [
            {"_id": "refill", "_virtualMoneyType": "Coin", "_price": 15, "_payouts": [], "_obsolete": false},
            {"_id": "reload", "_virtualMoneyType": "Coin", "_price": 5, "_payouts": [], "_obsolete": false}],
            "_refillSkipper": "refill", "_reloadObjective": "reload",
            "_continueWithCoin_ID_StartWith": ")" +
                           prefix + R"("})";
        // EXPECT is used because ASSERT can only stand in a function returning void, and this
        // lambda returns the library.
        EXPECT_TRUE(ConfigReader::LoadText(text, "purchases.json", lib).Ok);
        return lib;
    };
    VirtualMoneyPurchaseLibrarySO lib = library("cont.");
    // Another asset with the same id is the same special purchase.
    VirtualMoneyPurchaseSO copy("refill", VirtualMoneyTypeEnum::Gold, 99, {});
    ASSERT_TRUE(lib.RefillSkippers());
    EXPECT_EQ(lib.RefillSkippers()->ID(), copy.ID());
    EXPECT_EQ(lib.ReloadObjective()->Price(), 5);

    struct Case {
        const char* id;
        bool isContinue;
    } cases[] = {{"cont.", true}, {"cont.2", true}, {"x.cont.2", false}, {"con", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(lib.IsContinueWithCoinPurchase(VirtualMoneyPurchaseSO(c.id, VirtualMoneyTypeEnum::Coin, 1, {})),
                  c.isContinue);
    }
    // A library without a prefix knows no continue, rather than taking every purchase for one.
    VirtualMoneyPurchaseLibrarySO unprefixed = library("");
    EXPECT_FALSE(unprefixed.IsContinueWithCoinPurchase(*unprefixed.RefillSkippers()));
}

// --- small record operations ----------------------------------------------------------------

TEST_F(ObjectiveAndTutorialTest, TheOwnedPatternsComeBackInTheirShuffledOrderAgainAndAgain) {
    EXPECT_EQ(Record().GetNextShuffledOwnedPatternSO(), "");
    _packs.Add(PatternPackLibrarySO::MakePack("trio", PackTypeEnum::Wood, 3));
    Record().AddNewOwnedPack("trio");
    std::vector<std::string> first;
    for (int i = 0; i < 3; ++i) first.push_back(Record().GetNextShuffledOwnedPatternSO());
    std::vector<std::string> drawn = first, patterns = _packs.Get("trio")->Patterns();
    std::sort(drawn.begin(), drawn.end());
    std::sort(patterns.begin(), patterns.end());
    EXPECT_EQ(drawn, patterns);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Record().GetNextShuffledOwnedPatternSO(), first[static_cast<size_t>(i)]);
}

TEST_F(ObjectiveAndTutorialTest, PromptsAreRecordedOnceAndCoinsArePaidOnlyFromStock) {
    Record().TransacUserHasBeenAskedForRating();
    Record().TransacUserHasBeenAskedForRating();
    Record().TransacUserHasBeenAskedToAllowNotifications();
    Record().TransacUserHasBeenAskedToAllowNotifications();
    EXPECT_TRUE(Record().UserHasBeenAskedForRating());
    EXPECT_TRUE(Record().UserHasBeenAskedToAllowNotifications());
    EXPECT_EQ(Saves(), 2);

    Give(Money(0, 0, 10));
    EXPECT_FALSE(Record().AttemptTransacConsumeCoins(11));
    EXPECT_FALSE(Record().AttemptTransacConsumeCoins(-5));
    EXPECT_TRUE(Record().AttemptTransacConsumeCoins(10));
    EXPECT_EQ(Record().CoinStock(), 0);
    EXPECT_EQ(Saves(), 3);
}

} // namespace
} // namespace odlet
