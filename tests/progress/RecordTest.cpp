// The progress record as a whole: its save round trip and refusal of damaged
// bytes, the migration of first-release records, the objective chain and the
// pack pickers.
#include "tests/progress/ProgressFixture.h"

#include <cereal/archives/portable_binary.hpp>

#include <sstream>

namespace odlet {
namespace {

// Checks the record through its public calls, after building its state with offsets, gifts and the
// fixture's access to private fields. SaveBytes and LoadBytes pass it through cereal's portable
// binary format, so two records can be compared as byte strings. The migration tests set the
// version to 0 and initialize the record again. The picker tests judge many random draws by their
// shares, or single picks by their order.
class RecordTest : public ProgressTest {
protected:
    std::string SaveBytes(GameCompletion& record) {
        std::stringstream bytes;
        cereal::PortableBinaryOutputArchive out(bytes);
        out(record);
        return bytes.str();
    }
    // Loading either gives a record or fails with a cereal exception.
    std::unique_ptr<GameCompletion> LoadBytes(const std::string& data) {
        std::stringstream bytes(data);
        cereal::PortableBinaryInputArchive in(bytes);
        // The record is filled but not passed through InitializeOnLoad, so the tests see what was
        // stored. If reading throws, the unique_ptr frees the half-read record.
        auto record = std::make_unique<GameCompletion>();
        in(*record);
        return record;
    }
    ShardCollection& Shards() { return GameCompletionTestAccess::Shards(Record()); }
};

TEST_F(RecordTest, ARecordSurvivesItsSaveWithGiftsAndObjective) {
    SetFilledDeckItems(1);
    Record().UnlockNextSlot(false);
    Record().AddNewOwnedPack("starterA");
    Give(Money(11, 22, 33));
    Give(With([](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"gold1", 2}; }));
    // The gift puts a deck slot part in front of the given list, so two parts are expected below,
    // with the bombs second.
    Record().GiftCollection().AddGift(std::make_shared<LevelCompletedGift>(
        1, true, GiftPartList{std::make_shared<BoosterGiftPart>(BoosterTypeEnum::OdletBomb, 2)}));
    Record().GiftCollection().AddGift(std::make_shared<PatternPackShardGift>());
    Record().TransacCheckForNewObjective();
    Record().ObjectiveCollection().OffsetActiveObjectiveCounter(7);

