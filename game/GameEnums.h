// The small enumerations that the game rules and the game screen share.
#pragma once

namespace odlet {

// A booster button's state.
enum class BoosterPermissionEnum { Applicable = 0, Activated = 1, Pending = 2, NonApplicable = 3 };

// The timer gauge's layout.
enum class TimerSplitModeEnum { NoSplit = 0, Dual = 1, Many = 2 };

// What the results panel shows.
enum class EndOfGameModeEnum {
    Normal = 0,
    NbDeckItemDoesNotGrantXP = 1,
    UnlimitedTimeDoesNotGrantXP = 2,
    UnlimitedFlipDoesNotGrantXP = 3,
    PlatiniumDoesNotGrantXP = 4
};

// The tutorial's filter on what a tap may select.
enum class ShapeselectionInputModeEnum {
    NoFilter = 0,
    TrueOdletSelectionOnly = 1,
    FalseOdletSelectionOnly = 2,
    DoublonSelectionOnly = 3
};

// Why a hint is shown: the player's button, the automatic hint, or a starter
// hint given as a booster hint.
enum class BoosterHintTriggerEnum { Manual = 0, Auto = 1, StarterHintConversion = 2 };

// How far the out-of-time panel got towards a continue.
enum class ContinueReadinessEnum {
    WaitingForSkipperRefill = 0,
    HasJustAskedAFriend = 1,
    HasJustWatchedAnAds = 2,
    HasJustPaidCoins = 3,
    SkipperRefilled = 4
};

// What the hard-mode hidden timer does when it runs out.
enum class HiddenTemporaryFlipTimerStateEnum { WaitingForNextTemporaryFlip = 0, WaitingForSpoiling = 1 };

} // namespace odlet
