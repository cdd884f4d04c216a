// Levels and the global rank: rank thresholds, hard mode, locked patterns,
// whole coins and the crediting rules of a level with all its XP.
#include "tests/progress/ProgressFixture.h"

#include <cereal/archives/portable_binary.hpp>

#include <sstream>

namespace odlet {
namespace {

class LevelsTest : public ProgressTest {
protected:
    // Open slots up to a level index and put xp on each level.
    void UnlockLevels(int lastIndex) {
        for (int i = 1; i <= lastIndex; ++i) Record().UnlockNextSlot(false);
    }
    // A level as a save would bring it back, with any XP and game counter.
    static Level SavedLevel(int index, float xp, int normalGames) {
        std::stringstream bytes;
        {
            cereal::PortableBinaryOutputArchive out(bytes);
            out(index, xp, 0.0f, normalGames, 0, 0, false);
        }
        Level level;
        cereal::PortableBinaryInputArchive in(bytes);
        in(level);
        return level;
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
    atUnlock.IncreaseGameCounter(2100, 0);       // 0.525 of 4000
    EXPECT_FALSE(atUnlock.HasReachedHardMode()); // counter is now 1
    atUnlock.IncreaseGameCounter(0, 0);
    atUnlock.IncreaseGameCounter(0, 0);
    EXPECT_TRUE(atUnlock.HasReachedHardMode()); // counter 3
    Level fresh(3);
    EXPECT_FALSE(fresh.HasReachedHardMode()); // below the XP fraction
    EXPECT_TRUE(SavedLevel(3, 2100, 0).HasReachedHardMode());
    EXPECT_FALSE(SavedLevel(3, 2000, 0).HasReachedHardMode()); // exactly the fraction is not past it
    EXPECT_FALSE(SavedLevel(3, 2100, 4).HasReachedHardMode());
}

TEST_F(LevelsTest, TheRushComesPastItsXpFractionAtItsLevel) {
    // Unlock index 2 (bound 3000) past a fraction of 0.5.
    struct Case {
        int index;
        float xp;
        bool rush;
    } cases[] = {{1, 2000, false}, {2, 0, false}, {2, 1500, false}, {2, 1501, true}, {3, 0, true}, {11, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(SavedLevel(c.index, c.xp, 0).HasOdletRush(), c.rush) << c.index << " " << c.xp;

    engine::LogCapture log;
    SavedLevel(2, 750, 0).HasOdletRush();
    EXPECT_TRUE(log.Contains("Obtain Odlet Rush at 0.5%, currently at 0.25%"));

    // The current deck's level decides for the next game.
    UnlockLevels(2);
    SetFilledDeckItems(2);
    EXPECT_FALSE(Record().LevelCollection().WillCurrentDeckTriggerOdletRush());
    SetFilledDeckItems(3);
    Record().LevelCollection().IncreaseCurrentDeckGameCounter(1600, 0);
    EXPECT_TRUE(Record().LevelCollection().WillCurrentDeckTriggerOdletRush());
}

TEST_F(LevelsTest, FlipsPerOdletGrowWithTheDeck) {
    int expected[] = {1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int index = 0; index < 12; ++index) EXPECT_EQ(Level(index).NbFlipPerOdlet(), expected[index]) << index;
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

TEST_F(LevelsTest, TheCurrentDeckTellsWhatTheNextGameWillGrant) {
    LevelCollection& levels = Record().LevelCollection();
    SetFilledDeckItems(0);
    EXPECT_EQ(levels.CurrentDeckLevel(), nullptr);
    EXPECT_EQ(levels.IncreaseCurrentDeckGameCounter(100, 5), 0);

    SetFilledDeckItems(1); // bound 1000
    EXPECT_TRUE(levels.WillCurrentDeckGrantXP());
    EXPECT_FALSE(levels.WillAdditionnalXPInCurrentDeckCompleteLevel(1000)); // reaching the bound is not past it
    EXPECT_TRUE(levels.WillAdditionnalXPInCurrentDeckCompleteLevel(1001));
    levels.IncreaseCurrentDeckGameCounter(1000, 0);
    EXPECT_FALSE(levels.CurrentDeckLevel()->HasGainAllXP());
    levels.IncreaseCurrentDeckGameCounter(1, 0);
    EXPECT_TRUE(levels.CurrentDeckLevel()->HasGainAllXP());
    EXPECT_FALSE(levels.WillCurrentDeckGrantXP());
    EXPECT_FALSE(levels.WillAdditionnalXPInCurrentDeckCompleteLevel(1e6f)); // no XP to give any more
    EXPECT_FALSE(levels.IsCurrentDeckPlatinium());

    // Platinum is a full deck whose level has all its XP.
    UnlockLevels(11);
    SetFilledDeckItems(12);
    EXPECT_FALSE(levels.IsCurrentDeckPlatinium());
    levels.IncreaseCurrentDeckGameCounter(12001, 0);
    EXPECT_TRUE(levels.IsCurrentDeckPlatinium());
}

TEST_F(LevelsTest, CreditingAGameReportsTheGameCounters) {
    LevelCollection& levels = Record().LevelCollection();
    SetFilledDeckItems(1);
    levels.IncreaseCurrentDeckGameCounter(10, 0);
    levels.IncreaseCurrentDeckTokenGameCounter(GameModeEnum::UnlimitedTime, 0);
    levels.IncreaseCurrentDeckTokenGameCounter(GameModeEnum::UnlimitedTime, 0);
    levels.IncreaseCurrentDeckTokenGameCounter(GameModeEnum::UnlimitedFlip, 0);
    EXPECT_EQ(AnalyticsManager::RecordedCalls(),
              (std::vector<AnalyticsCall>{{"SetUserProperty", "normal_game_counter", "1", ""},
                                          {"SetUserProperty", "unlimited_time_counter", "1", ""},
                                          {"SetUserProperty", "unlimited_time_counter", "2", ""},
                                          {"SetUserProperty", "unlimited_flip_counter", "1", ""}}));
    // Unlimited games give no XP, so the rank does not move.
    EXPECT_EQ(levels.CurrentDeckLevel()->UnlimitedTimeGameCounter(), 2);
    EXPECT_FLOAT_EQ(levels.CurrentDeckLevel()->XP(), 10);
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

TEST_F(LevelsTest, TimersComeFromTheSetOfTheDeckSizeOrFlipCount) {
    _config.Normal_DoublonLeftToTimer_Level2 = {20, 21, 22};
    _config.Normal_DoublonLeftToTimerCurve.Keys = {{-1, 1}, {9, 31}}; // 3 s more per doublon left
    float next = 0;
    EXPECT_FLOAT_EQ(_config.GetNormalTimer(2, 2, next), 22);
    EXPECT_FLOAT_EQ(next, 21);
    EXPECT_FLOAT_EQ(_config.GetNormalTimer(2, 0, next), 20);
    EXPECT_FLOAT_EQ(next, 2.0f);
    EXPECT_FLOAT_EQ(_config.GetNormalTimer(3, 4, next), 16);
    EXPECT_FLOAT_EQ(next, 13);
    EXPECT_FLOAT_EQ(_config.GetNormalTimer(12, 0, next), 4);
    EXPECT_FLOAT_EQ(next, 1); // the curve is read at -1 too

    _config.UnlimitedFlip_AddDurationOnFlip_01 = 1;
    _config.UnlimitedFlip_AddDurationOnFlip_02 = 2;
    _config.UnlimitedFlip_AddDurationOnFlip_03 = 3;
    _config.UnlimitedFlip_AddDurationOnFlip_04 = 4;
    _config.UnlimitedFlip_DoublonLeftToTimerCurve_01.Keys = {{0, 10}, {10, 20}};
    _config.UnlimitedFlip_DoublonLeftToTimerCurve_02.Keys = {{0, 30}, {10, 40}};
    _config.UnlimitedFlip_DoublonLeftToTimerCurve_03.Keys = {{0, 50}, {10, 60}};
    _config.UnlimitedFlip_DoublonLeftToTimerCurve_04.Keys = {{0, 70}, {10, 80}};
    struct Case {
        int flips;
        float added;
        float timer; // at 5 doublons left
    } cases[] = {{0, 1, 15}, {1, 1, 15}, {2, 2, 35}, {3, 3, 55}, {4, 4, 75}, {7, 4, 75}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(_config.GetUnlimitedFlipAddDurationOnFlip(c.flips), c.added) << c.flips;
        EXPECT_FLOAT_EQ(_config.GetUnlimitedFlipCurveTimer(c.flips, 5), c.timer) << c.flips;
    }

    _config.LevelConfigs[4].UnlimitedTime_XPToCoinRate = 4;
    _config.LevelConfigs[4].UnlimitedFlip_XPToCoinRate = 3.5f;
    EXPECT_FLOAT_EQ(_config.GetXpToCoinRate(4, GameModeEnum::UnlimitedTime), 4);
    EXPECT_FLOAT_EQ(_config.GetXpToCoinRate(4, GameModeEnum::UnlimitedFlip), 3.5f);
    EXPECT_FLOAT_EQ(_config.GetXpToCoinRate(4, GameModeEnum::Normal), 10);
    _config.NbMinDeckItemToPlayUnlimitedTime = 2;
    _config.NbMinDeckItemToPlayUnlimitedFlip = 3;
    EXPECT_EQ(_config.GetMinDeckItemToPlay(GameModeEnum::UnlimitedTime), 2);
    EXPECT_EQ(_config.GetMinDeckItemToPlay(GameModeEnum::UnlimitedFlip), 3);
    EXPECT_EQ(_config.GetMinDeckItemToPlay(GameModeEnum::Multiplayer), 1);
}

} // namespace
} // namespace odlet
