// The time bank of normal games and the dual gauges it sets up.
#include "game/GameRules.h"
#include "game/TimeMolusController.h"

#include <gtest/gtest.h>

#include <vector>

namespace odlet {
namespace {

using game_rules::DualTimerSetup;
using game_rules::NormalTimer;

// The gauge's time left right after a set-up, before and after the bonus.
float LeftBeforeBonus(const DualTimerSetup& s) { return s.DualStep + s.TimeLeftFromPrevious; }
float LeftAfterBonus(const DualTimerSetup& s) { return LeftBeforeBonus(s) + s.BonusTime; }

TEST(TimeBankTest, StoreBanksTimeAboveTheMarkerAndKeepsTimeBelowAsMalus) {
    struct Case {
        std::vector<float> finds; // time above the marker at each find
        float bank, malus;
    } cases[] = {
        {{3}, 3, 0},        {{0}, 0, 0}, // exactly at the marker: nothing banked, malus 0
        {{-2}, 0, -2},      {{3, -1.5f}, 3, -1.5f},
        {{-1.5f, 2}, 2, 0}, // a later gain clears the malus
        {{1, 2}, 3, 0},
    };
    for (const Case& c : cases) {
        TimeMolusController bank;
        for (float find : c.finds) bank.StoreTimeBonus(find);
        EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), c.bank);
        EXPECT_FLOAT_EQ(bank.PreviousMalus, c.malus);
    }
}

TEST(TimeBankTest, RetrievePaysAtMostWhatIsAskedAndWhatIsBanked) {
    struct Case {
        float banked, asked, paid, left;
    } cases[] = {{3, 3, 3, 0}, {3, 1, 1, 2}, {2, 5, 2, 0}, {0, 4, 0, 0}};
    for (const Case& c : cases) {
        TimeMolusController bank;
        if (c.banked > 0) bank.StoreTimeBonus(c.banked);
        EXPECT_FLOAT_EQ(bank.RetrieveTimeBonus(c.asked), c.paid);
        EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), c.left);
    }
}

// The worked example: 10 + 8, found with 11 s left; 9 + 7, found with 4 s
// left; then 8 + 6 starts at 11 s and the bank brings it to 14.
TEST(TimeBankTest, WorkedExampleOfThreeOdlets) {
    TimeMolusController bank;
    DualTimerSetup first = game_rules::FirstDualTimer(NormalTimer{10, 8});
    EXPECT_FLOAT_EQ(first.TimerDuration, 18);
    EXPECT_FLOAT_EQ(LeftAfterBonus(first), 18);

    bank.StoreTimeBonus(11 - first.DualStep);
    EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), 3);
    DualTimerSetup second = game_rules::NextDualTimer(NormalTimer{9, 7}, bank);
    EXPECT_FLOAT_EQ(second.TimerDuration, 16);
    EXPECT_FLOAT_EQ(LeftAfterBonus(second), 16);
    EXPECT_FLOAT_EQ(second.BonusTime, 0);

    bank.StoreTimeBonus(4 - second.DualStep);
    EXPECT_FLOAT_EQ(bank.PreviousMalus, -3);
    EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), 3);
    DualTimerSetup third = game_rules::NextDualTimer(NormalTimer{8, 6}, bank);
    EXPECT_FLOAT_EQ(third.TimerDuration, 14);
    EXPECT_FLOAT_EQ(third.TimeLeftFromPrevious, 5);
    EXPECT_FLOAT_EQ(LeftBeforeBonus(third), 11);
    EXPECT_FLOAT_EQ(third.BonusTime, 3);
    EXPECT_FLOAT_EQ(LeftAfterBonus(third), 14);
    EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), 0);
}

TEST(TimeBankTest, MalusTakesFromTheNextOdletsOwnTimeAndTheBankMakesItUp) {
    struct Case {
        float banked, malus; // before the next Odlet
        float timer, next;   // its t and d
        float carried, bonus, bankAfter;
    } cases[] = {
        {0, 0, 9, 7, 9, 0, 0},    // no malus: the whole own time
        {5, 0, 9, 7, 9, 0, 5},    // the bank pays only to make up a malus
        {0, -3, 9, 7, 6, 0, 0},   // nothing banked
        {1, -3, 9, 7, 6, 1, 0},   // the bank pays what it has
        {10, -12, 9, 7, 0, 9, 1}, // a malus beyond t leaves 0 s; the bank pays at most t
    };
    for (const Case& c : cases) {
        TimeMolusController bank;
        if (c.banked > 0) bank.StoreTimeBonus(c.banked);
        if (c.malus < 0) bank.StoreTimeBonus(c.malus);
        DualTimerSetup setup = game_rules::NextDualTimer(NormalTimer{c.timer, c.next}, bank);
        EXPECT_FLOAT_EQ(setup.TimerDuration, c.timer + c.next);
        EXPECT_FLOAT_EQ(setup.DualStep, c.next);
        EXPECT_FLOAT_EQ(setup.TimeLeftFromPrevious, c.carried);
        EXPECT_FLOAT_EQ(setup.BonusTime, c.bonus);
        EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), c.bankAfter);
    }
}

TEST(TimeBankTest, AClearedMalusGivesTheNextOdletItsFullTime) {
    TimeMolusController bank;
    bank.StoreTimeBonus(2);
    bank.StoreTimeBonus(-4);
    bank.ClearPreviousMalus(); // a skip
    DualTimerSetup setup = game_rules::NextDualTimer(NormalTimer{9, 7}, bank);
    EXPECT_FLOAT_EQ(setup.TimeLeftFromPrevious, 9);
    EXPECT_FLOAT_EQ(setup.BonusTime, 0);
    EXPECT_FLOAT_EQ(bank.TotalTimeBonus(), 2);
}

} // namespace
} // namespace odlet
