// The game screen as the game rules see it: every call-back, set-up call and
// routine that GameController makes of the interface controller on its scene
// object, and the interface-side values it reads (panel sizes for the camera,
// the gauge's time above its dual step, and the six per-game counters that
// the end of the game scores). The interface calls the controller's Attempt...
// requests; the controller answers only through this.
//
// Routines are handed back unstarted: the controller either awaits them or
// starts them on its own host without waiting, as each rule says.
#pragma once

#include "engine/routine/Routine.h"
#include "game/GameEnums.h"

#include <vector>

namespace odlet {

class ShapeController;

class IGameUI {
public:
    virtual ~IGameUI() = default;

    // --- mode choice and mode start --------------------------------------------
    // Shows the tutorial card or the mode choice; a choice comes back as
    // GameController::AttemptInputStartGameMode. Not awaited.
    virtual engine::Routine DoOnGameControllerReadyToChooseMode() = 0;
    // A single-segment gauge of that duration, not yet running.
    virtual void SetupNoSplitTimer(float timerDuration) = 0;
    // The dual gauge: capacity timerDuration, marker at dualStep, time left
    // dualStep + timeLeftFromPrevious, then grown by bonusTime. Awaited.
    virtual engine::Routine DoWaitSetupDualTimer(float timerDuration, float dualStep, float timeLeftFromPrevious,
                                                 float bonusTime) = 0;
    // What the panels take of the safe area, for the camera framing: the band
    // at the top (the gauge) and the band at the bottom (the booster bar),
    // each with its gap to the edge, in the canvas's reference units; the
    // banner's height in pixels.
    virtual float TimerPanelHeight() const = 0;
    virtual float BottomPanelHeight() const = 0;
    virtual float AdBannerHeightInPixels() const = 0;
    // The booster bar and flip counter; nbStarterFlip -1 means unlimited.
    virtual void SetupBoostAndFlip(bool boostersAreDiplayed, int nbStarterFlip) = 0;
    // The hard-mode hidden timer, made only when the first argument is true.
    virtual void SetupTemporaryFlip(bool temporaryFlipExistsInCurrentMode, float temporaryFlipWaitDuration,
                                    float temporaryFlipSpoilDuration) = 0;
    // Panels shown, timers started, input listened to. Awaited.
    virtual engine::Routine DoOnGameControllerStartGame() = 0;

    // --- play ------------------------------------------------------------------------
    // No further input and no timer ticks.
    virtual void StopListeningToUserInput() = 0;
    // A shape is about to leave play without a tap: the selection is cleared
    // when it was that shape.
    virtual void OnGameControllerSilentlyDeactivatingShape(ShapeController* deactivatedShape) = 0;
    // A new true Odlet is ready outside the rush: gauge restarted, boosters
    // re-enabled, temporary-flip timer restarted, input listened to.
    virtual void OnGameControllerHasGeneratedANewTrueOdlet() = 0;
    // After each new false Odlet (tutorial validation).
    virtual void OnGameControllerHasGeneratedANewFalseOdlet() = 0;
    // The gauge's time left minus its dual step.
    virtual float TimeLeftBeforeDualTime() const = 0;
    // A true Odlet found outside the rush, not by a bomb: stops input and
    // animates the banked time. Awaited before the next Odlet.
    virtual engine::Routine DoOnGameControllerHasFoundTrueOdletOutOfOdletRush() = 0;
    // Time given by a correct pair: a share of the gauge's capacity, or seconds.
    virtual void OnGameControllerRefillTimer(float percent) = 0;
    virtual void OnGameControllerAddTimeToTimer(float duration) = 0;
    // Shows the booster hint and counts it by trigger.
    virtual void HandleHintInput(BoosterHintTriggerEnum trigger) = 0;
    // The hidden temporary-flip timer goes on in its next state.
    virtual void OnGameControllerRequestResumeTemporaryFlipTimer() = 0;
    // The skip or spoil popup; its confirmation comes back as
    // GameController::AttemptInputSkipTrueOdlet.
    virtual void OnGameControllerWillHaveToSkipTrueOdlet() = 0;
    virtual void OnGameControllerWillHaveToSpoilTrueOdlet() = 0;
    // Tutorial demonstrations: exactly as a tap on that shape.
    virtual void OnGameControllerForceSelectedShape(ShapeController* forcedSelectedShape) = 0;

    // --- the Odlet rush --------------------------------------------------------------
    // Stops input and the temporary-flip timer, ends a time freeze, hides the
    // panels and after the delay shows the announcement. Not awaited.
    virtual engine::Routine DoOnGameControllerHasReachedOdletRush(float delayPanels) = 0;
    // The many-step gauge and a new hidden step timer, not started.
    virtual void SetupOdletRushTimer(float timerDuration, const std::vector<float>& markerDurations,
                                     float hiddenTimerDuration) = 0;
    // The hidden step timer set up with that duration and started.
    virtual void OnGameControllerRestartOdletRushHiddenTimer(float duration) = 0;

    // --- the end ----------------------------------------------------------------------
    // Hides the game panels and shows the vignette. Awaited before the reveal.
    virtual engine::Routine DoOnGameControllerHasReachedEndOfGame() = 0;
    virtual void OnGameControllerReadyToDisplayScore(EndOfGameModeEnum endOfGameMode, float baseXP, float trueXPGain,
                                                     float boosterXPGain, float currentLevelPreviousGainInCoins,
                                                     float coinGain, int nbFullCoins, int nbWood, int nbGold,
                                                     bool hasReceivedADailyBonus) = 0;
    // Reloads the game scene (the first tutorial game ends so).
    virtual void OnGameControllerReStartNewGame() = 0;

    // --- per-game counters, reset at each game start ---------------------------------
    // Continues after a rewarded video or for coins.
    virtual int ContinueCounter() const = 0;
    // Time freezes, manual and automatic.
    virtual int TimeFreezeCounter() const = 0;
    // Hint boosters from the player's button, and automatic ones.
    virtual int HintCounter() const = 0;
    virtual int AutoHintCounter() const = 0;
    virtual int OdletBombCounter() const = 0;
    // Flip bunches, plus one when the flip tutorial hands out its flips.
    virtual int FlipBunchCounter() const = 0;
};

} // namespace odlet
