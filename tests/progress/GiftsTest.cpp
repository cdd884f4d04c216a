// Gifts and their parts: which parts a gift keeps, what each part tells the
// gift panels, what it brings to the record, and the queue's choose-a-pack update.
#include "progress/GiftCollection.h"
#include "tests/progress/ProgressFixture.h"

namespace odlet {
namespace {

// Checks gifts at three levels: the parts alone, the gifts that hold them and the queue that hands
// them out. A part never touches the record directly in these tests; it writes into a
// CompletionOffset, which is then inspected. Several answers depend on the record, such as chest
// tips, pack filters and the token's message, so those tests set the record first and reset it
// between rows of a table. Log captures prove that a refused or replaced part is reported.
class GiftsTest : public ProgressTest {
protected:
    // The last argument is false, so the wood goes through its chest and the part has a chest tip.
    static std::shared_ptr<IGiftPart> Wood(int count) {
        return std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, count, false);
    }
    static std::shared_ptr<IGiftPart> Hints(int count) {
        return std::make_shared<BoosterGiftPart>(BoosterTypeEnum::Hint, count);
    }
    // Adds the parts in their order to a fresh offset, so a later part may replace what an earlier
    // one set. Each call starts from nothing and can be repeated on the same gift.
    static CompletionOffset OffsetOf(const IGift& gift) {
        CompletionOffset offset;
        for (const auto& part : gift.GiftParts()) part->UpdateCompletionOffset(offset);
        return offset;
    }
    // Entries that carry a text, for errors that must be logged exactly once.
    static int CountOf(const engine::LogCapture& log, const std::string& text) {
        int count = 0;
        // Adds 1 for an entry that holds the text and 0 otherwise; a text found twice in one entry
        // still counts once.
        for (const engine::LogEntry& entry : log.Entries()) count += entry.Message.find(text) != std::string::npos;
        return count;
    }
    // nb may be at most 5, the length of the list. The two starters come first, so 2 gives the
    // starters alone and 3 adds wood1.
    void OwnPacks(int nb) {
        const char* ids[] = {"starterA", "starterB", "wood1", "mixed1", "gold1"};
        for (int i = 0; i < nb; ++i) Record().AddNewOwnedPack(ids[i]);
    }
};

TEST_F(GiftsTest, AGiftBuiltFromAListKeepsOnlyTheAuthorisedParts) {
    // Must exist before the gift is built, since the error is logged during construction.
    engine::LogCapture log;
    // The refused part sits in the middle, so the checks also show that the parts around it keep
    // their order and close the gap.
    DefaultGift gift(GiftPartList{Wood(5), std::make_shared<DeckSlotGiftPart>(), Hints(2)});
    ASSERT_EQ(gift.GiftParts().size(), 2u);
    EXPECT_EQ(gift.GiftParts()[0]->PartType(), GiftPartTypeEnum::VirtualMoney);
    EXPECT_EQ(gift.GiftParts()[1]->PartType(), GiftPartTypeEnum::Booster);
    EXPECT_EQ(CountOf(log, "ERROR: Trying to construct a Gift with NonAuthorized Gift Part into it. That Gift Part has "
                           "been removed."),
              1);

    // A level gift opens the slot through its own argument, in front of its rewards.
    LevelCompletedGift level(3, true, GiftPartList{Hints(1)});
    EXPECT_EQ(level.LevelIndex(), 3);
    ASSERT_EQ(level.GiftParts().size(), 2u);
    EXPECT_EQ(level.GiftParts()[0]->PartType(), GiftPartTypeEnum::DeckSlot);
    EXPECT_TRUE(OffsetOf(level).UnlockDeckSlot);
    EXPECT_EQ(OffsetOf(level).HintBoostOffset, 1);
    // The same gift with false: the slot follows the argument alone, not the level number.
    EXPECT_FALSE(OffsetOf(LevelCompletedGift(3, false, GiftPartList{Hints(1)})).UnlockDeckSlot);
}

TEST_F(GiftsTest, AMoneyPartTellsHowFullItsChestWillBe) {
    // Rank 0: the wood chest holds 40, the gold chest 45.
    struct Case {
        int inChest;
        int gift;
        GiftText tip;
    } cases[] = {
        {10, 30, {{}, "40/40"}}, // reaching the size exactly is not full
        {10, 31, GiftText::OfTerm("tip/chest_is_full")},
        {0, 12, {{}, "12/40"}},
    };
    for (const Case& c : cases) {
        // Chest contents would otherwise add up from row to row: without the reset the second row
        // would start with 20 wood, not 10.
        ResetRecord();
        // The part itself holds just the gift's amount; what is already in the chest comes from
        // the record, so it has to be there before GetTip is called.
        Give(With([&](CompletionOffset& o) { o.WoodInChestOffset = c.inChest; }));
        EXPECT_EQ(Wood(c.gift)->GetTip(), c.tip) << c.inChest << "+" << c.gift;
    }
    Give(With([](CompletionOffset& o) { o.GoldInChestOffset = 20; }));
    VirtualMoneyGiftPart gold(VirtualMoneyTypeEnum::Gold, 30, false);
    EXPECT_EQ(gold.GetTip(), GiftText::OfTerm("tip/chest_is_full")); // 20 + 30 > 45
    // The last row left the wood chest empty, so a part going through it would say 30/40. A part
    // that skips the chest has nothing to tell.
    EXPECT_TRUE(VirtualMoneyGiftPart(VirtualMoneyTypeEnum::Wood, 30, true).GetTip().IsEmpty());
}

TEST_F(GiftsTest, MoneyGoesToItsChestOrStraightToTheStock) {
    struct Case {
        VirtualMoneyTypeEnum type;
        bool skipChest;
        AnimateMenuPanelEventArgsEnum animation;
        // A pointer to member, so a row can name the one offset field that its money must land in.
        int CompletionOffset::*field;
    } cases[] = {
        {VirtualMoneyTypeEnum::Wood, false, AnimateMenuPanelEventArgsEnum::Chest, &CompletionOffset::WoodInChestOffset},
        {VirtualMoneyTypeEnum::Gold, false, AnimateMenuPanelEventArgsEnum::Chest, &CompletionOffset::GoldInChestOffset},
        {VirtualMoneyTypeEnum::Wood, true, AnimateMenuPanelEventArgsEnum::VirtualMoney, &CompletionOffset::WoodOffset},
        {VirtualMoneyTypeEnum::Gold, true, AnimateMenuPanelEventArgsEnum::VirtualMoney, &CompletionOffset::GoldOffset},
        // Coins have no chest: a coin part is always direct.
        {VirtualMoneyTypeEnum::Coin, false, AnimateMenuPanelEventArgsEnum::VirtualMoney, &CompletionOffset::CoinOffset},
    };
    for (const Case& c : cases) {
        VirtualMoneyGiftPart part(c.type, 7, c.skipChest);
        CompletionOffset offset;
        part.UpdateCompletionOffset(offset);
        // The sum over all five fields is 7 and the named field alone holds 7, which catches an
        // amount that is also booked to a second place.
        EXPECT_EQ(offset.WoodInChestOffset + offset.GoldInChestOffset + offset.WoodOffset + offset.GoldOffset +
                      offset.CoinOffset,
                  7);
        EXPECT_EQ(offset.*c.field, 7) << int(c.type) << c.skipChest;
        AnimateMenuPanelEventArgs animation = part.GetAnimateMenuPanelEventArgs();
        EXPECT_EQ(animation.AnimateMenuPanelType, c.animation);
        EXPECT_EQ(animation.VirtualMoneyType, c.type);
        EXPECT_EQ(animation.AddedValue, 7);
    }
}

TEST_F(GiftsTest, PartsThatSetOneValueReplaceAnEarlierOneAndSaySo) {
    engine::LogCapture log;
    CompletionOffset offset;
    DeckSlotGiftPart slot;
    slot.UpdateCompletionOffset(offset);
    // The second call finds the slot already unlocked: the flag stays true and one error is
    // logged, so the first call has to be silent.
    slot.UpdateCompletionOffset(offset);
    EXPECT_TRUE(offset.UnlockDeckSlot);
    EXPECT_EQ(CountOf(log, "ERROR: Trying to unlock multiple Deck SLot in the same Completion Update Transaction ! "
                           "Previous Slot unlock will be ignored"),
              1);

    // Uses the offset that already carries the slot: the parts of different kinds fill fields of
    // their own and do not disturb each other.
    PatternPackGiftPart("wood1").UpdateCompletionOffset(offset);
    PatternPackGiftPart("gold1").UpdateCompletionOffset(offset);
    EXPECT_EQ(offset.PatternPackID, "gold1");
    EXPECT_TRUE(log.Contains("ERROR: Trying to add multiple Pattern Pack in the same Completion Update Transaction ! "
                             "Previous Pattern Pack (ID:wood1) will be ignored and replaced"));

    PatternPackShardGiftPart(CollectedShard{"wood1", 1}).UpdateCompletionOffset(offset);
    PatternPackShardGiftPart(CollectedShard{"gold1", 3}).UpdateCompletionOffset(offset);
    // The pack and the shard index are replaced together; keeping index 1 with the new pack would
    // fail here.
    EXPECT_EQ(offset.PatternPackShard, (CollectedShard{"gold1", 3}));
    EXPECT_TRUE(log.Contains("ERROR: Trying to add multiple Pattern Pack Shard in the same Completion Update "
                             "Transaction ! Previous Shard will be ignored and replaced"));
}

TEST_F(GiftsTest, TheChoiceOfAPackLeansOnThePacksOwned) {
    struct Case {
        int owned;
        // Zero or one pack gives wood and gold, two or three give gold alone, and four give one of
        // each.
        PackToDiscoverFilterEnum filter;
    } cases[] = {{0, PackToDiscoverFilterEnum::WoodAndGold_Only},
                 {1, PackToDiscoverFilterEnum::WoodAndGold_Only},
                 {2, PackToDiscoverFilterEnum::Gold_Only},
                 {3, PackToDiscoverFilterEnum::Gold_Only},
                 {4, PackToDiscoverFilterEnum::OneOfEach}};
    for (const Case& c : cases) {
        ResetRecord();
        OwnPacks(c.owned);
        // Built after the packs are owned: the gift takes no argument, so its filter can only
        // follow the record.
        PatternPackShardGift gift;
        ASSERT_EQ(gift.GiftParts().size(), 1u);
        auto* part = dynamic_cast<const PatternPackShardGiftPart*>(gift.GiftParts()[0].get());
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->ChosenByPlayer());
        EXPECT_EQ(part->PackToDiscoverFilter(), c.filter) << c.owned;
    }
}

