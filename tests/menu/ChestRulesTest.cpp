// The chests' rules: the look by content and countdown, the countdown's
// text, the press matrix, the open-now price and its payment, and what an
// opening refreshes or teaches.
#include "menu/ChestRules.h"

#include "progress/GameConfigSO.h"
#include "progress/ObjectiveCollection.h"
#include "progress/Objectives.h"
#include "progress/Tutorial.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {
namespace {

TEST(ChestRules, TheLookFollowsTheContentAndTheCountdown) {
    struct Case {
        // Content is tested before the time: 0 inside with 120 seconds left is still Empty, and a
        // negative content counts as empty too.
        int Content;
        // Below zero means that no wait is left. Exactly 0 still counts as waiting, so 40 inside
        // is Waiting at 0 and Ready at -0.5.
        float SecondsLeft;
        ChestStateEnum Look;
    } cases[] = {
        {0, -1, ChestStateEnum::Empty},      {0, 120, ChestStateEnum::Empty},     {-3, -1, ChestStateEnum::Empty},
        {1, -1, ChestStateEnum::Ready},      {40, -0.5f, ChestStateEnum::Ready},  {40, 0, ChestStateEnum::Waiting},
        {40, 0.4f, ChestStateEnum::Waiting}, {40, 7200, ChestStateEnum::Waiting},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chest_rules::LookOf(c.Content, c.SecondsLeft), c.Look)
            << c.Content << " inside, " << c.SecondsLeft << " s left";
}

// The seconds are cut down, not rounded: 3599.5 stays at 59:59 and does not jump to the hour
// format early. The second number is padded to two digits and the first is not, so 547 seconds
// read 9:07. Hours do not wrap at a day: 90061 seconds are 25 hours, 1 minute and 1 second, shown
// as 25:01. Anything below zero shows 0:00.
TEST(ChestRules, TheCountdownShowsHoursAndMinutesFromAnHourOnElseMinutesAndSeconds) {
    struct Case {
        float SecondsLeft;
        const char* Text;
    } cases[] = {
        {3599, "59:59"},  {3600, "1:00"},   {59, "0:59"},     {9, "0:09"},      {547, "9:07"},
        {3900, "1:05"},   {0, "0:00"},      {-1, "0:00"},     {59.9f, "0:59"},  {3599.5f, "59:59"},
        {86399, "23:59"}, {86400, "24:00"}, {90061, "25:01"}, {36000, "10:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(chest_rules::CountdownLabel(c.SecondsLeft), c.Text) << c.SecondsLeft;
}

TEST(ChestRules, APressRefusesAnEmptyChestOpensAReadyOneAndOffersToOpenOneThatWaits) {
    struct Case {
        bool Empty, Ready;
        ChestPressEnum Press;
    } cases[] = {
        {true, false, ChestPressEnum::Refuse},
        {false, true, ChestPressEnum::Open},
        {false, false, ChestPressEnum::OfferOpenNow},
        // An empty chest is never ready, but emptiness decides first.
        {true, true, ChestPressEnum::Refuse},
    };
    for (const Case& c : cases) EXPECT_EQ(chest_rules::PressOf(c.Empty, c.Ready), c.Press) << c.Empty << c.Ready;
}

// Minutes are rounded down, so 119.99 seconds count as 1 and the last minute counts as 0. Negative
// time is held at 0 and cannot give a negative price.
TEST(ChestRules, ThePriceUsesTheWholeMinutesLeft) {
    struct Case {
        float SecondsLeft;
        int Minutes;
    } cases[] = {{119, 1}, {59, 0}, {120, 2}, {119.99f, 1}, {0, 0}, {-1, 0}, {7199, 119}};
    for (const Case& c : cases) EXPECT_EQ(chest_rules::MinutesLeftForPrice(c.SecondsLeft), c.Minutes) << c.SecondsLeft;

    // Each chest reads its own curve: 10 coins a minute for wood, 20 for gold.
    GameConfigSO config;
    // The curves take minutes and give coins. Between the keys (0, 0) and (100, 1000) one minute
    // lies at 10 coins, which is the price expected for 119 seconds.
    config.AccelerateChest_Wood_TimeLeftToNbCoin.Keys = {{0, 0}, {100, 1000}};
    config.AccelerateChest_Gold_TimeLeftToNbCoin.Keys = {{0, 0}, {100, 2000}};
    EXPECT_EQ(chest_rules::OpenNowPrice(config, VirtualMoneyTypeEnum::Wood, 119), 10);
    EXPECT_EQ(chest_rules::OpenNowPrice(config, VirtualMoneyTypeEnum::Gold, 119), 20);
    // With 59 seconds left there are 0 whole minutes, so the curve is read at its first key and
    // the price is 0.
    EXPECT_EQ(chest_rules::OpenNowPrice(config, VirtualMoneyTypeEnum::Wood, 59), 0);
}

// Readiness is decided before the price and the coins, so a ready chest priced at 30 opens with no
// coins at all. Otherwise having exactly the price is enough. A price of 0 still goes through
// PayThenOpen, even with 0 coins, whereas a negative price is refused however many coins there
// are.
TEST(ChestRules, PayingOpensAReadyChestForFreeAndTakesThePriceOnlyWhenTheCoinsAreThere) {
    struct Case {
        bool Ready;
        int Price, Coins;
        OpenNowPaymentEnum Payment;
    } cases[] = {
        {false, 30, 30, OpenNowPaymentEnum::PayThenOpen}, {false, 30, 100, OpenNowPaymentEnum::PayThenOpen},
        {false, 30, 29, OpenNowPaymentEnum::Refused},     {false, 0, 0, OpenNowPaymentEnum::PayThenOpen},
        {false, -5, 100, OpenNowPaymentEnum::Refused},    {true, 30, 0, OpenNowPaymentEnum::OpenFree},
        {true, 0, 0, OpenNowPaymentEnum::OpenFree},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chest_rules::PaymentOf(c.Ready, c.Price, c.Coins), c.Payment)
            << c.Ready << " " << c.Price << " " << c.Coins;
}

// An objective of that type, still running or complete, redeemed or not.
class HeldObjective final : public BaseObjective {
public:
    // Sets the inherited flags directly, so a case can start as completed or redeemed without
    // playing the objective through.
    HeldObjective(ObjectiveTypeEnum type, bool complete, bool redeemed) : BaseObjective(type) {
        _isComplete = complete;
        _isRedeemed = redeemed;
    }
};

std::unique_ptr<IObjective> Objective(bool openChest, bool complete, bool redeemed) {
    // DoFlip serves as the objective that has nothing to do with chests.
    return std::make_unique<HeldObjective>(openChest ? ObjectiveTypeEnum::OpenAChest : ObjectiveTypeEnum::DoFlip,
                                           complete, redeemed);
}

TEST(ChestRules, TheObjectiveInPlayDecidesWhetherAnOpeningRefreshesTheCard) {
    struct Case {
        bool Held, OpenChest, Complete, Redeemed;
        bool Refreshes;
        const char* What;
    } cases[] = {
        {false, false, false, false, false, "no objective"},
        {true, true, false, false, true, "an open-a-chest objective running"},
        {true, false, false, false, false, "another objective running"},
        {true, true, true, false, true, "an open-a-chest objective completed, not redeemed"},
        {true, true, true, true, false, "an open-a-chest objective already redeemed"},
        {true, false, true, false, false, "another objective completed"},
    };
    for (const Case& c : cases) {
        // A fresh collection for each case keeps an objective of one row from deciding the next.
        ObjectiveCollection objectives;
        if (c.Held) objectives.AddObjective(Objective(c.OpenChest, c.Complete, c.Redeemed));
        // Checks the setup first: a completed objective is no longer the active one, although the
        // collection holds it. The rule therefore cannot rely on ActiveObjective alone, since a
        // completed but unredeemed open-a-chest objective must still refresh the card.
        ASSERT_EQ(objectives.ActiveObjective() != nullptr, c.Held && !c.Complete) << c.What;
        EXPECT_EQ(chest_rules::OpeningRefreshesObjectiveCard(objectives), c.Refreshes) << c.What;
    }
}

TEST(ChestRules, TheGoldLessonIsTaughtOnceAfterTheCollectGoldReward) {
    // Of the four combinations just one teaches: the reward is redeemed and the lesson is not yet
    // learned. Having learned it without the reward changes nothing.
    struct Case {
        bool Redeemed, Learned, Teaches;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        Tutorial tutorial;
        tutorial.HasRedeemedCollectGoldObjective = c.Redeemed;
        tutorial.HasLearnedToOpenGoldChest = c.Learned;
        EXPECT_EQ(chest_rules::GoldOpeningTeachesTheLesson(tutorial), c.Teaches) << c.Redeemed << c.Learned;
    }
}

} // namespace
} // namespace odlet
