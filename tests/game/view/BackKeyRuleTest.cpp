// The back key's order on the game screen: the first panel shown decides.
#include "game/view/BackKeyRule.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using A = BackKeyActionEnum;

// One row of the table: a screen, the action expected from it, and a sentence that is printed when
// they differ.
struct Case {
    const char* Name;
    BackKeyScreen Screen;
    A Expected;
};

// The baseline the rows start from: input on, no panel set, and a step late enough for the back
// key to pause. Step 1 gives no action instead.
BackKeyScreen Playing(int step = 3) {
    BackKeyScreen s;
    s.Listening = true;
    s.TutorialStep = step;
    return s;
}

// The screen comes in by value, so a change touches a copy and no row affects another.
template <typename Change>
BackKeyScreen With(BackKeyScreen s, Change change) {
    change(s);
    return s;
}

// Rows that set two panels pin the order between them. With the shop and the mode choice both
// shown the answer must be ShopBack; checking the mode choice first would give
// AbandonWithoutConfirmation.
TEST(BackKeyRuleTest, TheFirstShownPanelDecides) {
    const Case cases[] = {
        {"a first-kind tutorial card only refuses",
         With(Playing(), [](auto& s) { s.TutorialCardShown = s.TutorialCardHoldsBack = true; }), A::ErrorSound},
        {"another tutorial card leaves", With(Playing(), [](auto& s) { s.TutorialCardShown = true; }),
         A::AbandonWithoutConfirmation},
        {"the shop closes before the mode choice",
         With(Playing(), [](auto& s) { s.ShopOpen = s.ModeChoiceShown = true; }), A::ShopBack},
        {"the mode choice leaves", With(Playing(), [](auto& s) { s.ModeChoiceShown = true; }),
         A::AbandonWithoutConfirmation},
        {"the mode-token panel goes back", With(Playing(), [](auto& s) { s.ModeTokenPanelShown = true; }),
         A::BackFromModeTokenPanel},
        {"the booster preview goes back", With(Playing(), [](auto& s) { s.BoosterPreviewShown = true; }),
         A::BackFromBoosterPreview},
        {"the no-skipper panel leaves", With(Playing(), [](auto& s) { s.NoSkipperPanelShown = true; }),
         A::AbandonWithoutConfirmation},
        {"the quit confirmation closes before the pause popup",
         With(Playing(), [](auto& s) { s.ConfirmQuitShown = s.PauseShown = true; }), A::CancelQuit},
        {"the pause popup asks to confirm a quit", With(Playing(), [](auto& s) { s.PauseShown = true; }),
         A::AbandonWithConfirmation},
        {"a blocking popup refuses", With(Playing(), [](auto& s) { s.BlockingPanelShown = true; }), A::ErrorSound},
        {"a running game pauses", Playing(), A::Pause},
        {"not in the first two tutorial games", Playing(1), A::None},
        {"not during the rush", With(Playing(), [](auto& s) { s.RushStarted = true; }), A::None},
        {"not while input is off", With(Playing(), [](auto& s) { s.Listening = false; }), A::None},
    };
    // A non-fatal check lets the remaining rows run after one fails.
    for (const Case& c : cases) EXPECT_EQ(BackKeyAction(c.Screen), c.Expected) << c.Name;
}

} // namespace
} // namespace odlet
