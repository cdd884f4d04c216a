// The first line of a game log: the game, the player as the game began, the
// level, and the rules and scoring values this game uses, then every shape in
// board order. Filled from the configuration and the record when the mode
// starts, before any flash-in or timer.
#pragma once

#include "board/UniquenessEnum.h"
#include "progress/ProgressEnums.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace odlet {

class Dailies;
class GameCompletion;
class GameConfigSO;
class IPatchworkController;
struct SettingsSO;

struct GameTraceShape {
    int Id = 0;
    int Pattern = 0;
    std::optional<int> Twin;
    UniquenessEnum State = UniquenessEnum::Doublon;
};

struct GameTraceHeader {
    GameModeEnum Mode = GameModeEnum::Normal;
    PatchworkTypeEnum Board = PatchworkTypeEnum::RegularTriangles;
    uint64_t Seed = 0;
    float Dt = 0;
    int Deck = 1;
    int Locked = 0;
    int TutorialStep = 0;
    bool Hard = false;
    bool RushExists = false;

    struct Player {
        int Skippers = 0;
        int TimeFreeze = 0, Hint = 0, Bomb = 0, FlipBunch = 0;
        bool AutoTimeFreeze = false, AutoHint = false;
        bool LearnedRush = false, LearnedCrazyFlip = false, RemindedFlip = false;
        bool DailyUnlimitedTimeBonus = false, DailyUnlimitedFlipBonus = false;
        int DailyTokens = 0;
    } PlayerState;

    struct LevelState {
        int Index = 0;
        float XP = 0;
        int XPBound = 0;
        float Coins = 0;
        bool GrantsXP = false, Platinum = false, AllXP = false;
        int UnlockedSlot = 0;
    } Level;

    struct Rules {
        int RushAt = 0;
        int StartFlips = 0;
        int FlipBunch = 0;
        int FlipsPerOdlet = 1;
        float RefillShare = 0;
        float HardFactor = 1;
        float TemporaryWait = 0, TemporarySpoil = 0;
        int SkipCost = 0, SkipCostUnlimitedFlip = 0, SpoilCost = 0, QuitCost = 0;
        float FriendSeconds = 0;
        int MaxVideos = 0;
        // Empty when the mode does not use them.
        std::map<int, float> TimerByLeft;
        std::map<int, float> UnlimitedFlipTimerByLeft;
        std::optional<float> UnlimitedFlipAdd;
        std::vector<float> RushSteps, RushStepsSoft;
    } GameRules;

    struct Score {
        int BasePerSlot = 0, PatternsPerSlot = 0;
        int LossSpoiled = 0, LossRushMissed = 0, LossFalseSpoiled = 0, LossSkip = 0, LossContinue = 0;
        int ShareTimeFreeze = 0, ShareHint = 0, ShareBomb = 0, ShareFlipBunch = 0;
        float PerfectXP = 0, PerfectCoins = 0, PerfectWood = 0, PerfectGold = 0;
        float CoinRate = 0, BoosterCoinRate = 0;
        std::optional<float> UnlimitedCoinRate, DailyLerpTo;
        int GoldTaken = 0;
    } Scoring;

    std::vector<GameTraceShape> Shapes;
};

// What the header is filled from.
struct GameTraceHeaderSource {
    const GameConfigSO* Config = nullptr;
    const SettingsSO* Settings = nullptr;
    const GameCompletion* Record = nullptr;
    Dailies* Daily = nullptr;
    // The board, set up and generated (its shapes in board order).
    IPatchworkController* Board = nullptr;
    GameModeEnum Mode = GameModeEnum::Normal;
    PatchworkTypeEnum BoardType = PatchworkTypeEnum::RegularTriangles;
    uint64_t Seed = 0;
    float Dt = 0;
    int NbDeckItems = 1;
    bool IsHard = false;
    bool RushExists = false;
};

// The player, level, rules and scoring values of a game about to start; the
// shapes come from the board when one is given.
GameTraceHeader MakeGameTraceHeader(const GameTraceHeaderSource& source);

} // namespace odlet
