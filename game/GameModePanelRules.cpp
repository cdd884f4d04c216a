// The mode panels' texts.
#include "game/GameModePanelRules.h"

#include <algorithm>
#include <cmath>

namespace odlet::game_mode_panels {

// The value is clamped first, so progress outside 0 to 1 shows as 0% or 100%. Rounding down keeps
// 0.995 at 99%, so a level does not look complete too early.
std::string PercentText(float progress) {
    // A little slack so that 0.57 (stored as 0.569999...) still shows 57.
    double percent = std::floor(double(std::clamp(progress, 0.0f, 1.0f)) * 100.0 + 1e-4);
    return std::to_string(int(percent)) + "%";
}

LevelTipEnum LevelTipOf(bool hasGainAllXP, bool isCurrentDeckPlatinum, bool objectiveFinishesNormalGames) {
    if (!hasGainAllXP) return LevelTipEnum::None;
    // The order matters: a platinum deck gets its own tip even when the objective needs normal
    // games.
    if (isCurrentDeckPlatinum) return LevelTipEnum::PlatinumReached;
    if (objectiveFinishesNormalGames) return LevelTipEnum::NoObjectiveValidation;
    return LevelTipEnum::NoRewards;
}

const char* LevelTipKey(LevelTipEnum tip) {
    switch (tip) {
    case LevelTipEnum::None: return "";
    case LevelTipEnum::PlatinumReached: return "tip/platinium_level_reached";
    case LevelTipEnum::NoObjectiveValidation: return "tip/level_complete_no_objectivevalidation";
    case LevelTipEnum::NoRewards: return "tip/level_complete_no_rewards";
    }
    // Reached just by a value outside the enumeration, which then shows no tip.
    return "";
}

// Reaching the minimum is enough: 3 filled slots with a minimum of 3 are unlocked.
bool IsModeLocked(int nbFilledDeckSlots, int minDeckSlotsToPlay) { return nbFilledDeckSlots < minDeckSlotsToPlay; }

const char* BuyMoreTipKey(int tokenStock, int maxTokens) {
    return tokenStock < maxTokens ? "tip/buy_more_token" : "tip/max_gamemode_token_reached";
}

} // namespace odlet::game_mode_panels