TEST_F(GiftsTest, TheQueueUpdatesOnlyTheVeryShardGiftShown) {
    GiftCollection queue;
    auto shown = std::make_shared<PatternPackShardGift>();
    auto twin = std::make_shared<PatternPackShardGift>();
    // The twin is queued in front, so an update that picked the first shard gift, or matched by
    // type, would change the wrong one.
    queue.AddGift(twin);
    queue.AddGift(shown);
    // A null list is accepted and adds nothing, as the size of 2 shows.
    queue.AddGifts(nullptr);
    ASSERT_EQ(queue.Gifts().size(), 2u);

    queue.UpdateShardGiftWhenPlayerHasChosen(shown.get(), CollectedShard{"gold1", 4});
    // The part is fetched from the gift after the update, so the test holds whether the part was
    // changed in place or replaced.
    auto* chosen = dynamic_cast<const PatternPackShardGiftPart*>(shown->GiftParts()[0].get());
    EXPECT_FALSE(chosen->ChosenByPlayer());
    EXPECT_EQ(chosen->PatternPackID(), "gold1");
    EXPECT_EQ(chosen->ShardIndex(), 4);
    EXPECT_TRUE(dynamic_cast<const PatternPackShardGiftPart*>(twin->GiftParts()[0].get())->ChosenByPlayer());

    // A gift no longer queued is left as it is.
    auto gone = std::make_shared<PatternPackShardGift>();
    // This gift was never added, so the queue finds no match and the player's choice stays open.
    queue.UpdateShardGiftWhenPlayerHasChosen(gone.get(), CollectedShard{"wood1", 0});
    EXPECT_TRUE(dynamic_cast<const PatternPackShardGiftPart*>(gone->GiftParts()[0].get())->ChosenByPlayer());

    // Gifts leave in the order they came, and the update has not moved the chosen one. An empty
    // queue answers null.
    EXPECT_EQ(queue.GetAwaitingGift(), twin);
    queue.PopGift();
    EXPECT_EQ(queue.GetAwaitingGift(), shown);
    queue.PopGift();
    EXPECT_EQ(queue.GetAwaitingGift(), nullptr);
}

TEST_F(GiftsTest, TheFirstPackTokenExplainsItselfOnlyAfterTheFirstGame) {
    // One token serves both checks: the message is worked out at each call from the count in the
    // record, 1 giving the explanation and 2 nothing.
    PatternPackTokenGiftPart token;
    Record().ForceNbNormalPatternPackBought(1);
    EXPECT_EQ(token.GetMessage(), GiftText::OfTerm("tuto/explain_newpack_freetoken"));
    Record().ForceNbNormalPatternPackBought(2);
    EXPECT_TRUE(token.GetMessage().IsEmpty());
}

} // namespace
} // namespace odlet
