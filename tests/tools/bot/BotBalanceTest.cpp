// The balance figures of a few made-up games.
#include <gtest/gtest.h>

#include "tools/bot/BotBalance.h"

namespace odlet::bot {

namespace {

BotGameResult Game(float base, float xp, float boosterXP, bool perfect, float coins, double seconds, int odlets,
                   int timeOvers) {
    BotGameResult result;
    result.Ended = true;
    result.Scored = true;
    result.Score.BaseXP = base;
    result.Score.XP = xp;
    result.Score.BoosterXP = boosterXP;
    result.Score.IsPerfect = perfect;
    result.Score.CoinGain = coins;
    result.Seconds = seconds;
    result.Odlets = odlets;
    result.TimeOvers = timeOvers;
    return result;
}

TEST(BotBalanceTest, SumsUpTheFinishedGames) {
    std::vector<BotGameResult> results = {
        Game(100, 70, 10, false, 8, 60, 5, 1),
        // A perfect game kept its whole base, whatever its factor made of it.
        Game(100, 150, 0, true, 20, 120, 5, 0),
    };
    BotGameResult unfinished;
    results.push_back(unfinished);
    results[0].Outcome.HasReachedOdletRush = true;
    results[0].Outcome.OdletRushFound = 3;
    results[0].Outcome.OdletRushMissed = 2;
    results[1].NoSkipperPanels = 1;

    BotBalance balance = ComputeBotBalance(results, 1100, BotPrices{28, 56});

    EXPECT_EQ(balance.Games, 3);
    EXPECT_EQ(balance.Unfinished, 1);
    EXPECT_DOUBLE_EQ(balance.MeanMinutes, 1.5);
    EXPECT_NEAR(balance.MeanXPKept, 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(balance.PerfectShare, 0.5);
    EXPECT_DOUBLE_EQ(balance.TimeOverRate, 0.1);
    EXPECT_DOUBLE_EQ(balance.SkipperRunOutShare, 0.5);
    EXPECT_EQ(balance.Rushes, 1);
    EXPECT_DOUBLE_EQ(balance.FlawlessRushShare, 0);
    EXPECT_DOUBLE_EQ(balance.GamesPerLevel, 10);
    EXPECT_DOUBLE_EQ(balance.GamesPerBooster, 2);
    EXPECT_DOUBLE_EQ(balance.GamesPerContinue, 4);
}

} // namespace

} // namespace odlet::bot
