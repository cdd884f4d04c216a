// Whole bot games: one game on a headless app stepping a fixed frame, with
// the game controller, the bot's screen and camera, the end-of-game scoring
// and, when asked, the game log; and a session of games as the command line
// asks, with its summary or its balance figures.
#pragma once

#include "game/GameScoring.h"

#include "tools/bot/BotOptions.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace odlet::bot {

class BotWorld;

struct BotGameResult {
    // The game reached its end before the time cap.
    bool Ended = false;
    bool IsFirstGame = false;
    bool Scored = false;
    GameOutcome Outcome;
    EndOfGameScore Score;
    double Seconds = 0;
    int Frames = 0;
    // Odlets played: the first and each next one.
    int Odlets = 0;
    int TimeOvers = 0;
    int NoSkipperPanels = 0;
    // Rules the board broke, one line each.
    std::vector<std::string> Failures;
};

// The longest game a bot plays before it gives up, in game seconds.
constexpr double BotGameTimeCap = 3600;

// One game on the world's record with that seed; its log goes to trace when given.
BotGameResult PlayBotGame(BotWorld& world, const BotOptions& options, uint64_t seed, std::ostream* trace);

// The session the options ask for; the process exit code.
int RunBotSession(const BotOptions& options, std::ostream& out, std::ostream& err);

} // namespace odlet::bot
