// The bot's command line.
//
//   odlet-bot [--mode normal|unlimited_time|unlimited_flip] [--board triangles|spiral]
//             [--deck N] [--level F] [--player perfect|median|careless]
//             [--seed S] [--games N] [--dt SECONDS] [--trace FILE|DIR] [--hard] [--balance]
//
// Without --deck the games start from a fresh record, so they are the
// tutorial's; with --deck N the record is past the tutorial with N filled
// slots and the current level at XP fraction F (0 to 1, 1 = all its XP).
// --dt is the fixed frame step (1/60 s unless given, at most 0.1 s, the
// engine's longest frame). --hard plays normal games in hard mode, where the
// level has unlocked it: the record's game counter is on the hard beat.
#pragma once

#include "progress/ProgressEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace odlet::bot {

enum class BotPlayerKindEnum { Perfect = 0, Median = 1, Careless = 2 };

struct BotOptions {
    GameModeEnum Mode = GameModeEnum::Normal;
    PatchworkTypeEnum Board = PatchworkTypeEnum::RegularTriangles;
    // 0: a fresh record (the tutorial games).
    int Deck = 0;
    float LevelProgress = 0;
    BotPlayerKindEnum Player = BotPlayerKindEnum::Median;
    uint64_t Seed = 1;
    int Games = 1;
    // One file for one game; a folder (one file per game) with --games N > 1.
    std::string Trace;
    bool Hard = false;
    bool Balance = false;
    // The fixed frame step: a seed replays exactly.
    double FrameStep = 1.0 / 60.0;
};

// The options, or none with the reason in error.
std::optional<BotOptions> ParseBotOptions(const std::vector<std::string>& args, std::string& error);
std::string BotUsage();

// The trace file of game index (0-based) under the options.
std::string TraceFileOfGame(const BotOptions& options, int game);

} // namespace odlet::bot
