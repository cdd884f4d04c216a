// The small enumerations that the progress record, the economy screens and
// the game screen share; their numeric values are saved, so they never change.
#pragma once

// The three playable modes of a game, plus a multiplayer mode that is declared
// but never played.

namespace odlet {

enum class GameModeEnum { Normal = 0, UnlimitedTime = 1, UnlimitedFlip = 2, Multiplayer = 3 };

enum class BoosterTypeEnum { TimeFreeze = 0, Hint = 1, OdletBomb = 2, FlipBunch = 3 };

// The three currencies; a chest is addressed by Wood or Gold.
enum class VirtualMoneyTypeEnum { Wood = 0, Gold = 1, Coin = 2 };

// The token stock of each unlimited mode.
enum class GameModeTokenEnum { UnlimitedTime = 0, UnlimitedFlip = 1 };

// The outcome of a transaction that may refuse.
enum class AttemptTransacResultEnum { Success = 0, NotEnoughVirtualMoney = 1, ExceedMaximum = 2 };

// What the load step of the progress record asks the user-data store to do.
enum class GameCompletionInitializationStatusEnum { Unknown = 0, Initialized = 1, ResetAllAndReload = 2 };

// The kind of a pattern pack, which also sets the currency it costs.
enum class PackTypeEnum { Wood = 0, WoodAndGold = 1, Gold = 2, Special = 3 };

// The board generator of a game.
enum class PatchworkTypeEnum { RegularTriangles = 0, Phyllotaxie = 1 };

// The view the shop opens with; there is no value 1.
enum class ShopFilterEnum { NoFilter = 0, SkippersOnly = 2, Boosters = 3 };

// An unlimited mode maps to its own token; every other mode to the flip token.
constexpr GameModeTokenEnum TokenOfGameMode(GameModeEnum mode) {
    return mode == GameModeEnum::UnlimitedTime ? GameModeTokenEnum::UnlimitedTime : GameModeTokenEnum::UnlimitedFlip;
}

// Names as the analytics events spell them.
const char* ToString(VirtualMoneyTypeEnum type);

} // namespace odlet
