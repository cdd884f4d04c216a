// The large preview's breathing: with an overlapping (negative) spacing the
// row grows for several frames to its turning point, rests, shrinks back and
// asks for its last picture to move; with a positive spacing each phase ends
// on its first frame; stopping puts the authored spacing back.
#include "menu/PackPreviewSpacing.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using Step = PackPreviewSpacing::StepEnum;

// Frames until the step reports something other than None (at most limit).
int FramesUntilEvent(PackPreviewSpacing& spacing, Step& event, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
        event = spacing.Step();
        if (event != Step::None) return frame;
    }
    return -1;
}

TEST(PackPreviewSpacingTest, ANegativeSpacingBreathesOverSeveralFrames) {
    PackPreviewSpacing spacing;
    spacing.Setup(-10, 5);
    EXPECT_FLOAT_EQ(spacing.Max(), -8) << "-10 / 5 x 4";
    Step event = Step::None;
    int up = FramesUntilEvent(spacing, event);
    EXPECT_EQ(event, Step::ReachedTop);
    EXPECT_GE(up, 10) << "2 units at 0.2 a frame";
    EXPECT_LE(up, 11);
    EXPECT_FLOAT_EQ(spacing.Current(), -8);
    EXPECT_FALSE(spacing.IsAnimating()) << "it rests";
    EXPECT_EQ(spacing.Step(), Step::None) << "resting, nothing moves";
    EXPECT_FLOAT_EQ(spacing.Current(), -8);

    spacing.Resume();
    int down = FramesUntilEvent(spacing, event);
    EXPECT_EQ(event, Step::ReachedBottom);
    EXPECT_GE(down, 10);
    EXPECT_FLOAT_EQ(spacing.Current(), -10);
    EXPECT_TRUE(spacing.IsGoingUp()) << "ready for the next breath";
}

TEST(PackPreviewSpacingTest, APositiveSpacingEndsEachPhaseOnItsFirstFrame) {
    PackPreviewSpacing spacing;
    spacing.Setup(20, 4);
    Step event = Step::None;
    EXPECT_EQ(FramesUntilEvent(spacing, event), 1);
    EXPECT_EQ(event, Step::ReachedTop);
    EXPECT_FLOAT_EQ(spacing.Current(), 15);
    spacing.Resume();
    EXPECT_EQ(FramesUntilEvent(spacing, event), 1);
    EXPECT_EQ(event, Step::ReachedBottom);
    EXPECT_FLOAT_EQ(spacing.Current(), 20);
}

TEST(PackPreviewSpacingTest, StoppingPutsTheAuthoredSpacingBack) {
    PackPreviewSpacing spacing;
    spacing.Setup(-10, 5);
    for (int i = 0; i < 4; ++i) spacing.Step();
    spacing.Stop();
    EXPECT_FLOAT_EQ(spacing.Current(), -10);
    EXPECT_EQ(spacing.Step(), Step::None);
    spacing.Setup(-6, 0);
    EXPECT_FLOAT_EQ(spacing.Max(), -6) << "a pack without patterns does not divide by zero";
}

} // namespace
} // namespace odlet
