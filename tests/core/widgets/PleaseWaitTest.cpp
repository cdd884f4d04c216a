// The please-wait overlay: instant on, faded off, and on again mid-fade.
#include "WidgetFixture.h"

namespace widget_test {
namespace {

// IsDisplayed turns false as soon as Hide is called, while the canvas stays on until the fade
// ends. The fade must be over within 0.25 s, or 15 frames.
TEST_F(WidgetTest, PleaseWaitShowsAtOnceAndFadesOut) {
    EXPECT_FALSE(wait->IsCanvasActive());
    EXPECT_FLOAT_EQ(wait->Alpha(), 0);
    wait->Show();
    EXPECT_TRUE(wait->IsCanvasActive());
    EXPECT_FLOAT_EQ(wait->Alpha(), 1);
    wait->Hide();
    EXPECT_FALSE(wait->IsDisplayed());
    RunSeconds(0.1);
    EXPECT_GT(wait->Alpha(), 0.2f);
    EXPECT_LT(wait->Alpha(), 0.8f);
    EXPECT_TRUE(wait->IsCanvasActive()) << "still fading";
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(wait->Alpha(), 0);
    EXPECT_FALSE(wait->IsCanvasActive());
    wait->Hide();
    EXPECT_FALSE(wait->IsCanvasActive()) << "hiding a hidden overlay does nothing";
}

TEST_F(WidgetTest, ShowingDuringTheFadeOutKeepsTheOverlayUp) {
    wait->Show();
    wait->Hide();
    RunSeconds(0.1);
    wait->Show();
    EXPECT_FLOAT_EQ(wait->Alpha(), 1);
    // Twice the time a whole fade-out may take, so the end of the interrupted one falls within the
    // wait.
    RunSeconds(0.5);
    EXPECT_TRUE(wait->IsDisplayed());
    EXPECT_TRUE(wait->IsCanvasActive()) << "the old fade's end does not switch it off";
    EXPECT_FLOAT_EQ(wait->Alpha(), 1);
}

} // namespace
} // namespace widget_test
