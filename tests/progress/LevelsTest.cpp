// Levels and the global rank: rank thresholds, hard mode, locked patterns,
// whole coins and the crediting rules of a level with all its XP.
#include "tests/progress/ProgressFixture.h"

namespace odlet {
namespace {

class LevelsTest : public ProgressTest {
protected:
    // Open slots up to a level index and put xp on each level.
    void UnlockLevels(int lastIndex) {
        for (int i = 1; i <= lastIndex; ++i) Record().UnlockNextSlot(false);
    }
};

TEST_F(LevelsTest, RankCountsTheBoundsTheSummedXpCovers) {
    // Bounds are 1000, 2000, 3000... so the first k bounds sum to 500 k (k + 1).
    struct Case {
        float xp;
        int rank;
        int rankXP;
    } cases[] = {{999, 0, 999}, {1000, 1, 0}, {2999, 1, 1999}, {3000, 2, 0}, {78000, 12, 0}};
    // XP is spread over the levels from the top; the rank ignores which level earned it.
    for (const Case& c : cases) {
        ResetRecord();
        UnlockLevels(11);
        float left = c.xp;
        for (int level = 11; level >= 0 && left > 0; --level) {
            SetFilledDeckItems(level + 1);
            float bound = 1000.0f * (level + 1);
            float put = std::min(left, bound);
            Record().LevelCollection().IncreaseCurrentDeckGameCounter(put, 0);
            left -= put;
        }
        EXPECT_EQ(Record().LevelCollection().Rank(), c.rank) << c.xp;
        EXPECT_EQ(Record().LevelCollection().RankXP(), c.rankXP) << c.xp;
        EXPECT_EQ(Record().LevelCollection().IsRankPlatinium(), c.rank == 12);
    }
    // Bounds lowered by a new release: the surplus past all of them is rank XP.
    _config.LevelConfigs[0].XPBound = 500;
    Record().LevelCollection().CalculateGlobalRank();
    EXPECT_EQ(Record().LevelCollection().Rank(), 12);
    EXPECT_EQ(Record().LevelCollection().RankXP(), 500);
}

TEST_F(LevelsTest, HardModeComesEveryFrequencyGamesFromItsLevel) {
    // Unlock index 3 and beyond, frequency 3.
    Level below(2);
    std::vector<std::pair<int, bool>> counters = {{0, false}, {3, false}, {6, true}, {7, false}, {9, true}};
    for (auto [counter, hard] : counters) {
        Level level(4);
        for (int i = 0; i < counter; ++i) level.IncreaseGameCounter(0, 0);
        EXPECT_EQ(level.HasReachedHardMode(), hard) << counter;
    }
    EXPECT_FALSE(below.HasReachedHardMode());
    // At the unlock index itself, past the XP fraction, counter 0 is already hard.
    Level atUnlock(3);
    atUnlock.IncreaseGameCounter(2100, 0); // 0.525 of 4000
    EXPECT_FALSE(atUnlock.HasReachedHardMode()); // counter is now 1
    atUnlock.IncreaseGameCounter(0, 0);
    atUnlock.IncreaseGameCounter(0, 0);
    EXPECT_TRUE(atUnlock.HasReachedHardMode()); // counter 3
    Level fresh(3);
    EXPECT_FALSE(fresh.HasReachedHardMode()); // below the XP fraction
}

TEST_F(LevelsTest, NewSlotPatternsOpenAsTheLevelGainsXp) {
    // Level 1 has a bound of 2000.
    struct Case {
        float xp;
        int locked;
    } cases[] = {{0, 4}, {59, 4}, {60, 3}, {159, 3}, {160, 2}, {299, 2}, {300, 1}, {479, 1}, {480, 0}};
    for (const Case& c : cases) {
        Level level(1);
        level.IncreaseGameCounter(c.xp, 0);
        EXPECT_EQ(level.NbPatternLockedByProgress(), c.locked) << c.xp;
    }
    Level first(0);
    EXPECT_EQ(first.NbPatternLockedByProgress(), 0);
}

TEST_F(LevelsTest, WholeCoinsAreTheOnesCrossed) {
    SetFilledDeckItems(1);
    LevelCollection& levels = Record().LevelCollection();
    EXPECT_EQ(levels.IncreaseCurrentDeckGameCounter(0, 2.7f), 2);
    EXPECT_EQ(levels.IncreaseCurrentDeckGameCounter(0, 1.5f), 2); // 2.7 + 1.5 = 4.2
    EXPECT_NEAR(levels.CurrentDeckLevel()->GainInCoins(), 4.2f, 1e-4);
    EXPECT_EQ(levels.IncreaseCurrentDeckTokenGameCounter(GameModeEnum::UnlimitedFlip, 0.9f), 1);
    EXPECT_EQ(levels.CurrentDeckLevel()->UnlimitedFlipGameCounter(), 1);
}

TEST_F(LevelsTest, AFullLevelOnlyCountsTheGameUnlessTheDeckIsFull) {
    engine::LogCapture log;
    UnlockLevels(11);
    for (int filled : {11, 12}) {
        SetFilledDeckItems(filled);
        LevelCollection& levels = Record().LevelCollection();
        levels.IncreaseCurrentDeckGameCounter(1e6f, 0); // past the bound: all XP gained
        ASSERT_TRUE(levels.CurrentDeckLevel()->HasGainAllXP());
        int games = levels.CurrentDeckLevel()->NormalGameCounter();
        int coins = levels.IncreaseCurrentDeckGameCounter(100, 30);
        EXPECT_EQ(levels.CurrentDeckLevel()->NormalGameCounter(), games + 1);
        EXPECT_FLOAT_EQ(levels.CurrentDeckLevel()->XP(), 1000.0f * filled);
        EXPECT_EQ(coins, filled == 12 ? 30 : 0) << filled;
    }
    EXPECT_TRUE(log.Contains("trying to give xp"));
}

TEST_F(LevelsTest, LevelsUnlockOnlyInOrder) {
    engine::LogCapture log;
    LevelCollection& levels = Record().LevelCollection();
    EXPECT_FALSE(levels.AttemptUnlockLevel(2));
    EXPECT_FALSE(levels.AttemptUnlockLevel(0));
    EXPECT_TRUE(levels.AttemptUnlockLevel(1));
    EXPECT_EQ(levels.Levels().size(), 2u);
    EXPECT_TRUE(log.Contains("ERROR Unlocking level index 2"));
}

TEST_F(LevelsTest, RulesLookups) {
    float next = 0;
    EXPECT_FLOAT_EQ(_config.GetNormalTimer(1, 0, next), 7);
    EXPECT_FLOAT_EQ(next, 2.0f);
    EXPECT_FLOAT_EQ(_config.GetNormalTimer(1, 3, next), 10);
    EXPECT_FLOAT_EQ(next, 9);
    EXPECT_EQ(_config.GetAccelerateChestPriceInCoin(VirtualMoneyTypeEnum::Wood, 10), 3); // 3.9 truncated
    EXPECT_EQ(_config.GetAccelerateChestPriceInCoin(VirtualMoneyTypeEnum::Coin, 10), 2);
    // The price row stays at the last one after more purchases than rows.
    EXPECT_EQ(_config.GetPackPriceInCoin(1), 10);
    EXPECT_EQ(_config.GetPackPriceInCoin(7), 20);
    EXPECT_EQ(_config.GetMinDeckItemToPlay(GameModeEnum::Normal), 1);
}

} // namespace
} // namespace odlet