    std::string bytes = SaveBytes(Record());
    auto loaded = LoadBytes(bytes);
    // Saving the loaded record again must give the same bytes, which covers stored fields not
    // checked by name. A field left out of the save altogether would not show here, so several are
    // also read back below.
    EXPECT_EQ(SaveBytes(*loaded), bytes);
    EXPECT_EQ(loaded->CoinStock(), 33);
    EXPECT_EQ(loaded->SavedOwnedPatternPackIds(), (std::vector<std::string>{"starterA"}));
    ASSERT_EQ(loaded->GiftCollection().Gifts().size(), 2u);
    const IGift& levelGift = *loaded->GiftCollection().Gifts()[0];
    EXPECT_EQ(levelGift.GiftType(), GiftTypeEnum::LevelCompleted);
    ASSERT_EQ(levelGift.GiftParts().size(), 2u);
    EXPECT_EQ(levelGift.GiftParts()[0]->PartType(), GiftPartTypeEnum::DeckSlot);
    EXPECT_EQ(levelGift.GiftParts()[1]->Count(), 2);
    ASSERT_TRUE(loaded->ObjectiveCollection().ActiveObjective());
    EXPECT_EQ(loaded->ObjectiveCollection().ActiveObjective()->CurrentCounter(), 7);
    EXPECT_TRUE(loaded->ShardCollection().FindCollecting("gold1"));
}

TEST_F(RecordTest, DamagedBytesFailToLoadInsteadOfCrashing) {
    Record().GiftCollection().AddGift(std::make_shared<PatternPackGift>("wood1"));
    Record().TransacCheckForNewObjective();
    std::string bytes = SaveBytes(Record());
    // Every truncation, and a sweep of single-byte changes, either loads or throws.
    for (size_t length = 0; length < bytes.size(); length += 3) {
        // Lengths run 0, 3, 6 and so on, below the full size. Even the empty string throws, since
        // the portable archive reads its byte-order flag on construction.
        EXPECT_THROW(LoadBytes(bytes.substr(0, length)), cereal::Exception) << length;
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // Flipping all eight bits guarantees a different value, 0x01 becoming 0xFE for instance,
        // and each round starts from an undamaged copy.
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        // A changed byte may still decode to a valid record, so a successful load is accepted.
        // Only cereal's exception is caught; another type escapes and fails the test.
        try {
            LoadBytes(damaged);
        } catch (const cereal::Exception&) {}
    }
}

TEST_F(RecordTest, AFirstReleaseRecordWithOneSlotIsReset) {
    // The fixture has already initialized this record, so the version is put back before the
    // second call. The record asks its caller to reset and saves nothing itself.
    GameCompletionTestAccess::SetVersion(Record(), 0);
    EXPECT_EQ(Record().InitializeOnLoad(nullptr, nullptr), GameCompletionInitializationStatusEnum::ResetAllAndReload);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(RecordTest, FirstReleaseRecordsMigrate) {
    // The expected shard counter equals the collected shards when no pack was bought (3 and 0) and
    // is 5, a full pack, in both rows with a purchase. Tokens go up by one in the first and third
    // rows and stay as they were in the other two.
    struct Case {
        int packsBought;
        bool packCollected;
        int collectingShards; // of the most advanced pack, 0 for none
        int tokensBefore;
        int expectedShardCounter;
        int expectedTokens;
    } cases[] = {
        {0, false, 3, 0, 3, 1},
        {0, false, 0, 2, 0, 2},
        {1, true, 2, 0, 5, 1},
        {2, false, 3, 0, 5, 0},
    };
    for (const Case& c : cases) {
        ResetRecord();
        // A second slot keeps the record out of the reset branch that one-slot records take.
        Record().UnlockNextSlot(false);
        GameCompletionTestAccess::SetTutorialStep(Record(), 5);
        Record().ForceNbNormalPatternPackBought(c.packsBought);
        if (c.packCollected) Shards().UnlockedPatternPackIDs.push_back("mixed1");
        for (int i = 0; i < c.collectingShards; ++i)
            Give(With([&](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"gold1", i}; }));
        Give(With([&](CompletionOffset& o) { o.PatternPackTokenOffset = c.tokensBefore; }));
        Record().TransacCheckForNewObjective(); // an objective the first release never had
        GameCompletionTestAccess::SetVersion(Record(), 0);
        int saves = Saves();

        ASSERT_EQ(Record().InitializeOnLoad(nullptr, nullptr), GameCompletionInitializationStatusEnum::Initialized);
        EXPECT_EQ(Record().VersionNumber(), _settings.SaveDataVersion);
        EXPECT_EQ(Saves(), saves + 1);
        EXPECT_EQ(Record().Tuto().Step(), 6);
        EXPECT_TRUE(Record().Tuto().HasLearnedToAddPackInDeck);
        EXPECT_TRUE(Record().Tuto().HasRedeemedCollectMissingShardsObjective);
        EXPECT_FALSE(Record().ObjectiveCollection().HeldObjective());
        EXPECT_EQ(Record().Tuto().Level2GivenShardCounter, c.expectedShardCounter);
        EXPECT_EQ(Record().PatternPackTokenStock(), c.expectedTokens);
    }
    // A current record is neither migrated nor saved.
    int saves = Saves();
    Record().InitializeOnLoad(nullptr, nullptr);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(RecordTest, ObjectivesFollowTheTutorialChainThenTheCycle) {
    GameCompletion& record = Record();
    ObjectiveCollection& holder = record.ObjectiveCollection();
    // An offset of 1000 is beyond each target in the chain, and the counter stops at the target.
    // Checking straight after redeeming brings the next tutorial objective on the same day.
    auto completeAndRedeem = [&] {
        holder.OffsetActiveObjectiveCounter(1000);
        record.TransacRedeemObjectiveReward();
        record.TransacCheckForNewObjective();
    };
    record.TransacCheckForNewObjective();
    ASSERT_TRUE(holder.ActiveObjective());
    EXPECT_EQ(holder.ActiveObjective()->ObjectiveType(), ObjectiveTypeEnum::CollectVirtualMoney);
    EXPECT_FALSE(holder.ActiveObjective()->CanBeReloaded());

    // Given before the shard objective exists: that objective counts shards already held, so it
    // starts at 1 of 5.
    Give(With([](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"gold1", 0}; }));
    completeAndRedeem();
    EXPECT_EQ(AnalyticsManager::CountCalls("LogTutorialStepCompleteEvent", ""), 1);
    // The gold reward waits in the queue as a chest part.
    ASSERT_TRUE(record.GiftCollection().GetAwaitingGift());
    EXPECT_EQ(holder.ActiveObjective()->ObjectiveType(), ObjectiveTypeEnum::CollectMissingShards);
    EXPECT_EQ(holder.ActiveObjective()->CurrentCounter(), 1);

    completeAndRedeem();
    EXPECT_EQ(holder.ActiveObjective()->ObjectiveType(), ObjectiveTypeEnum::FinishAGame);
    completeAndRedeem();
    // The cycle starts at position 1 after the tutorial chain.
    EXPECT_EQ(holder.ActiveObjective()->ObjectiveType(), ObjectiveTypeEnum::OpenAChest);
    EXPECT_TRUE(holder.ActiveObjective()->CanBeReloaded());

    // A redeemed regular objective is replaced only on a later day.
    holder.OffsetActiveObjectiveCounter(1);
    record.TransacRedeemObjectiveReward();
    record.TransacCheckForNewObjective();
    EXPECT_TRUE(holder.CompletedObjective());
    Advance(24 * 3600);
    record.TransacCheckForNewObjective();
    ASSERT_TRUE(holder.ActiveObjective());
    EXPECT_EQ(holder.ActiveObjective()->ObjectiveType(), ObjectiveTypeEnum::BuyAPack);
    record.TransacMoveToNextObjective(); // the cycle wraps: 3 entries
    EXPECT_EQ(holder.ActiveObjective()->ObjectiveType(), ObjectiveTypeEnum::DoFlip);
}

TEST_F(RecordTest, AShardRewardThatDrawsAGiftReplacesTheSecondReward) {
    ObjectiveBaseSO buy = _objectives.Objectives()[2]; // shard, then 40 coins
    // With packs left, the shard reward draws a shard gift and the 40 coins add no gift of their
    // own. With every pack owned nothing can be drawn, and a default gift waits instead. Either
    // way the queue holds one gift.
    for (bool packToGive : {true, false}) {
        ResetRecord();
        if (!packToGive)
            for (const PatternPackSO& pack : _packs.Packs()) Record().AddNewOwnedPack(pack.ID());
        Record().ObjectiveCollection().AddObjective(IObjective::FromConfig(buy, true, 0));
        Record().ObjectiveCollection().OffsetActiveObjectiveCounter(1);
        Record().TransacRedeemObjectiveReward();
        auto gift = Record().GiftCollection().GetAwaitingGift();
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->GiftType(), packToGive ? GiftTypeEnum::PatternPackShard : GiftTypeEnum::Default);
        EXPECT_EQ(Record().GiftCollection().Gifts().size(), 1u);
        EXPECT_TRUE(Record().ObjectiveCollection().CompletedObjective()->IsRedeemed());
    }
}

