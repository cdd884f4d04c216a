/*
 * Computes timers, starter hints, starting flips and costs from plain values and the config, so
 * the controller decides when to ask and what to do with the answer. The rules keep no state of
 * their own. Two of them change what they are given: CalculateNormalTimer counts its shift down,
 * and NextDualTimer draws on the time bank. The rush functions share one step index that falls to
 * 0, and a hint budget of -1 stands for unlimited throughout.
 */
#include "game/GameRules.h"

#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "game/TimeMolusController.h"
#include "progress/GameConfigSO.h"

#include <algorithm>
#include <string>

namespace odlet::game_rules {

namespace {

// An authored list read at an index it does not hold: logged, and the
// nearest entry stands in so the game goes on (none: 0).
template <typename T>
T AtOrNearest(const std::vector<T>& list, int index, const char* listName) {
    // Reading index 5 of a list of 4 gives the entry at 3, and index -1 gives the entry at 0.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    DebugHelper::LogError(std::string("(GameRules) ") + listName + " has no entry " + std::to_string(index));
    if (list.empty()) return T{};
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

// The budget of a deck of three slots or more, by the patterns still locked.
int LargeDeckBudget(int nbDeckItems, int nbLockedPatterns) {
    // Gives 5 for 3 slots and 9 for 4. With 2 patterns locked, 3 slots get 5 + 1 = 6.
    int budget = 4 * nbDeckItems - 7;
    if (nbLockedPatterns <= 1) return budget + 2;
    if (nbLockedPatterns <= 3) return budget + 1;
    return budget;
}

// The budget of a deck of one or two slots.
int SmallDeckBudget(int nbLockedPatterns, bool odletRushExists) {
    // A rush fixes the budget at 4 whatever is locked. Without one, 4 locked patterns give 3, 3
    // give 4, and 2 or fewer give 5.
    if (odletRushExists) return 4;
    if (nbLockedPatterns == 4) return 3;
    if (nbLockedPatterns <= 2) return 5;
    return 4;
}

// The step once the budget is used up.
StarterHintActionEnum SpentBudgetStep(const StarterHintSituation& s) {
    // With automatic hints in stock, the distance to the rush decides. For a trigger of 5, 7 pairs
    // left ask for an automatic hint, 6 show the last starter hint, and 5 or fewer show nothing.
    if (s.AutoBoostHint && s.HintBoostStock > 0) {
        if (s.PairsLeft > s.RushTrigger + 1) return StarterHintActionEnum::AutoOrNothing;
        if (s.PairsLeft == s.RushTrigger + 1) return StarterHintActionEnum::Last;
        return StarterHintActionEnum::None;
    }
    return s.HasDisplayedFinalStarterHint ? StarterHintActionEnum::None : StarterHintActionEnum::Last;
}

} // namespace

NormalTimer CalculateNormalTimer(const GameConfigSO& config, int nbDeckItems, int pairsLeft, int& normalTimerShift,
                                 bool isHard) {
    // A shift makes the timer count as if more pairs were left, and each call uses up one. With 10
    // pairs and a shift of 2, the timer is that of 12 pairs; the next call, at 9 pairs, uses 10.
    int left = pairsLeft;
    if (normalTimerShift >= 1) {
        left += normalTimerShift;
        normalTimerShift -= 1;
    }
    NormalTimer timer;
    timer.Timer = config.GetNormalTimer(nbDeckItems, left, timer.NextOdletDuration);
    if (isHard) {
        // Both parts are scaled by the same factor, so their proportion stays the same.
        timer.Timer *= config.HardModeTimerMultiplier;
        timer.NextOdletDuration *= config.HardModeTimerMultiplier;
    }
    return timer;
}

DualTimerSetup FirstDualTimer(const NormalTimer& timer) {
    return {timer.Timer + timer.NextOdletDuration, timer.NextOdletDuration, timer.Timer, 0};
}

// Takes time overrun earlier, held as a negative malus, off the carried part. With a timer of 8
// and a malus of -3, 5 are carried and a bonus is requested for the missing 3.
DualTimerSetup NextDualTimer(const NormalTimer& timer, TimeMolusController& timeBank) {
    float carried = timer.Timer;
    float bonus = 0;
    float malus = timeBank.PreviousMalus;
    if (malus < 0) {
        // Stops at 0: with a malus of -10 and a timer of 8, the bonus is requested for 8, not 10.
        carried = std::max(timer.Timer + malus, 0.0f);
        bonus = timeBank.RetrieveTimeBonus(timer.Timer - carried);
    }
    return {timer.Timer + timer.NextOdletDuration, timer.NextOdletDuration, carried, bonus};
}

float OdletRushStepDuration(const GameConfigSO& config, int nbDeckItems, int nbLockedPatterns, int index) {
    if (nbDeckItems < 3) return AtOrNearest(config.OdletRush_IndexToTimer_Soft, index, "OdletRush_IndexToTimer_Soft");
    float regular = AtOrNearest(config.OdletRush_IndexToTimer, index, "OdletRush_IndexToTimer");
    // Leaves the mix below to decks of exactly 3 slots with locked patterns.
    if (nbDeckItems > 3 || nbLockedPatterns == 0) return regular;
    float soft = AtOrNearest(config.OdletRush_IndexToTimer_Soft, index, "OdletRush_IndexToTimer_Soft");
    // The weights add up to 5, so each locked pattern moves a fifth of the way to the soft time.
    // With soft 10, regular 5 and 2 locked, the step lasts (20 + 15) / 5 = 7.
    return (soft * nbLockedPatterns + regular * (5 - nbLockedPatterns)) / 5;
}

OdletRushTimer CalculateOdletRushTimer(const GameConfigSO& config, int nbDeckItems, int nbLockedPatterns,
                                       int pairsLeft) {
    OdletRushTimer timer;
    float sum = 0;
    // Each marker is the running sum of the steps so far. With 2 pairs left and steps of 4, 5 and
    // 6, the markers are 4 and 9, the hidden timer is 6 and the total is 15.
    for (int j = 0; j < pairsLeft; ++j) {
        sum += OdletRushStepDuration(config, nbDeckItems, nbLockedPatterns, j);
        timer.Markers.push_back(sum);
    }
    // The step at pairsLeft is the first one played, as the index starts there and falls. That
    // makes pairsLeft + 1 steps, so the config lists need an entry at that index too.
    timer.HiddenTimerDuration = OdletRushStepDuration(config, nbDeckItems, nbLockedPatterns, pairsLeft);
    timer.TotalDuration = sum + timer.HiddenTimerDuration;
    return timer;
}

bool IsRushStepCrushing(int rushTrigger, int index, int found, int missed, int shrinkedByError) {
    // The left side is how many pairs should be dealt with by now. With trigger 5 and index 3 that
    // is 2, so a sum of 2 is still crushed and 3 escapes.
    return rushTrigger - index >= missed + shrinkedByError + found;
}

int StarterHintBudget(int tutorialStep, GameModeEnum mode, int nbDeckItems, int nbLockedPatterns,
                      bool odletRushExists) {
    // The tutorial steps come before the mode, so they get a limited budget even in an
    // unlimited-flip game.
    if (tutorialStep == 0) return 3;
    if (tutorialStep == 1) return 2;
    if (mode == GameModeEnum::UnlimitedFlip) return -1;
    if (nbDeckItems >= 3) return LargeDeckBudget(nbDeckItems, nbLockedPatterns);
    return SmallDeckBudget(nbLockedPatterns, odletRushExists);
}

StarterHintActionEnum StarterHintStep(const StarterHintSituation& s) {
    // Must be tested first, as -1 would otherwise fall through to the spent budget.
    if (s.Budget == -1) return StarterHintActionEnum::StarterUnlimitedFlip;
    if (s.Budget > 1)
        return s.AutoBoostHint && s.HintBoostStock > 0 ? StarterHintActionEnum::Conversion
                                                       : StarterHintActionEnum::Starter;
    // The stock is left unchecked here; the controller falls back to the last hint if no boost can
    // be consumed.
    if (s.Budget == 1)
        return s.AutoBoostHint && s.PairsLeft > s.RushTrigger + 1 ? StarterHintActionEnum::AutoOrLast
                                                                  : StarterHintActionEnum::Last;
    return SpentBudgetStep(s);
}

int BudgetAfterStarterHintStep(int budget) { return budget > 0 ? budget - 1 : budget; }

StartFlips CalculateStartFlips(const GameConfigSO& config, int tutorialStep, GameModeEnum mode, int nbDeckItems) {
    if (tutorialStep < 2) return {};
    if (tutorialStep == 2) return {true, false, 3};
    if (mode == GameModeEnum::UnlimitedFlip) return {true, true, -1};
    // The entry for a deck of 1 slot sits at index 0, so 3 slots read index 2. An empty deck asks
    // for -1, which is logged and answered with the first entry.
    return {true, true, AtOrNearest(config.NbStarterFlips, nbDeckItems - 1, "NbStarterFlips")};
}

int SkipCost(const SettingsSO& settings, GameModeEnum mode, bool isSpoiled) {
    // A spoiled Odlet costs the default amount even in an unlimited-flip game.
    if (!isSpoiled && mode == GameModeEnum::UnlimitedFlip) return settings.NbSkipperConsumedUnlimitedFlip;
    return settings.NbSkipperConsumedDefault;
}

int UnlimitedFlipPairTarget(int nbFlipPerOdlet, int nbOdletFoundSkipOrSpoiled) {
    // With 10 flips per Odlet and 3 Odlets dealt with, the target is 30; it is 0 before the first
    // one.
    return nbFlipPerOdlet * nbOdletFoundSkipOrSpoiled;
}

} // namespace odlet::game_rules
