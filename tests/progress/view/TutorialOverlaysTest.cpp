// The tutorial's overlays headless. The strip: two messages asked for in one
// frame show only the second after one slide out and one slide in, a third
// asked for mid-switch still cuts that switch short, a blocking message
// keeps the taps for its duration and one of 0 s shows nothing, hiding an
// inactive strip does nothing, and a message asked for while the strip
// hides keeps it. The card: only its mode's sub-panel shows, whatever came
// before. The spotlight: it closes in and pulses, a spotlight disabled
// mid-pulse stops and starts afresh, and a hide cancels a show still waiting.
#include "OverlayFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace odlet {
namespace {

using Strip = TutorialBottomPanelUIController;
using Card = TutorialStartOrContinuePanelUIController;
using Mode = TutorialStartOrContinuePanelModeEnum;

// Starts each test with an inactive strip, so the first message also has to bring it up.
class TutorialStripTest : public OverlayTest {
protected:
    void SetUp() override {
        // The base comes first because Root() needs the canvas it creates.
        OverlayTest::SetUp();
        strip = Strip::Create(Root());
        strip->GetGameObject()->SetActive(false);
    }
    float Y() const { return strip->MessagePanel()->AnchoredPosition.y; }
    // Steps the frames, noting every text the strip carries while it is up
    // or rising, and how many times it starts rising from its parked place.
    void Watch(float seconds) {
        // Advances one frame at a time so that no text shown for a short while is missed.
        for (int i = 0; i < int(seconds * 100 + 0.5f); ++i) {
            float before = Y();
            RunFrames(1);
            // The margin of one unit keeps a text that is set while the strip is still parked out
            // of the set.
            if (Y() > strip->ParkedY() + 1) seen.insert(strip->Message());
            // A rise is counted on the frame that crosses the parked height, from at or below it
            // to above it, so one long slide counts once.
            if (before <= strip->ParkedY() + 1e-3f && Y() > strip->ParkedY() + 1e-3f) ++rises;
        }
    }
    Strip* strip = nullptr;
    std::set<std::string> seen;
    int rises = 0;
};

TEST_F(TutorialStripTest, StartsParkedBelowTheScreenWithTheBlockOff) {
    EXPECT_FALSE(strip->IsBlocking());
    // Half the screen plus half the strip: a strip 240 high, for example, would be parked 960 +
    // 120 = 1080 units below its shown place.
    EXPECT_FLOAT_EQ(strip->ParkedY() - strip->ShownY(), -960 * (Strip::StripHeight / 1920 + 1));
    EXPECT_FLOAT_EQ(Y(), strip->ParkedY());
}

TEST_F(TutorialStripTest, TwoMessagesInOneFrameShowOnlyTheSecondAfterOneSlideOutAndIn) {
    engine::RoutineHandle first = Run(strip->DoDisplayNewMessage("first", 0));
    // Asked for before a single frame has run, so the first message must never become visible.
    engine::RoutineHandle second = Run(strip->DoDisplayNewMessage("second", 0));
    // Stops three frames short of the end of both slides. Had the switch skipped the slide out,
    // the strip would already be up; the next six frames carry it past the end.
    Watch(Strip::SlideOutDuration + Strip::SlideInDuration - 0.03f);
    EXPECT_LT(Y(), strip->ShownY() - 0.01f) << "still sliding in";
    Watch(0.06f);
    EXPECT_NEAR(Y(), strip->ShownY(), 1e-3f);
    EXPECT_EQ(seen, std::set<std::string>{"second"});
    EXPECT_EQ(rises, 1);
    // A replaced routine has to finish, or whatever waits on its handle would hang.
    EXPECT_FALSE(first.IsRunning()) << "the replaced display ends instead of waiting for ever";
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(strip->IsSwitching());
}

TEST_F(TutorialStripTest, ALaterThirdMessageCutsTheRunningSwitchShort) {
    Run(strip->DoDisplayNewMessage("first", 0));
    Run(strip->DoDisplayNewMessage("second", 0));
    // Half way up with "second".
    Watch(Strip::SlideOutDuration + 0.2f);
    // The strip must really be on its way up, or the drop checked below would prove nothing.
    ASSERT_GT(Y(), strip->ParkedY() + 1);
    engine::RoutineHandle third = Run(strip->DoDisplayNewMessage("third", 0));
    // Taken after the third request has started and before a frame passes, so one frame is enough
    // to show the change of direction.
    float from = Y();
    RunFrames(1);
    EXPECT_LT(Y(), from) << "it goes down again at once, from where it stood";
    Watch(Strip::SlideOutDuration + Strip::SlideInDuration + 0.05f);
    EXPECT_EQ(strip->Message(), "third");
    EXPECT_NEAR(Y(), strip->ShownY(), 1e-3f);
    EXPECT_FALSE(third.IsRunning());
    // An extra second gives a leftover step of the second message time to show itself.
    Watch(1);
    EXPECT_EQ(strip->Message(), "third") << "nothing of the cut switch comes back";
}

TEST_F(TutorialStripTest, AMessageWaitsItsDelayWhileTheStripIsDown) {
    Run(strip->DoDisplayNewMessage("later", 0.6f));
    // The slide out takes its time even though the strip is already down, and the delay follows
    // it. This point is 0.05 s before the delay ends: the text is already set but the strip has
    // not moved.
    RunSeconds(Strip::SlideOutDuration + 0.55f);
    EXPECT_EQ(strip->Message(), "later");
    EXPECT_NEAR(Y(), strip->ParkedY(), 1e-3f);
    RunSeconds(0.05f + Strip::SlideInDuration + 0.02f);
    EXPECT_NEAR(Y(), strip->ShownY(), 1e-3f);
}

// One duration and whether a message of that length should appear at all.
struct BlockCase {
    const char* Name;
    float Duration;
    bool Shows;
};
// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.Name; }

// The strip fixture already derives from the test base, so just the parameter interface is added.
class TutorialStripBlockTest : public TutorialStripTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TutorialStripBlockTest, ABlockingMessageTakesTheTapsForItsDuration) {
    const BlockCase& c = GetParam();
    engine::RoutineHandle block = Run(strip->DoDisplayNewBlockingMessage("wait", c.Duration));
    EXPECT_TRUE(strip->GetGameObject()->ActiveSelf());
    // Checked before a frame runs: the block must be on as soon as the routine starts, leaving no
    // gap for a tap.
    EXPECT_EQ(strip->IsBlocking(), c.Shows);
    // The durations that show nothing skip this part, since subtracting 0.03 from them would ask
    // for a negative time. For 1 s the checks fall at 0.97 s and 1.03 s.
    if (c.Shows) {
        RunSeconds(c.Duration - 0.03f);
        EXPECT_TRUE(strip->IsBlocking());
        RunSeconds(0.06f);
    }
    EXPECT_FALSE(strip->IsBlocking());
    EXPECT_FALSE(block.IsRunning());
    // The block may end before the slide does, so the strip gets time to settle before its place
    // is checked.
    RunSeconds(1.2f);
    EXPECT_EQ(strip->Message(), c.Shows ? "wait" : "");
    EXPECT_NEAR(Y(), c.Shows ? strip->ShownY() : strip->ParkedY(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Durations, TutorialStripBlockTest,
                         ::testing::Values(BlockCase{"ZeroShowsNothing", 0, false},
                                           BlockCase{"NegativeShowsNothing", -1, false},
                                           BlockCase{"ShorterThanTheSlide", 0.6f, true},
                                           BlockCase{"OneSecond", 1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TutorialStripTest, HidingAnInactiveStripDoesNothing) {
    engine::RoutineHandle hide = Run(strip->DoHideMessagePanel());
    // The routine ends in its first step, without needing a frame.
    EXPECT_FALSE(hide.IsRunning());
    RunSeconds(0.5f);
    EXPECT_FALSE(strip->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Y(), strip->ParkedY());
}

TEST_F(TutorialStripTest, HidingSlidesTheStripAwayAndDeactivatesIt) {
    Run(strip->DoDisplayNewMessage("shown", 0));
    RunSeconds(1);
    Run(strip->DoHideMessagePanel());
    // Two frames beyond the slide, which leaves room for the deactivation that follows it.
    RunSeconds(Strip::HideDuration + 0.02f);
    EXPECT_FALSE(strip->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(Y(), strip->ParkedY(), 1e-3f);
}

TEST_F(TutorialStripTest, AMessageAskedForWhileTheStripHidesKeepsIt) {
    Run(strip->DoDisplayNewMessage("shown", 0));
    RunSeconds(1);
    Run(strip->DoHideMessagePanel());
    // Part of the way through the hide, whose final deactivation the next message has to prevent.
    RunSeconds(0.1f);
    Run(strip->DoDisplayNewMessage("next", 0));
    RunSeconds(1);
    EXPECT_TRUE(strip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(strip->Message(), "next");
    EXPECT_NEAR(Y(), strip->ShownY(), 1e-3f);
}

TEST_F(TutorialStripTest, AStripHiddenDuringABlockIsNotBlockingWhenItComesBack) {
    Run(strip->DoDisplayNewBlockingMessage("wait", 1));
    RunSeconds(0.3f);
    // Cuts the block off 0.3 s into its 1 s, so its own ending does not get to clear the flag.
    strip->GetGameObject()->SetActive(false);
    Run(strip->DoDisplayNewMessage("back", 0));
    EXPECT_FALSE(strip->IsBlocking());
    // Runs beyond the moment when the first block would have ended.
    RunSeconds(1.2f);
    EXPECT_FALSE(strip->IsBlocking());
}

class TutorialCardTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        card = Card::Create(Root());
    }
    // Asks for activity in the hierarchy, so a sub-panel left on inside an inactive card does not
    // count as shown.
    std::vector<Mode> ShownSubPanels() const {
        std::vector<Mode> shown;
        for (int m = 0; m < NbTutorialStartOrContinuePanelModes; ++m)
            if (card->SubPanel(Mode(m))->ActiveInHierarchy()) shown.push_back(Mode(m));
        return shown;
    }
    Card* card = nullptr;
};

// The same card moves from mode to mode without a hide, so each display has to switch off the
// sub-panel of the one before.
TEST_F(TutorialCardTest, EachModeShowsItsOwnSubPanelOnly) {
    for (int m = 0; m < NbTutorialStartOrContinuePanelModes; ++m) {
        Run(card->DoDisplayPanel(Mode(m), 0));
        RunSeconds(Card::ShowDuration + 0.02f);
        EXPECT_EQ(ShownSubPanels(), std::vector<Mode>{Mode(m)}) << Card::ModeName(Mode(m));
        EXPECT_EQ(card->Mode(), Mode(m));
        EXPECT_NEAR(card->Panel()->AnchoredPosition.y, card->ShownY(), 1e-3f);
    }
}

TEST_F(TutorialCardTest, TwoDisplaysInARowShowOnlyTheSecondMode) {
    Run(card->DoDisplayPanel(Mode::FirstStartWithTimer, 0.5f));
    Run(card->DoDisplayPanel(Mode::ExplainMistake, 0));
    // Goes past the first display's wait of 0.5 s, so its late wake-up falls within the test.
    RunSeconds(1);
    EXPECT_EQ(ShownSubPanels(), std::vector<Mode>{Mode::ExplainMistake})
        << "the first display, ending its wait later, shows the latest mode";
    EXPECT_EQ(card->Mode(), Mode::ExplainMistake);
}

TEST_F(TutorialCardTest, HidingSlidesOneOffsetFurtherDownThenDeactivates) {
    Run(card->DoDisplayPanel(Mode::FirstStart, 0));
    RunSeconds(0.5f);
    ASSERT_TRUE(card->IsShown());
    Run(card->DoHidePanel());
    // The card stops counting as shown when the hide begins, not when the slide ends.
    EXPECT_FALSE(card->IsShown());
    // One frame before the end the panel is already below its parked place, which a hide that
    // merely returned there could not do.
    RunSeconds(Card::HideDuration - 0.01f);
    EXPECT_LT(card->Panel()->AnchoredPosition.y, card->ParkedY()) << "on its way past its parked place";
    RunSeconds(0.03f);
    EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
    // The next display starts from an inactive card left lower than usual and must still end at
    // the shown height.
    Run(card->DoDisplayPanel(Mode::FirstStartWithFlip, 0));
    RunSeconds(Card::ShowDuration + 0.02f);
    EXPECT_NEAR(card->Panel()->AnchoredPosition.y, card->ShownY(), 1e-3f) << "shown again";
}

TEST_F(TutorialCardTest, ADisplayDuringAHideKeepsTheCard) {
    Run(card->DoDisplayPanel(Mode::FirstStart, 0));
    RunSeconds(0.5f);
    Run(card->DoHidePanel());
    // The hide is still running here; the display must stop it from deactivating the card at its
    // end.
    RunSeconds(0.1f);
    Run(card->DoDisplayPanel(Mode::FirstStartWithBooster, 0));
    RunSeconds(0.5f);
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(ShownSubPanels(), std::vector<Mode>{Mode::FirstStartWithBooster});
    EXPECT_NEAR(card->Panel()->AnchoredPosition.y, card->ShownY(), 1e-3f);
}

TEST(TutorialCardModes, EveryModeHasItsOwnName) {
    std::set<std::string> names;
    // A set drops duplicates, so two modes sharing a name would make its size fall short of the
    // number of modes.
    for (int m = 0; m < NbTutorialStartOrContinuePanelModes; ++m) names.insert(Card::ModeName(Mode(m)));
    EXPECT_EQ(int(names.size()), NbTutorialStartOrContinuePanelModes);
}

class TutorialMaskTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        mask = TutorialMaskUIController::Create(Root());
    }
    bool Active() const { return mask->GetGameObject()->ActiveSelf(); }
    TutorialMaskUIController* mask = nullptr;
};

TEST_F(TutorialMaskTest, AShownSpotlightClosesInThenPulsesForEver) {
    Run(mask->DoShow(0));
    ASSERT_TRUE(Active());
    // Before a frame has run, the first step must already have put the ring at its start scale and
    // made everything transparent; otherwise old values would flash up.
    EXPECT_FLOAT_EQ(mask->RingScale(), TutorialMaskUIController::RingStartScale);
    EXPECT_FLOAT_EQ(mask->RingAlpha(), 0);
    EXPECT_FLOAT_EQ(mask->DarkLayerAlpha(), 0);
    // The waits add up: the ring is opaque by 0.31 s, at full size by 0.52 s, and the dark layer
    // is complete by 0.82 s.
    RunSeconds(0.31f);
    EXPECT_NEAR(mask->RingAlpha(), 1, 1e-3f);
    RunSeconds(0.21f);
    EXPECT_NEAR(mask->RingScale(), 1, 0.01f);
    RunSeconds(0.3f);
    EXPECT_NEAR(mask->DarkLayerAlpha(), TutorialMaskUIController::DarkAlpha, 1e-3f);
    EXPECT_TRUE(mask->IsPulsing());
    // Both start on the wrong side of the expected range, so the first frame replaces them.
    float low = 10, high = 0;
    // Four seconds, sampled every frame, to catch both ends of the pulse.
    for (int i = 0; i < 400; ++i) {
        RunFrames(1);
        low = std::min(low, mask->RingScale());
        high = std::max(high, mask->RingScale());
    }
    EXPECT_NEAR(low, TutorialMaskUIController::PulseScale, 0.01f);
    EXPECT_NEAR(high, 1, 0.01f);
}

TEST_F(TutorialMaskTest, ASpotlightDisabledMidPulseStopsAndStartsAfresh) {
    Run(mask->DoShow(0));
    RunSeconds(1.8f);
    ASSERT_TRUE(mask->IsPulsing());
    mask->GetGameObject()->SetActive(false);
    EXPECT_FALSE(mask->IsPulsing());
    EXPECT_FLOAT_EQ(mask->RingAlpha(), 0);
    // The scale may stay wherever the pulse left it; what matters is that it no longer changes.
    float stopped = mask->RingScale();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(mask->RingScale(), stopped) << "no pulse runs on";

    Run(mask->DoShow(0));
    EXPECT_FLOAT_EQ(mask->RingScale(), TutorialMaskUIController::RingStartScale);
    EXPECT_FLOAT_EQ(mask->RingAlpha(), 0);
    // The same 0.52 s as in a first show, so nothing of the earlier pulse shortens or delays the
    // closing in.
    RunSeconds(0.52f);
    EXPECT_NEAR(mask->RingScale(), 1, 0.01f);
    EXPECT_NEAR(mask->RingAlpha(), 1, 1e-3f);
}

TEST_F(TutorialMaskTest, AHideOpensTheHoleFadesTheDarkAndDeactivates) {
    Run(mask->DoShow(0));
    RunSeconds(1);
    mask->Hide(0.4f);
    // Halfway through the 0.4 s hide, where an even fade leaves half of the dark layer's alpha.
    RunSeconds(0.2f);
    EXPECT_GT(mask->RingScale(), 2);
    EXPECT_NEAR(mask->DarkLayerAlpha(), TutorialMaskUIController::DarkAlpha / 2, 0.02f);
    RunSeconds(0.22f);
    EXPECT_FALSE(Active());
}

TEST_F(TutorialMaskTest, AHideBeforeADelayedShowCancelsItAndTheNextShowStillAppears) {
    // The show is still waiting out its delay of 1 s when the hide arrives at 0.4 s.
    Run(mask->DoShow(1));
    RunSeconds(0.4f);
    // The player pressed the control before its spotlight came up.
    mask->Hide(0.3f);
    // Reaches 1.9 s in all, past both the time the show was due and the end of the hide.
    RunSeconds(1.5f);
    EXPECT_FALSE(Active()) << "the cancelled show does not come up over a control already pressed";

    Run(mask->DoShow(0.2f));
    RunSeconds(0.25f);
    EXPECT_TRUE(Active());
    // Long enough for a leftover deactivation from the earlier hide to strike.
    RunSeconds(2);
    EXPECT_TRUE(Active()) << "nothing left over takes the next spotlight away";
    EXPECT_TRUE(mask->IsPulsing());
}

TEST_F(TutorialMaskTest, AShowDuringAHideKeepsTheSpotlight) {
    Run(mask->DoShow(0));
    RunSeconds(1);
    mask->Hide(0.5f);
    // At 0.2 s of a 0.5 s hide the fade is under way; the show must bring the dark layer back to
    // full and cancel the deactivation.
    RunSeconds(0.2f);
    mask->Show();
    RunSeconds(1);
    EXPECT_TRUE(Active());
    EXPECT_NEAR(mask->DarkLayerAlpha(), TutorialMaskUIController::DarkAlpha, 1e-3f);
}

TEST_F(TutorialMaskTest, TheHoleFollowsWhereItIsPlaced) {
    // Placed before the show, which must keep the position and size while it resets the ring's
    // scale.
    mask->PlaceAt({120, -400}, 300);
    Run(mask->DoShow(0));
    RunSeconds(1);
    // Relies on the ring being the mask's first child; a change in the order of the children would
    // make this measure something else.
    auto* ring = mask->GetGameObject()
                     ->GetTransform()
                     ->Children()
                     .front()
                     ->GetGameObject()
                     ->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(ring->AnchoredPosition.x, 120);
    EXPECT_FLOAT_EQ(ring->AnchoredPosition.y, -400);
    EXPECT_FLOAT_EQ(ring->SizeDelta.x, 300);
}

} // namespace
} // namespace odlet
