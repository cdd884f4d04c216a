// The back key's order on the game screen.
#include "game/view/BackKeyRule.h"

namespace odlet {

// Tests the flags from top to bottom and returns at the first that is set, so the order of the
// lines is the priority: with both ShopOpen and PauseShown set, the answer is ShopBack.
BackKeyActionEnum BackKeyAction(const BackKeyScreen& s) {
    using A = BackKeyActionEnum;
    if (s.TutorialCardShown) return s.TutorialCardHoldsBack ? A::ErrorSound : A::AbandonWithoutConfirmation;
    if (s.ShopOpen) return A::ShopBack;
    if (s.ModeChoiceShown) return A::AbandonWithoutConfirmation;
    if (s.ModeTokenPanelShown) return A::BackFromModeTokenPanel;
    if (s.BoosterPreviewShown) return A::BackFromBoosterPreview;
    if (s.NoSkipperPanelShown) return A::AbandonWithoutConfirmation;
    if (s.ConfirmQuitShown) return A::CancelQuit;
    if (s.PauseShown) return A::AbandonWithConfirmation;
    if (s.BlockingPanelShown) return A::ErrorSound;
    // TutorialStep 1 still gives None; 2 is the first that can pause.
    if (s.Listening && s.TutorialStep > 1 && !s.RushStarted) return A::Pause;
    return A::None;
}

} // namespace odlet
