// Where a menu visit's lessons start, read from the record's flags, and where
// the pattern-panel lessons lead, as tables of cases.
#include "menu/MenuTutorialRules.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using namespace menu_tutorial;
using Lesson = MenuStartLessonEnum;

// A player at main step 4 who has learned nothing in the menu yet.
MenuTutorialFacts AtStep4() {
    // Fields not set here keep their defaults, and the table leans on that: the "nothing to teach"
    // row changes nothing and must get no lesson.
    MenuTutorialFacts facts;
    // Steps 2 and 3 lead to PlayOnly whatever else is set, so the base has to lie beyond them for
    // the other checks to be reached.
    facts.MainStep = 4;
    // Counts from 0: index 1 means two slots are open, and index 2 is the third slot.
    facts.UnlockedDeckSlotIndex = 1;
    // With 2 packs bought the panel lesson does not depend on what the player can afford; with 1
    // it also needs CanBuyACompletePack.
    facts.NbNormalPatternPackBought = 2;
    return facts;
}

struct StartCase {
    const char* Name;
    // A lambda without captures converts to this plain function pointer, so each row states only
    // how it differs from AtStep4.
    void (*Adjust)(MenuTutorialFacts&);
    Lesson Expected;
};

// Several conditions can hold at once and the first match wins: play only, then the reward, then
// the gold chest, then the pattern panel. The new slot cannot compete with the panel lesson,
// because one needs the swap learned and the other needs it not learned.
TEST(MenuTutorialRules, AVisitStartsWithTheFirstLessonTheFlagsCallFor) {
    const StartCase cases[] = {
        {"main step 2: play only", [](MenuTutorialFacts& f) { f.MainStep = 2; }, Lesson::PlayOnly},
        {"main step 3, even with a completed objective",
         [](MenuTutorialFacts& f) {
             f.MainStep = 3;
             // At step 4 this flag alone gives RedeemReward, so the row proves that the main step
             // is looked at first.
             f.HasCompletedUnredeemedObjective = true;
         },
         Lesson::PlayOnly},
        {"nothing to teach", [](MenuTutorialFacts&) {}, Lesson::None},
        {"a completed objective to redeem", [](MenuTutorialFacts& f) { f.HasCompletedUnredeemedObjective = true; },
         Lesson::RedeemReward},
        {"a completed objective, the gold one already redeemed",
         [](MenuTutorialFacts& f) {
             f.HasCompletedUnredeemedObjective = true;
             // The gold flag alone would give OpenGoldChest, as a later row shows, so the reward
             // check has to come before the chest check.
             f.HasRedeemedCollectGoldObjective = true;
         },
         Lesson::RedeemReward},
        {"a completed objective with both tutorial objectives redeemed goes on to the later checks",
         [](MenuTutorialFacts& f) {
             f.HasCompletedUnredeemedObjective = true;
             f.HasRedeemedCollectGoldObjective = true;
             // This flag is the only difference from the row above and ends the reward lesson,
             // even with a completed objective waiting. The chest follows because
             // HasLearnedToOpenGoldChest is still false.
             f.HasRedeemedCollectMissingShardsObjective = true;
         },
         Lesson::OpenGoldChest},
        {"gold redeemed, chest not opened", [](MenuTutorialFacts& f) { f.HasRedeemedCollectGoldObjective = true; },
         Lesson::OpenGoldChest},
        {"gold chest learned",
         [](MenuTutorialFacts& f) {
             f.HasRedeemedCollectGoldObjective = true;
             f.HasLearnedToOpenGoldChest = true;
         },
         Lesson::None},
        {"missing shards redeemed, swap not learned",
         [](MenuTutorialFacts& f) {
             f.HasRedeemedCollectGoldObjective = true;
             f.HasLearnedToOpenGoldChest = true;
             f.HasRedeemedCollectMissingShardsObjective = true;
         },
         Lesson::OpenPatternPanel},
        {"missing shards redeemed, the first pack to buy out of reach",
         [](MenuTutorialFacts& f) {
             f.HasRedeemedCollectGoldObjective = true;
             f.HasLearnedToOpenGoldChest = true;
             f.HasRedeemedCollectMissingShardsObjective = true;
             // Overrides the 2 from AtStep4. CanBuyACompletePack stays false, which leaves nothing
             // to teach.
             f.NbNormalPatternPackBought = 1;
         },
         Lesson::None},
        {"missing shards redeemed, the first pack to buy within reach",
         [](MenuTutorialFacts& f) {
             f.HasRedeemedCollectGoldObjective = true;
             f.HasLearnedToOpenGoldChest = true;
             f.HasRedeemedCollectMissingShardsObjective = true;
             f.NbNormalPatternPackBought = 1;
             // The one change from the previous row, and enough to turn None into
             // OpenPatternPanel.
             f.CanBuyACompletePack = true;
         },
         Lesson::OpenPatternPanel},
        {"the chest lesson comes before the panel lesson",
         [](MenuTutorialFacts& f) {
             f.HasRedeemedCollectGoldObjective = true;
             // The chest is not learned and the swap is not learned either, so both lessons apply
             // and only their order decides.
             f.HasRedeemedCollectMissingShardsObjective = true;
         },
         Lesson::OpenGoldChest},
        {"third slot just opened",
         [](MenuTutorialFacts& f) {
             f.MainStep = 5;
             f.UnlockedDeckSlotIndex = 2;
             f.HasLearnedToSwapPackInDeck = true;
         },
         Lesson::FillNewSlot},
        {"third slot open but the swap not learned", [](MenuTutorialFacts& f) { f.UnlockedDeckSlotIndex = 2; },
         Lesson::None},
        {"third slot already filled",
         [](MenuTutorialFacts& f) {
             f.UnlockedDeckSlotIndex = 2;
             f.HasLearnedToSwapPackInDeck = true;
             f.HasLearnedToAddPackInDeck = true;
         },
         Lesson::None},
        {"a fourth slot is no lesson",
         [](MenuTutorialFacts& f) {
             // HasLearnedToAddPackInDeck is still false here, yet no lesson follows: the new slot
             // is taught at index 2.
             f.UnlockedDeckSlotIndex = 3;
             f.HasLearnedToSwapPackInDeck = true;
         },
         Lesson::None},
    };
    for (const StartCase& c : cases) {
        // Each row starts from fresh facts, so flags set by one row cannot leak into the next.
        MenuTutorialFacts facts = AtStep4();
        c.Adjust(facts);
        EXPECT_EQ(MenuStartLessonOf(facts), c.Expected) << c.Name;
    }
}

