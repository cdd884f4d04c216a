// The balance figures of many bot games, to compare with the authored targets.
#pragma once

#include <ostream>
#include <vector>

#include "tools/bot/BotSession.h"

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
};

BotBalance ComputeBotBalance(const std::vector<BotGameResult>& results, int levelXPBound);
void PrintBotBalance(const BotBalance& balance, std::ostream& out);

} // namespace odlet::bot
