// The rule lookups and decisions of one game as plain functions over the
// values they read, so each can be checked on its own: the Odlet timers and
// the time bank, the rush steps, the starter-hint budget and the hint step of
// each Odlet, the start flips and the skip cost. GameController feeds them
// from its context.
#pragma once

#include "progress/ProgressEnums.h"

#include <vector>

namespace odlet {

class GameConfigSO;
struct SettingsSO;
class TimeMolusController;

namespace game_rules {

// The Odlet timer of a normal game and the duration of the next Odlet.
struct NormalTimer {
    float Timer = 0;
    float NextOdletDuration = 0;
};

// A dual gauge as it is set up: capacity, marker, time carried from the
// previous Odlet and the bonus the bank pays on top.
struct DualTimerSetup {
    float TimerDuration = 0;
    float DualStep = 0;
    float TimeLeftFromPrevious = 0;
    float BonusTime = 0;
};

// The rush gauge: cumulative step markers (smallest first), the first
// step's hidden duration and the total.
struct OdletRushTimer {
    std::vector<float> Markers;
    float HiddenTimerDuration = 0;
    float TotalDuration = 0;
};

// What the hint step of an Odlet shows.
enum class StarterHintActionEnum {
    None = 0,
    // A booster hint given in place of the starter hint; nothing is spent.
    Conversion = 1,
    Starter = 2,
    StarterUnlimitedFlip = 3,
    Last = 4,
    // Spend a hint booster for an automatic hint; when none can be spent,
    // the last starter hint, or nothing.
    AutoOrLast = 5,
    AutoOrNothing = 6
};

// The player's side of the hint step.
struct StarterHintSituation {
    int Budget = 0;
    bool AutoBoostHint = false;
    int HintBoostStock = 0;
    int PairsLeft = 0;
    int RushTrigger = 4;
    bool HasDisplayedFinalStarterHint = false;
};

// The timer lookup of a normal game. The shift (patterns still locked)
// times the Odlet as if that many more pairs were left, and is used up by
// one at each lookup.
NormalTimer CalculateNormalTimer(const GameConfigSO& config, int nbDeckItems, int pairsLeft, int& normalTimerShift,
                                 bool isHard);
// The first Odlet of a normal game: full gauge, nothing carried from before.
DualTimerSetup FirstDualTimer(const NormalTimer& timer);
// A later Odlet: a malus takes time from this Odlet's own time and the bank
// makes it up, at most what the malus took.
DualTimerSetup NextDualTimer(const NormalTimer& timer, TimeMolusController& timeBank);

// One rush step's duration by the deck size and the patterns still locked.
float OdletRushStepDuration(const GameConfigSO& config, int nbDeckItems, int nbLockedPatterns, int index);
// The whole rush gauge for the pairs left when the rush starts.
OdletRushTimer CalculateOdletRushTimer(const GameConfigSO& config, int nbDeckItems, int nbLockedPatterns,
                                       int pairsLeft);
// At the end of the step with the given index: fewer Odlets found or missed
// during the rush than steps elapsed crush the current Odlet.
bool IsRushStepCrushing(int rushTrigger, int index, int found, int missed, int shrinkedByError);

// The starter-hint budget of a game at mode start; -1 means every Odlet.
int StarterHintBudget(int tutorialStep, GameModeEnum mode, int nbDeckItems, int nbLockedPatterns, bool odletRushExists);
// The hint step of one Odlet.
StarterHintActionEnum StarterHintStep(const StarterHintSituation& situation);
// The budget after that step (it falls by one above 0 and stays at -1).
int BudgetAfterStarterHintStep(int budget);

// The flips the bottom bar starts with, or none when it is not shown; -1
// means unlimited.
struct StartFlips {
    bool HasBottomBar = false;
    bool BoostersAreDisplayed = false;
    int NbStarterFlip = 0;
};
StartFlips CalculateStartFlips(const GameConfigSO& config, int tutorialStep, GameModeEnum mode, int nbDeckItems);

// Skippers a confirmed skip or spoil costs.
int SkipCost(const SettingsSO& settings, GameModeEnum mode, bool isSpoiled);

// Pairs the unlimited-flip balance keeps turned after the given number of
// resolved Odlets.
int UnlimitedFlipPairTarget(int nbFlipPerOdlet, int nbOdletFoundSkipOrSpoiled);

} // namespace game_rules

} // namespace odlet
