// The Odlet timers of a running game: the dual gauges of normal games and
// their time bank, hard mode, and the unlimited-flip gauge.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class GameTimersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRush(false);
    }
    // Lets the gauge run down to the given time left (whole frames).
    void RunGaugeDownTo(float left) {
        ASSERT_TRUE(RunUntil([this, left] { return _ui->GaugeLeft <= left + 0.001f; }));
    }
    bool WaitForOdletReady(int count) {
        return RunUntil([this, count] { return Lines("odlet ready") >= count && _ui->Listening; });
    }
};

TEST_F(GameTimersTest, TheFirstOdletsGaugeHoldsItsTimeAndTheNextOdletsByPairsLeft) {
    struct Case {
        bool hard;
        float capacity, dualStep;
    } cases[] = {{false, 14 + 13, 13}, {true, (14 + 13) * 0.5f, 13 * 0.5f}};
    for (const Case& c : cases) {
        SetHardMode(c.hard);
        StartGame(FixedPatchwork::Fresh(4));
        EXPECT_FLOAT_EQ(_ui->GaugeCapacity, c.capacity);
        EXPECT_FLOAT_EQ(_ui->GaugeDualStep, c.dualStep);
        EXPECT_TRUE(_game->NormalIsHard() == c.hard);
    }
}

// The worked example through a running game: gauges 10 + 8 (found with
// 11 s left), 9 + 7 (found with 4 s left), then 8 + 6 starting at 11 s and
// topped up to 14 s by the bank. The pairs made between finds give those
// timers: 6 pairs left at the start, 4 at the second Odlet, 2 at the third.
TEST_F(GameTimersTest, TheTimeBankCarriesTimeFromOdletToOdlet) {
    _config.Normal_DoublonLeftToTimer_Level1 = {5, 6, 8, 7, 9, 8, 10};
    _config.TimerPercentRefillOnFlip_Normal = 0;
    StartGame(FixedPatchwork::Fresh(6));
    EXPECT_FLOAT_EQ(_ui->GaugeCapacity, 18);
    EXPECT_FLOAT_EQ(_ui->GaugeLeft, 18);

    Pair(3, 4);
    RunGaugeDownTo(11);
    Claim(0);
    EXPECT_NEAR(_game->TimeBank().TotalTimeBonus(), 3, 0.05f);
    ASSERT_TRUE(WaitForOdletReady(2));
    EXPECT_FLOAT_EQ(_ui->GaugeCapacity, 16);
    EXPECT_FLOAT_EQ(_ui->GaugeLeft, 16);

    Pair(7, 8);
    RunGaugeDownTo(4);
    Claim(1);
    EXPECT_NEAR(_game->TimeBank().PreviousMalus, -3, 0.05f);
    EXPECT_NEAR(_game->TimeBank().TotalTimeBonus(), 3, 0.05f);
    ASSERT_TRUE(WaitForOdletReady(3));
    EXPECT_FLOAT_EQ(_ui->GaugeCapacity, 14);
    EXPECT_NEAR(_ui->GaugeLeft, 14, 0.1f);
    EXPECT_NEAR(_game->TimeBank().TotalTimeBonus(), 0, 0.05f);
    EXPECT_EQ(_observer.StartingWith("bank pay").size(), 1u);
}

TEST_F(GameTimersTest, ASkipClearsTheMalusSoTheNextOdletStartsFull) {
    _config.Normal_DoublonLeftToTimer_Level1 = {5, 6, 8, 7, 9, 8, 10};
    _config.TimerPercentRefillOnFlip_Normal = 0;
    StartGame(FixedPatchwork::Fresh(6));
    RunGaugeDownTo(6); // 2 s under the marker
    Claim(0);
    ASSERT_TRUE(WaitForOdletReady(2));
    ASSERT_LT(_game->TimeBank().PreviousMalus, 0);
    ASSERT_TRUE(RunUntil([this] { return Lines("skip") == 1; }));
    EXPECT_FLOAT_EQ(_game->TimeBank().PreviousMalus, 0);
    ASSERT_TRUE(WaitForOdletReady(3));
    EXPECT_FLOAT_EQ(_ui->GaugeLeft, _ui->GaugeCapacity);
}

TEST_F(GameTimersTest, TheUnlimitedFlipGaugeIsSetUpAgainAtEachOdletFromThePairsLeft) {
    // The curve gives 8 s plus 1 s per pair left.
    StartGame(FixedPatchwork::Fresh(10), GameModeEnum::UnlimitedFlip);
    EXPECT_FLOAT_EQ(_ui->GaugeCapacity, 18);
    Claim(0);
    ASSERT_TRUE(WaitForOdletReady(2));
    // The next Odlet took a pair and the balance turned one more.
    EXPECT_EQ(_game->NumberOfDoublonOrTemporaryFalseLeft(), 8);
    EXPECT_FLOAT_EQ(_ui->GaugeCapacity, 16);
    EXPECT_FLOAT_EQ(_ui->GaugeLeft, 16);
}

TEST_F(GameTimersTest, ATimeFreezeStopsTheGaugeUntilTheNextOdlet) {
    GiveBoosters(BoosterTypeEnum::TimeFreeze, 1);
    StartGame(FixedPatchwork::Fresh(6));
    Seconds(1);
    ASSERT_TRUE(_ui->UseBooster(BoosterTypeEnum::TimeFreeze));
    EXPECT_EQ(_view->Count("freeze on"), 1);
    float left = _ui->GaugeLeft;
    Seconds(5);
    EXPECT_FLOAT_EQ(_ui->GaugeLeft, left);
    Claim(0);
    ASSERT_TRUE(WaitForOdletReady(2));
    EXPECT_GE(_view->Count("freeze off"), 1);
    EXPECT_TRUE(_ui->GaugeStarted);
}

TEST_F(GameTimersTest, AnAutomaticTimeFreezeHoldsTheGaugeAtTimeOverInsteadOfASkip) {
    GiveBoosters(BoosterTypeEnum::TimeFreeze, 1);
    StartGame(FixedPatchwork::Fresh(3));
    ASSERT_TRUE(RunUntil([this] { return _ui->Count("time over") == 1; }));
    EXPECT_EQ(_record->TimeFreezeBoostStock(), 0);
    EXPECT_EQ(_ui->TimeFreezes, 1);
    Seconds(10);
    EXPECT_EQ(Lines("skip popup 2"), 0);
    EXPECT_TRUE(_ui->Listening);
}

} // namespace
} // namespace odlet