TEST(MenuTutorialRules, OpeningThePanelLeadsToBrowsingOnlyAfterTheFirstPack) {
    // The count must be exactly 1 for browsing: 0 takes the same branch as 2 and 3.
    for (int bought : {0, 1, 2, 3}) {
        MenuTutorialFacts facts = AtStep4();
        facts.NbNormalPatternPackBought = bought;
        EXPECT_EQ(LessonAfterOpeningPatternPanel(facts),
                  bought == 1 ? MenuInputModeEnum::BrowseCollectionOnly : MenuInputModeEnum::SelectNewlyBoughtPackOnly)
            << bought << " packs bought";
    }
}

TEST(MenuTutorialRules, ClosingThePanelExplainsTheNewPackThenTheBiggerDeck) {
    EXPECT_EQ(PlayMessageAfterClosingPatternPanel(5), "tuto/explain_newpack_play");
    EXPECT_EQ(PlayMessageAfterClosingPatternPanel(6), "tuto/explain_twopacks_play");
    // 4 and 7 sit just outside the two steps that have a message. An empty string means there is
    // none, so a caller can test for it.
    for (int step : {0, 4, 7}) EXPECT_TRUE(PlayMessageAfterClosingPatternPanel(step).empty()) << step;
}

TEST(MenuTutorialRules, TheGoldChestHandsOutTheNextObjectiveOnlyOnceAPackIsCompleteByShards) {
    // The same facts are asked twice with one flag changed in between, so the answer can only come
    // from that flag.
    MenuTutorialFacts facts = AtStep4();
    EXPECT_FALSE(GoldChestOpeningRedeemsNextObjective(facts));
    facts.HasPackCompletedByShards = true;
    EXPECT_TRUE(GoldChestOpeningRedeemsNextObjective(facts));
}

} // namespace
} // namespace odlet
