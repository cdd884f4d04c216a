// Summing up bot games.
#include "tools/bot/BotBalance.h"

#include <algorithm>
#include <iomanip>

namespace odlet::bot {

namespace {

// The XP a scored game kept before the perfect factor, as a share of its base.
double XPKept(const EndOfGameScore& score) {
    if (score.BaseXP <= 0) return 0;
    if (score.IsPerfect) return 1;
    return (score.XP + std::max(score.BoosterXP, 0.0f)) / score.BaseXP;
}

} // namespace

BotBalance ComputeBotBalance(const std::vector<BotGameResult>& results, int levelXPBound) {
    BotBalance balance;
    double seconds = 0, kept = 0, xp = 0, coins = 0, wood = 0, gold = 0, rushFound = 0;
    int scored = 0, perfect = 0, odlets = 0, timeOvers = 0, found = 0, runOuts = 0, flawless = 0;
    for (const BotGameResult& result : results) {
        ++balance.Games;
        if (!result.Ended) {
            ++balance.Unfinished;
            continue;
        }
        seconds += result.Seconds;
        odlets += result.Odlets;
        timeOvers += result.TimeOvers;
        found += result.Outcome.Counts.Found;
        if (result.NoSkipperPanels > 0) ++runOuts;
        if (result.Outcome.HasReachedOdletRush) {
            ++balance.Rushes;
            rushFound += result.Outcome.OdletRushFound;
            if (result.Outcome.OdletRushMissed == 0) ++flawless;
        }
        if (!result.Scored || result.IsFirstGame) continue;
        ++scored;
        kept += XPKept(result.Score);
        xp += result.Score.XP;
        if (result.Score.IsPerfect) ++perfect;
        coins += result.Score.CoinGain;
        wood += result.Score.Wood;
        gold += result.Score.Gold;
    }
    int finished = balance.Games - balance.Unfinished;
    auto share = [](double part, int whole) { return whole > 0 ? part / whole : 0.0; };
    balance.MeanMinutes = share(seconds / 60, finished);
    balance.TimeOverRate = share(timeOvers, odlets);
    balance.FoundRate = share(found, odlets);
    balance.SkipperRunOutShare = share(runOuts, finished);
    balance.MeanRushFound = share(rushFound, balance.Rushes);
    balance.FlawlessRushShare = share(flawless, balance.Rushes);
    balance.MeanXPKept = share(kept, scored);
    balance.PerfectShare = share(perfect, scored);
    balance.MeanCoins = share(coins, scored);
    balance.MeanWood = share(wood, scored);
    balance.MeanGold = share(gold, scored);
    double meanXP = share(xp, scored);
    balance.GamesPerLevel = meanXP > 0 ? levelXPBound / meanXP : 0;
    return balance;
}

void PrintBotBalance(const BotBalance& b, std::ostream& out) {
    out << std::fixed << std::setprecision(3);
    out << "games                      " << b.Games << " (" << b.Unfinished << " unfinished)\n";
    out << "minutes per game           " << b.MeanMinutes << "\n";
    out << "XP kept (share of base)    " << b.MeanXPKept << "\n";
    out << "perfect games              " << b.PerfectShare << "\n";
    out << "coins per game             " << b.MeanCoins << "\n";
    out << "wood, gold per game        " << b.MeanWood << ", " << b.MeanGold << "\n";
    out << "time overs per Odlet       " << b.TimeOverRate << "\n";
    out << "Odlets found per Odlet     " << b.FoundRate << "\n";
    out << "games out of skippers      " << b.SkipperRunOutShare << "\n";
    out << "rushes                     " << b.Rushes << "\n";
    out << "Odlets found per rush      " << b.MeanRushFound << "\n";
    out << "flawless rushes            " << b.FlawlessRushShare << "\n";
    out << "games to fill the level    " << b.GamesPerLevel << "\n";
}

} // namespace odlet::bot
