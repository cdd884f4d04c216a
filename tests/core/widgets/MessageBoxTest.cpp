// The message box and the toast: one of each at a time, the close event,
// clean-up at scene changes, and the boxes after which the run cannot go on.
#include "WidgetFixture.h"

namespace widget_test {
namespace {

using odlet::MessageBoxUIController;
using odlet::ToastPositionEnum;
using odlet::ToastTypeEnum;
using ToastState = MessageBoxUIController::ToastStateEnum;

// The refusal is decided inside Show itself: no frame runs between the two calls, so the first box
// still holds the place even though it has barely begun to open. The counter counts closes of
// whichever box is up, which is why a subscriber meant for the refused box hears the first one
// close.
TEST_F(WidgetTest, ASecondBoxIsDroppedAndItsSubscriberHearsTheFirstClose) {
    engine::LogCapture log;
    box->Show("First", "One");
    box->Show("Second", "Two");
    SubscribeCloseCounter(); // as the second box's caller would
    EXPECT_EQ(box->Title(), "First");
    EXPECT_EQ(box->Description(), "One");
    EXPECT_TRUE(
        log.Contains("Messagebox was not displayed because another one is already displayed. Title was : Second"));
    RunSeconds(0.7);
    EXPECT_TRUE(box->IsCanvasActive());

    box->CloseButton()->Click();
    EXPECT_EQ(closes, 0) << "the event waits for the box to shrink away";
    // The event and the canvas switch-off both come at the end of the closing animation, so a
    // caller that reacts to the event finds the place free for a new box.
    RunSeconds(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(box->IsMessageBoxDisplayed());
    EXPECT_FALSE(box->IsCanvasActive());
    box->Show("Third", "Three");
    EXPECT_EQ(box->Title(), "Third") << "once closed, the next box shows";
}

// One counter serves both passes, so an event leaking from either shows up. In the second pass
// Hide comes at 0.1 s and Cleanup 0.05 s later, three frames into the closing animation, when the
// event is still owed.
TEST_F(WidgetTest, CleanupRemovesTheBoxWithoutItsCloseEventEvenWhileItCloses) {
    SubscribeCloseCounter();
    for (bool closing : {false, true}) {
        box->Show("Title", "Text");
        RunSeconds(0.1);
        if (closing) box->Hide();
        RunSeconds(0.05);
        box->Cleanup();
        // Long enough for an animation that had survived Cleanup to finish and raise its event;
        // checking straight away would miss it.
        RunSeconds(0.5);
        EXPECT_FALSE(box->IsMessageBoxDisplayed()) << closing;
        EXPECT_FALSE(box->IsCanvasActive()) << closing;
        EXPECT_EQ(closes, 0) << closing;
    }
}

// Precedence depends on the kind of box, not on order alone: a quitting box replaces an ordinary
// one, but neither kind can replace a quitting box.
TEST_F(WidgetTest, ABoxThatEndsTheRunOutlivesCleanupAndQuitsWhenClosed) {
    SubscribeCloseCounter();
    box->Show("Saving failed", "Ordinary");
    box->ShowAndQuitOnClose("Loading failed", "Ends the run");
    EXPECT_EQ(box->Title(), "Loading failed") << "it takes the ordinary box's place";
    box->ShowAndQuitOnClose("Update", "Second");
    EXPECT_EQ(box->Title(), "Loading failed") << "only one such box";
    box->Show("Later", "Dropped");
    EXPECT_EQ(box->Title(), "Loading failed");

    box->Cleanup();
    RunSeconds(0.5);
    EXPECT_TRUE(box->IsMessageBoxDisplayed());
    EXPECT_TRUE(box->IsCanvasActive());
    EXPECT_TRUE(app->IsRunning());

    box->Hide();
    EXPECT_TRUE(app->RunUntil([this] { return !app->IsRunning(); }, 30));
    // Four boxes were asked for and one close is heard: neither the replaced box nor the refused
    // ones raise the event.
    EXPECT_EQ(closes, 1);
}

TEST_F(WidgetTest, ClosingAnOrdinaryBoxNeverQuits) {
    // The quit belongs to the box that ends the run, not to the close event:
    // no handler is left behind for the boxes that come before or after it.
    box->Show("Saving failed", "Ordinary");
    box->Hide();
    // The condition must stay false until the limit runs out, which also gives the closing
    // animation time to finish before the next checks.
    EXPECT_FALSE(app->RunUntil([this] { return !app->IsRunning(); }, 30));
    EXPECT_FALSE(box->IsMessageBoxDisplayed());
    EXPECT_FALSE(box->IsQuitOnClose());
}

TEST_F(WidgetTest, AToastIsRefusedWhenAskedWhileAnotherShows) {
    engine::LogCapture log;
    box->Toast("first", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.5f, 2.0f);
    RunSeconds(0.1);
    // Still in the first one's delay: accepted, and it lands later, so its
    // text and position win.
    box->Toast("second", ToastTypeEnum::NonBlocking, ToastPositionEnum::Bottom, 0.5f, 2.0f);
    // Now at 1.1 s: the delays ended at 0.5 s and 0.6 s, and neither 2 s duration can have run out
    // yet.
    RunSeconds(1.0);
    EXPECT_EQ(box->ToastState(), ToastState::Toasted);
    EXPECT_EQ(box->ToastText(), "second");
    EXPECT_EQ(box->ToastPosition(), ToastPositionEnum::Bottom);
    EXPECT_FALSE(log.Contains("Toast was not displayed"));

    // With no delay this toast would land at once if it were accepted. The refusal is logged
    // during the call, before another frame runs.
    box->Toast("third", ToastTypeEnum::NonBlocking, ToastPositionEnum::Center, 0.0f, 1.0f);
    EXPECT_TRUE(log.Contains("Toast was not displayed because another one is already displayed. Message was : third"));
    RunSeconds(0.5);
    EXPECT_EQ(box->ToastText(), "second");
}

TEST_F(WidgetTest, AToastLandingWhileTheEarlierOneHidesIsShownInFull) {
    // Both asked for at once, so both are accepted; the second lands while
    // the first is sliding away, and that slide's end must not clear it.
    box->Toast("first", ToastTypeEnum::NonBlocking, ToastPositionEnum::Center, 0.1f, 0.3f);
    // Blocking, so that its own 0.3 s duration cannot hide it during the one-second wait below.
    box->Toast("second", ToastTypeEnum::Blocking, ToastPositionEnum::Top, 0.7f, 0.3f);
    ASSERT_TRUE(app->RunUntil([this] { return box->ToastState() == ToastState::Hiding; }, 120));
    ASSERT_TRUE(app->RunUntil([this] { return box->ToastText() == "second"; }, 30)) << "it lands mid-hide";
    RunSeconds(1.0);
    EXPECT_EQ(box->ToastState(), ToastState::Toasted);
    EXPECT_EQ(box->ToastText(), "second");
    EXPECT_TRUE(box->IsToastDiscardButtonShown()) << "the player can still dismiss it";
    // A centred toast hides by shrinking while a top one slides, so a scale left over from the
    // first toast would stay visible on the second.
    EXPECT_FLOAT_EQ(box->ToastInnerPanel()->GetTransform()->LocalScale().x, 1.0f) << "not left half shrunk";
    box->ToastDiscardButton()->Click();
    RunSeconds(0.3);
    EXPECT_EQ(box->ToastState(), ToastState::Hidden);
    box->Toast("third", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.0f, 1.0f);
    RunSeconds(0.3);
    EXPECT_EQ(box->ToastText(), "third") << "later toasts are not refused";
}

TEST_F(WidgetTest, BlockingToastsWaitForTheirButtonAndOthersHideAfterTheirDuration) {
    box->Toast("stays", ToastTypeEnum::Blocking, ToastPositionEnum::Center, 0.0f, 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(box->ToastState(), ToastState::Toasted);
    EXPECT_TRUE(box->IsToastDiscardButtonShown());
    RunSeconds(3);
    EXPECT_EQ(box->ToastState(), ToastState::Toasted) << "a blocking toast never hides by itself";
    box->ToastDiscardButton()->Click();
    // The click changes the state at once; the text and the canvas are cleared when the hide has
    // finished.
    EXPECT_EQ(box->ToastState(), ToastState::Hiding);
    RunSeconds(0.3);
    EXPECT_EQ(box->ToastState(), ToastState::Hidden);
    EXPECT_FALSE(box->IsCanvasActive());
    EXPECT_EQ(box->ToastText(), "");

    box->Toast("goes", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.0f, 1.0f);
    RunSeconds(0.35);
    EXPECT_EQ(box->ToastState(), ToastState::Toasted);
    EXPECT_FALSE(box->IsToastDiscardButtonShown());
    box->HideToast(); // nothing special: the game screen may hide it early too
    RunSeconds(0.3);
    EXPECT_EQ(box->ToastState(), ToastState::Hidden);

    // The earlier toast's timer is still running: it must not cut this one short.
    box->Toast("goes by itself", ToastTypeEnum::NonBlocking, ToastPositionEnum::Bottom, 0.0f, 1.0f);
    // These 1.1 s exceed the 1 s duration, so the duration cannot be counted from the call. The
    // earlier toast was asked for 0.65 s sooner with the same times, so its timer runs out before
    // this check and would show here if it still had any effect.
    RunSeconds(0.35 + 0.75);
    EXPECT_EQ(box->ToastState(), ToastState::Toasted) << "shown for its whole duration";
    RunSeconds(0.5);
    EXPECT_EQ(box->ToastState(), ToastState::Hidden);
}

TEST_F(WidgetTest, ATopToastSlidesDownFromAboveTheScreen) {
    box->Toast("hello", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.0f, 5.0f);
    // Two frames put the panel in place while its slide has hardly begun; a longer wait would miss
    // the start position.
    app->RunFrames(2);
    float height = box->ToastInnerPanel()->SizeDelta.y;
    EXPECT_GT(height, 0);
    EXPECT_GT(box->ToastInnerPanel()->AnchoredPosition.y, 0.0f) << "starts above the top edge";
    RunSeconds(0.3);
    EXPECT_NEAR(box->ToastInnerPanel()->AnchoredPosition.y, 0.0f, 0.01f) << "the desktop safe area has no inset";
    box->HideToast();
    // Measured in mid-slide, since 0.3 s is enough for a toast to become fully hidden.
    RunSeconds(0.1);
    EXPECT_GT(box->ToastInnerPanel()->AnchoredPosition.y, 0.0f) << "slides back up";
}

// The box and the toast share one canvas, so the end of a toast may switch it off only when no box
// is up. A box on screen does not cause a toast to be refused either.
TEST_F(WidgetTest, AToastHidingUnderABoxLeavesTheBoxUsable) {
    SubscribeCloseCounter();
    box->Show("Title", "Text");
    box->Toast("note", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.0f, 0.3f);
    RunSeconds(1.2);
    EXPECT_EQ(box->ToastState(), ToastState::Hidden);
    EXPECT_TRUE(box->IsMessageBoxDisplayed());
    EXPECT_TRUE(box->IsCanvasActive()) << "the box is still on screen";
    box->Hide();
    RunSeconds(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(box->IsCanvasActive());
}

TEST_F(WidgetTest, CleanupStopsAToastAtAnyStage) {
    box->Toast("waiting", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.5f, 1.0f);
    RunSeconds(0.2);
    box->Cleanup();
    // Cleanup came at 0.2 s, inside the 0.5 s delay. A surviving routine would land the toast at
    // 0.5 s and keep it up for at least 1 s, so it would still be showing at this check at 1.2 s.
    RunSeconds(1.0);
    EXPECT_EQ(box->ToastState(), ToastState::Hidden) << "its routine did not bring it back";
    EXPECT_FALSE(box->IsCanvasActive());
    box->Toast("next", ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.0f, 1.0f);
    RunSeconds(0.3);
    EXPECT_EQ(box->ToastText(), "next") << "the next screen can toast again";
}

} // namespace
} // namespace widget_test
