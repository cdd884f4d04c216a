// Odlet timer lookups, the hard-mode hidden timer and the rush step timer.
#include "game/GameRules.h"
#include "game/HiddenOdletRushTimerController.h"
#include "game/HiddenTemporaryFlipTimerController.h"
#include "progress/GameConfigSO.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using State = HiddenTemporaryFlipTimerStateEnum;

// By pairs left the table reads 10 + n seconds, so a result names the lookup that gave it: 15 s
// can only come from 5 pairs. Only level 1's table is filled.
GameConfigSO OneSlotTimers() {
    GameConfigSO config;
    // By pairs left: 0 -> 10 s, 1 -> 11 s, ...
    config.Normal_DoublonLeftToTimer_Level1 = {10, 11, 12, 13, 14, 15, 16, 17};
    config.HardModeTimerMultiplier = 0.5f;
    return config;
}

TEST(TimerRulesTest, LockedPatternsLengthenTheFirstOdletsOneLookupAtATime) {
    // Hard mode with 2 locked patterns and 3 pairs left at every lookup:
    // timed for 5, 4, then 3 pairs, each halved.
    GameConfigSO config = OneSlotTimers();
    // CalculateNormalTimer lowers this variable by one per lookup until it reaches 0, so the steps
    // must run in order on the same variable. The first reads 3 + 2 = 5 pairs, 15 s, and for the
    // next Odlet 4 pairs, 14 s.
    int shift = 2;
    struct Step {
        float timer, next;
        int shiftAfter;
    } steps[] = {{15 * 0.5f, 14 * 0.5f, 1}, {14 * 0.5f, 13 * 0.5f, 0}, {13 * 0.5f, 12 * 0.5f, 0}};
    for (const Step& step : steps) {
        game_rules::NormalTimer timer = game_rules::CalculateNormalTimer(config, 1, 3, shift, true);
        EXPECT_FLOAT_EQ(timer.Timer, step.timer);
        EXPECT_FLOAT_EQ(timer.NextOdletDuration, step.next);
        EXPECT_EQ(shift, step.shiftAfter);
    }
}

TEST(TimerRulesTest, TheFirstDualGaugeHoldsBothOdletsTimes) {
    game_rules::DualTimerSetup setup = game_rules::FirstDualTimer({10, 8});
    EXPECT_FLOAT_EQ(setup.TimerDuration, 18);
    EXPECT_FLOAT_EQ(setup.DualStep, 8);
    EXPECT_FLOAT_EQ(setup.TimeLeftFromPrevious, 10);
    EXPECT_FLOAT_EQ(setup.BonusTime, 0);
}

TEST(TimerRulesTest, TemporaryFlipTimerWaitsHalfTheWaitFirstThenAlternates) {
    HiddenTemporaryFlipTimerController timer;
    timer.Setup(12, 4);
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.State(), State::WaitingForNextTemporaryFlip);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 6);

    // 6 s less 2.5 s leaves 3.5 s; a tick of exactly what is left already counts as expired and
    // returns false.
    struct Step {
        float tick;
        bool goesOn;
        float leftAfter;
    } firstWait[] = {{2.5f, true, 3.5f}, {3.5f, false, 0}};
    timer.StartTimer();
    for (const Step& step : firstWait) {
        EXPECT_EQ(timer.TryDecreaseTimer(step.tick), step.goesOn);
        EXPECT_FLOAT_EQ(timer.TimeLeft(), step.leftAfter);
    }
    // An expired wait stops the timer by itself, so it stays idle until Resume starts the next
    // one.
    EXPECT_FALSE(timer.IsStarted());

    // Resume switches the state and refills the gauge at each call, even with time left: the 4 s
    // are not run down here before the second call gives the full 12 s.
    struct Resume {
        State state;
        float left;
    } resumes[] = {{State::WaitingForSpoiling, 4}, {State::WaitingForNextTemporaryFlip, 12}};
    for (const Resume& r : resumes) {
        timer.Resume();
        EXPECT_TRUE(timer.IsStarted());
        EXPECT_EQ(timer.State(), r.state);
        EXPECT_FLOAT_EQ(timer.TimeLeft(), r.left);
    }
}

TEST(TimerRulesTest, AnExpiringStepStopsAtZeroEvenWhenOvershot) {
    HiddenOdletRushTimerController timer;
    timer.Setup(3);
    EXPECT_FALSE(timer.IsStarted());
    timer.StartTimer();
    EXPECT_TRUE(timer.TryDecreaseTimer(2));
    // Only 1 s is left, so a tick of 5 would reach -4 without the stop at zero.
    EXPECT_FALSE(timer.TryDecreaseTimer(5));
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0);
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_FLOAT_EQ(timer.InitialTimeGauge(), 3);
}

} // namespace
} // namespace odlet
