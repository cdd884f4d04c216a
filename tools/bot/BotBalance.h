// The balance figures of many bot games, to compare with the authored targets.
#pragma once

#include "tools/bot/BotSession.h"

#include <ostream>
#include <vector>

namespace odlet::bot {

struct BotBalance {
    int Games = 0;
    int Unfinished = 0;
    double MeanMinutes = 0;
    // XP kept (after losses, before the perfect factor) as a share of the base.
    double MeanXPKept = 0;
    double PerfectShare = 0;
    double MeanCoins = 0;
    double MeanWood = 0;
    double MeanGold = 0;
    // Time overs per Odlet resolved, and Odlets found per Odlet resolved.
    double TimeOverRate = 0;
    double FoundRate = 0;
    // Games in which the skippers ran out.
    double SkipperRunOutShare = 0;
    int Rushes = 0;
    double MeanRushFound = 0;
    double FlawlessRushShare = 0;
    // Normal games of this kind to fill the level from nothing.
    double GamesPerLevel = 0;
    // Games whose coins buy the cheapest single booster, and the cheapest
    // continue with coins; 0 when the catalogue has none.
    double GamesPerBooster = 0;
    double GamesPerContinue = 0;
};

// The prices the coin figures are measured in.
struct BotPrices {
    int Booster = 0;
    int Continue = 0;
    // From the shipped purchase catalogue.
    static BotPrices FromCatalogue();
};

// The balance of a whole progression: the first game, every deck size at
// its level's middle, and hard-mode games where a deck has unlocked them.
struct BotProgressionBalance {
    double FirstGameSeconds = 0;
    double GamesToPlatinum = 0;
    // Index: deck size - 1.
    std::vector<BotBalance> ByDeck;
    // Games 0 where the deck has no hard mode.
    std::vector<BotBalance> HardByDeck;
    // The careless player, who times out on about a fifth of the Odlets.
    std::vector<BotBalance> CarelessByDeck;
};

BotBalance ComputeBotBalance(const std::vector<BotGameResult>& results, int levelXPBound, const BotPrices& prices = {});
void PrintBotBalance(const BotBalance& balance, std::ostream& out);
// Each balance figure of the design notes with its target and what was measured.
void PrintBotBalanceTargets(const BotProgressionBalance& balance, std::ostream& out);

} // namespace odlet::bot
