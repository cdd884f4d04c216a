// The texts of the mode choice and the mode-token panel that need no window:
// the level's XP percentage, the tip of a complete level, the lock of an
// unlimited mode the deck is too small for, and the token panel's tip.
#pragma once

#include <string>

namespace odlet::game_mode_panels {

// The whole part of the progress (0 to 1) in percent, then "%": 0.578 gives "57%".
std::string PercentText(float progress);

enum class LevelTipEnum { None, PlatinumReached, NoObjectiveValidation, NoRewards };
// A level still gaining XP shows no tip; a complete one says why its games
// bring no more: platinum, an objective that only counts normal games, or none.
LevelTipEnum LevelTipOf(bool hasGainAllXP, bool isCurrentDeckPlatinum, bool objectiveFinishesNormalGames);
// The term of a tip; empty for none.
const char* LevelTipKey(LevelTipEnum tip);

// An unlimited mode's lock: shown while the deck holds fewer filled slots than the mode needs.
bool IsModeLocked(int nbFilledDeckSlots, int minDeckSlotsToPlay);

// The token panel's tip: buy more below the cap, else the cap is reached.
const char* BuyMoreTipKey(int tokenStock, int maxTokens);

} // namespace odlet::game_mode_panels
