// The balance figures of a few made-up games.
#include "tools/bot/BotBalance.h"

#include <gtest/gtest.h>

#include <sstream>

namespace odlet::bot {

namespace {

// Feeds hand-built results and deck balances to the balance code and checks the figures that come
// out. The first test pins the arithmetic of ComputeBotBalance on two finished games and an
// unfinished one. The second fills a progression by hand, prints its targets table and uses RowOf
// to check how chosen rows end. No game is played, so the expected numbers can be worked out from
// the inputs.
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
    // A default result counts in Games but not as finished, so the means below divide by two, not
    // three.
    results.push_back(unfinished);
    results[0].Outcome.HasReachedOdletRush = true;
    results[0].Outcome.OdletRushFound = 3;
    results[0].Outcome.OdletRushMissed = 2;
    results[1].NoSkipperPanels = 1;

    BotBalance balance = ComputeBotBalance(results, 1100, BotPrices{28, 56});

    EXPECT_EQ(balance.Games, 3);
    EXPECT_EQ(balance.Unfinished, 1);
    EXPECT_DOUBLE_EQ(balance.MeanMinutes, 1.5);
    // The first game keeps (70 + 10) / 100 = 0.8 and the perfect one counts as 1, not 1.5, which
    // gives 0.9.
    EXPECT_NEAR(balance.MeanXPKept, 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(balance.PerfectShare, 0.5);
    EXPECT_DOUBLE_EQ(balance.TimeOverRate, 0.1);
    EXPECT_DOUBLE_EQ(balance.SkipperRunOutShare, 0.5);
    EXPECT_EQ(balance.Rushes, 1);
    EXPECT_DOUBLE_EQ(balance.FlawlessRushShare, 0);
    // Booster XP stays out of this figure: (70 + 150) / 2 = 110 XP a game, and 1100 / 110 = 10.
    EXPECT_DOUBLE_EQ(balance.GamesPerLevel, 10);
    // The mean gain is (8 + 20) / 2 = 14 coins, so prices of 28 and 56 take 2 and 4 games.
    EXPECT_DOUBLE_EQ(balance.GamesPerBooster, 2);
    EXPECT_DOUBLE_EQ(balance.GamesPerContinue, 4);
}

// The table's row of a figure: what follows its name and target.
std::string RowOf(const std::string& table, const std::string& figure) {
    // The first match wins, so a figure whose name also begins a longer one must carry its
    // padding, as "Odlets timed out  " does.
    size_t at = table.find(figure);
    if (at == std::string::npos) return {};
    return table.substr(at, table.find('\n', at) - at);
}

TEST(BotBalanceTest, TheTargetsTableRangesOverTheDecksThatHaveTheFigure) {
    BotProgressionBalance progression;
    progression.FirstGameSeconds = 80;
    progression.GamesToPlatinum = 150;
    progression.ByDeck.resize(4);
    progression.HardByDeck.resize(4);
    progression.CarelessByDeck.resize(4);
    for (size_t i = 0; i < 4; ++i) {
        BotBalance& deck = progression.ByDeck[i];
        deck.Games = 10;
        // Decks 1 to 3 get 0.07, 0.09 and 0.11, the expected 7-11%; the 0.9 set on deck 0 below
        // would widen the range if it were counted.
        deck.TimeOverRate = 0.05 + 0.02 * static_cast<double>(i);
        deck.MeanRushFound = 3.5;
        deck.Rushes = i >= 2 ? 4 : 0;
        deck.FlawlessRushShare = deck.Rushes > 0 ? 0.3 + 0.05 * static_cast<double>(i - 2) : 0;
    }
    // The first deck is filled by the first game; only the last has hard games.
    progression.ByDeck[0].TimeOverRate = 0.9;
    progression.HardByDeck[3].Games = 5;
    progression.HardByDeck[3].TimeOverRate = 0.2;
    std::ostringstream out;
    PrintBotBalanceTargets(progression, out);
    const std::string table = out.str();
    struct Case {
        const char* figure;
        const char* measured;
    } cases[] = {
        {"first game", "80 s"},
        {"Odlets timed out  ", "7-11%"},
        {"Odlets timed out in hard mode", "20%"},
        // Decks without a rush say nothing of the rush.
        {"Odlets found in the rush", "3.5"},
        {"flawless rushes", "30-35%"},
        {"careless player: Odlets timed out", "-"},
    };
    for (const Case& c : cases) {
        std::string row = RowOf(table, c.figure);
        ASSERT_FALSE(row.empty()) << c.figure;
        // The two spaces tie the match to the start of the column, so "20%" cannot pass on the
        // tail of "120%".
        const std::string measured = std::string("  ") + c.measured;
        EXPECT_TRUE(row.size() >= measured.size() &&
                    row.compare(row.size() - measured.size(), measured.size(), measured) == 0)
            << row;
    }
}

} // namespace

} // namespace odlet::bot
