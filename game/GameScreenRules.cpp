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
    return false;
}

} // namespace

BoosterSpend SpendBooster(GameCompletion& record, BoosterTypeEnum booster, BoosterPermissionEnum permission,
                          bool isListening) {
    if (!isListening) return {false, GameRefusalEnum::NotListening};
    if (permission != BoosterPermissionEnum::Applicable) return {false, GameRefusalEnum::NotAllowed};
    if (!ConsumeBooster(record, booster)) return {false, GameRefusalEnum::NoStock};
    return {true, GameRefusalEnum::None};
}

int TimeOverSkipCost(const SettingsSO& settings, GameModeEnum mode) {
    return mode == GameModeEnum::UnlimitedFlip ? settings.NbSkipperConsumedUnlimitedFlip
                                               : settings.NbSkipperConsumedDefault;
}

TimeOverCaseEnum DecideTimeOver(GameCompletion& record, const SettingsSO& settings,
                                const TimeOverSituation& situation) {
    if (situation.SelectedIsTrueOdlet) return TimeOverCaseEnum::Claim;
    if (situation.HasReachedOdletRush || situation.CurrentOdletIsTheLast) return TimeOverCaseEnum::End;
    if (record.AutoBoostTimeFreeze() && situation.TimeFreezePermission == BoosterPermissionEnum::Applicable &&
        record.AttemptTransacConsumeTimeFreezeBoost())
        return TimeOverCaseEnum::AutoFreeze;
    if (record.SkipperStock().HasAtLeast(TimeOverSkipCost(settings, situation.Mode))) return TimeOverCaseEnum::Skip;
    return TimeOverCaseEnum::NoSkipper;
}

} // namespace odlet::game_rules
