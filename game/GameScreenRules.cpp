/*
 * Decides what the screen may do from the values passed in, keeping no state of its own. Most
 * functions are plain lookups; SpendBooster and DecideTimeOver can also take a booster from the
 * record. In both, the transaction runs after the other conditions, so a refused request costs
 * nothing. StartPermission gives the first permission and PermissionAtNewOdlet carries it from one
 * Odlet to the next.
 */
#include "game/GameScreenRules.h"

#include "core/config/SettingsSO.h"
#include "progress/GameCompletion.h"

namespace odlet::game_rules {

namespace {

bool ConsumeBooster(GameCompletion& record, BoosterTypeEnum booster) {
    switch (booster) {
    case BoosterTypeEnum::TimeFreeze: return record.AttemptTransacConsumeTimeFreezeBoost();
    case BoosterTypeEnum::Hint: return record.AttemptTransacConsumeHintBoost();
    case BoosterTypeEnum::OdletBomb: return record.AttemptTransacConsumeSkipOdletBoost();
    case BoosterTypeEnum::FlipBunch: return record.AttemptTransacConsumeAddFlipsBoost();
    }
    // Reached only by a value outside the four cases; SpendBooster then answers NoStock.
    return false;
}

} // namespace

BoosterSpend SpendBooster(GameCompletion& record, BoosterTypeEnum booster, BoosterPermissionEnum permission,
                          bool isListening) {
    if (!isListening) return {false, GameRefusalEnum::NotListening};
    if (permission != BoosterPermissionEnum::Applicable) return {false, GameRefusalEnum::NotAllowed};
    // Must stay last: consuming before the two checks above would take a booster for a button that
    // is then refused.
    if (!ConsumeBooster(record, booster)) return {false, GameRefusalEnum::NoStock};
    return {true, GameRefusalEnum::None};
}

BoosterPermissionEnum StartPermission(BoosterTypeEnum booster, bool boostersAreDisplayed, GameModeEnum mode) {
    if (!boostersAreDisplayed) return BoosterPermissionEnum::NonApplicable;
    if (booster == BoosterTypeEnum::TimeFreeze && mode == GameModeEnum::UnlimitedTime)
        return BoosterPermissionEnum::NonApplicable;
    if (booster == BoosterTypeEnum::FlipBunch)
        return mode == GameModeEnum::UnlimitedFlip ? BoosterPermissionEnum::NonApplicable
                                                   : BoosterPermissionEnum::Pending;
    return BoosterPermissionEnum::Applicable;
}

BoosterPermissionEnum PermissionAtNewOdlet(BoosterTypeEnum booster, BoosterPermissionEnum permission) {
    // Only Activated is turned back, so a booster that was NonApplicable at the start stays so for
    // later Odlets.
    bool givenBack = booster != BoosterTypeEnum::FlipBunch && permission == BoosterPermissionEnum::Activated;
    return givenBack ? BoosterPermissionEnum::Applicable : permission;
}

GameRefusalEnum TapRefusal(bool isListening, bool wouldPair, bool flipsAreOff, int flipsLeft) {
    if (!isListening) return GameRefusalEnum::NotListening;
    // The test is for exactly 0, so the -1 of unlimited flips passes. With 0 left, a tap that
    // would not pair is still accepted.
    if (wouldPair && (flipsAreOff || flipsLeft == 0)) return GameRefusalEnum::NoFlip;
    return GameRefusalEnum::None;
}

int TimeOverSkipCost(const SettingsSO& settings, GameModeEnum mode) {
    return mode == GameModeEnum::UnlimitedFlip ? settings.NbSkipperConsumedUnlimitedFlip
                                               : settings.NbSkipperConsumedDefault;
}

TimeOverCaseEnum DecideTimeOver(GameCompletion& record, const SettingsSO& settings,
                                const TimeOverSituation& situation) {
    if (situation.SelectedIsTrueOdlet) return TimeOverCaseEnum::Claim;
    // Comes before the freeze, so no booster is spent on a game that is ending.
    if (situation.HasReachedOdletRush || situation.CurrentOdletIsTheLast) return TimeOverCaseEnum::End;
    // The transaction is the last operand, so it runs only when the switch and the permission both
    // hold. If it fails, the decision falls through to the skippers.
    if (record.AutoBoostTimeFreeze() && situation.TimeFreezePermission == BoosterPermissionEnum::Applicable &&
        record.AttemptTransacConsumeTimeFreezeBoost())
        return TimeOverCaseEnum::AutoFreeze;
    // Only compares the stock with the cost; no skipper is taken here.
    if (record.SkipperStock().HasAtLeast(TimeOverSkipCost(settings, situation.Mode))) return TimeOverCaseEnum::Skip;
    return TimeOverCaseEnum::NoSkipper;
}

} // namespace odlet::game_rules