TEST_F(RecordTest, AnObjectiveCompletesOnceAndIsOldEnoughTheNextDay) {
    auto objective = IObjective::FromConfig(_objectives.Objectives()[0], true, 0); // target 10
    objective->OffsetCounter(9);
    // 9 + 3 stops at the target 10 and completes the objective; the third offset changes nothing,
    // so the store and analytics each hear of it once.
    objective->OffsetCounter(3);
    objective->OffsetCounter(3);
    EXPECT_EQ(objective->CurrentCounter(), 10);
    EXPECT_EQ(Store().NbCompletedObjectives, 1);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogEvent", "objective_complete"), 1);
    EXPECT_FALSE(objective->IsOldEnough());
    Advance(24 * 3600);
    EXPECT_TRUE(objective->IsOldEnough());
}

TEST_F(RecordTest, ShardGiftOddsWeighTheMostAdvancedPacks) {
    // Three collecting packs with 4, 1 and 4 shards: 50, 30, 20 and 25 for a new pack.
    for (int i = 0; i < 4; ++i)
        Give(With([&](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"wood1", i}; }));
    // mixed1 starts before gold1 but has fewer shards, so it ranks third. wood1 and gold1 tie at
    // four, and the earlier start puts wood1 first.
    Give(With([&](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"mixed1", 0}; }));
    for (int i = 0; i < 4; ++i)
        Give(With([&](CompletionOffset& o) { o.PatternPackShard = CollectedShard{"gold1", i}; }));
    SetFilledDeckItems(1);
    // The registry points at _config, so the change counts at once. A fresh record is at level
    // index 0, hence the first row.
    _config.LevelConfigs[0].MaxCollecting = 3.5f; // lets a new pack in with three collecting
    std::map<std::string, int> draws;
    // Drawing only proposes a gift and hands out no shard, so the weights stay the same for all
    // 4000 draws. The bag holds 50 + 30 + 20 + 25 = 125, so wood1 expects 0.4 and gold1 0.24.
    for (int i = 0; i < 4000; ++i) {
        auto gift = Record().GetNextAvailableGiftShardBasedOnCollectingOdds();
        ASSERT_TRUE(gift);
        auto* part = dynamic_cast<const PatternPackShardGiftPart*>(gift->GiftParts()[0].get());
        ++draws[part->ChosenByPlayer() ? "new" : part->PatternPackID()];
    }
    EXPECT_NEAR(draws["wood1"] / 4000.0, 50 / 125.0, 0.03);
    EXPECT_NEAR(draws["gold1"] / 4000.0, 30 / 125.0, 0.03);
    EXPECT_NEAR(draws["mixed1"] / 4000.0, 20 / 125.0, 0.03);
    EXPECT_NEAR(draws["new"] / 4000.0, 25 / 125.0, 0.03);
}

TEST_F(RecordTest, PacksToDiscoverByFilter) {
    // Candidates: wood1, mixed1, gold1 (special1 has no kind list of its own).
    auto ids = [](const std::vector<const PatternPackSO*>& packs) {
        std::vector<std::string> out;
        for (auto* pack : packs) out.push_back(pack->ID());
        return out;
    };
    // gold1, mixed1 and wood1 take the three fixed places at the back, one per kind, so special1
    // is the only pack left for the random front and the result does not depend on the seed.
    auto oneOfEach = ids(Record().GetXRandomPackToDiscover(4, PackToDiscoverFilterEnum::OneOfEach));
    ASSERT_EQ(oneOfEach.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(oneOfEach.begin() + 1, oneOfEach.end())),
              (std::vector<std::string>{"gold1", "mixed1", "wood1"}));
    EXPECT_EQ(oneOfEach[0], "special1");
    // One gold candidate among others: the gold one, then two random.
    auto gold = ids(Record().GetXRandomPackToDiscover(4, PackToDiscoverFilterEnum::Gold_Only));
    ASSERT_EQ(gold.size(), 3u);
    EXPECT_EQ(gold[0], "gold1");
}

} // namespace
} // namespace odlet
