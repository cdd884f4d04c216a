// The screen's side of the rules, as plain functions the game screen (and any
// stand-in for it) calls: whether a booster button acts and the booster it
// takes from the stock, and which case of the time-over step holds. They
// change the record only through its transactions and report nothing: the
// caller reports its request or decision first, then the changes.
#pragma once

#include "game/GameEnums.h"
#include "game/IGameObserver.h"
#include "progress/ProgressEnums.h"

namespace odlet {

class GameCompletion;
struct SettingsSO;

namespace game_rules {

// A booster button's outcome: it acted, or why not.
struct BoosterSpend {
    bool Ok = false;
    GameRefusalEnum Why = GameRefusalEnum::None;
};

// A booster button acts only while input is listened to and its booster is
// Applicable; then one booster is taken from the stock by its transaction
// (saved), and an empty stock refuses.
BoosterSpend SpendBooster(GameCompletion& record, BoosterTypeEnum booster, BoosterPermissionEnum permission,
                          bool isListening);

// The booster bar at mode start: nothing without the bar, no time freeze in
// an unlimited-time game, and the flip bunch waits for the flips to run out
// (an unlimited-flip game has none).
BoosterPermissionEnum StartPermission(BoosterTypeEnum booster, bool boostersAreDisplayed, GameModeEnum mode);
// A new true Odlet gives back the boosters used on the last one; the flip
// bunch keeps its own state.
BoosterPermissionEnum PermissionAtNewOdlet(BoosterTypeEnum booster, BoosterPermissionEnum permission);

// Why a tap on the board is refused: input off, or a tap that would pair two
// shapes with no flip left (none are left in the rush). None when it acts.
GameRefusalEnum TapRefusal(bool isListening, bool wouldPair, bool flipsAreOff, int flipsLeft);

// What the time-over step reads.
struct TimeOverSituation {
    bool SelectedIsTrueOdlet = false;
    bool HasReachedOdletRush = false;
    bool CurrentOdletIsTheLast = false;
    BoosterPermissionEnum TimeFreezePermission = BoosterPermissionEnum::NonApplicable;
    GameModeEnum Mode = GameModeEnum::Normal;
};

// The skippers the skip popup of a time over asks for.
int TimeOverSkipCost(const SettingsSO& settings, GameModeEnum mode);

// The first case that holds: a selected true Odlet is claimed; in the rush
// or on the last Odlet the game ends; an automatic time freeze (its switch
// on, its button Applicable, one taken from the stock here); a skip when the
// stock holds its cost; otherwise the out-of-skippers panel.
TimeOverCaseEnum DecideTimeOver(GameCompletion& record, const SettingsSO& settings, const TimeOverSituation& situation);

} // namespace game_rules

} // namespace odlet
