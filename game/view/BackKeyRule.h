// What the back key does on the game screen: the first panel shown, in a
// fixed order, decides; with none shown it pauses a running game past the
// first tutorial games and outside the rush.
#pragma once

namespace odlet {

enum class BackKeyActionEnum {
    None,
    ErrorSound,
    AbandonWithoutConfirmation,
    ShopBack,
    BackFromModeTokenPanel,
    BackFromBoosterPreview,
    CancelQuit,
    AbandonWithConfirmation,
    Pause
};

// What is on screen when the back key is released.
struct BackKeyScreen {
    bool TutorialCardShown = false;
    // The card is one of the first three kinds, which the back key cannot leave.
    bool TutorialCardHoldsBack = false;
    bool ShopOpen = false;
    bool ModeChoiceShown = false;
    bool ModeTokenPanelShown = false;
    bool BoosterPreviewShown = false;
    bool NoSkipperPanelShown = false;
    bool ConfirmQuitShown = false;
    bool PauseShown = false;
    // The spoil or skip popup, the vignette, the results or the rush announcement.
    bool BlockingPanelShown = false;
    bool Listening = false;
    int TutorialStep = 0;
    bool RushStarted = false;
};

BackKeyActionEnum BackKeyAction(const BackKeyScreen& screen);

} // namespace odlet
