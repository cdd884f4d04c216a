// Everything one game reads from outside the game scene, handed to the game
// controller when it is made: the rules and the settings, the player's
// record and deck size, the board type, the random stream of the rules, the
// sounds and an optional observer. The game fills it from the registry and
// the user-data store (FromGame); tests build their own.
#pragma once

#include "engine/base/Random.h"
#include "progress/ProgressEnums.h"

namespace odlet {

class GameConfigSO;
struct SettingsSO;
class GameCompletion;
class IGameSound;
class IGameObserver;

struct GameContext {
    const GameConfigSO* Config = nullptr;
    const SettingsSO* Settings = nullptr;
    // The player's progress record (tutorial, levels, boosters, skippers).
    GameCompletion* Completion = nullptr;
    // Filled deck slots when the game is loaded.
    int NbFilledDeckItem = 0;
    PatchworkTypeEnum PatchworkType = PatchworkTypeEnum::RegularTriangles;
    // The rules' own draws (the unlimited-flip balance).
    engine::Random* Random = nullptr;
    // Silent when null.
    IGameSound* Sound = nullptr;
    // Null in the real game.
    IGameObserver* Observer = nullptr;

    // The loaded game: ConfigRegistry, UserDataManager and the "rules" stream.
    static GameContext FromGame(IGameSound* sound);
    // Every reference the rules cannot do without is set.
    bool IsComplete() const { return Config && Settings && Completion && Random; }
};

} // namespace odlet
