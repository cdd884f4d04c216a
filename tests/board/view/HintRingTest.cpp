// The two hint rings with the shipped settings: the hint ring's breathing,
// pulses, endless loop and hiding, the starter ring's single pulse in its two
// variants, and the rings drawn over a board.
#include "BoardViewFixture.h"
#include "board/BoardSettings.h"
#include "board/view/HintController.h"
#include "board/view/PatchworkView.h"
#include "board/view/StarterHintController.h"
#include "core/config/SettingsSO.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace odlet {

namespace {

// Shows rings on the fixture's view, steps time and compares scale, width, alpha and colour with
// values worked out from the board settings. Waits are mostly fractions of the configured
// durations, so the tests follow a change of settings. A ring's scale is its diameter, which is
// why the radius and its offsets are doubled throughout. The last test checks drawn pixels instead
// of the ring's own values.
constexpr float Radius = 2;

class HintRingTest : public BoardViewTest {
protected:
    float Scale(HintRingBase* ring) const { return ring->GetTransform()->LocalScale().x; }
    // The lowest and highest alpha of the ring over the next seconds, frame by frame.
    std::pair<float, float> AlphaRange(HintRingBase* ring, float seconds) {
        // Sampling begins with the current alpha, so a span shorter than one frame returns that
        // value twice.
        float lo = ring->Alpha(), hi = ring->Alpha();
        // Each call moves time on, so successive calls cover successive windows. The frame count
        // is rounded down: 0.99 seconds gives 59 frames.
        for (int f = 0; f < int(seconds * 60); ++f) {
            RunFrames(1);
            lo = std::min(lo, ring->Alpha());
            hi = std::max(hi, ring->Alpha());
        }
        return {lo, hi};
    }
    const SettingsSO& S() const { return BoardSettings(); }
};

TEST_F(HintRingTest, TheHintRingBreathesAroundTheRadiusAndPulsesForEver) {
    HintController* ring = patchwork->Hint();
    ASSERT_TRUE(ring);
    float d = S().HintAnimationDuration;
    patchwork->DisplayHintAt({3, 4, 0}, Radius);
    // Checked before a frame has run, so showing the ring must set its smallest size at once. With
    // a radius of 2 and an offset of 0.1 that is 4 - 0.2 = 3.8.
    EXPECT_FLOAT_EQ(Scale(ring), 2 * Radius - 2 * S().HintMinOffsetInUnit);
    EXPECT_EQ(ring->RingColor(), S().HintColor);
    EXPECT_FLOAT_EQ(ring->Width(), S().StarterHintStartWidth);
    EXPECT_FLOAT_EQ(ring->GetTransform()->LocalPosition().x, 3);

    RunSeconds(d);
    EXPECT_NEAR(Scale(ring), 2 * Radius + 2 * S().HintMaxOffsetInUnit, 0.05f);
    EXPECT_NEAR(ring->Width(), S().StarterHintMinWidth, 0.01f);
    // The alpha peaks at 1.2 d, is back to nothing at 2 d, and the next pulse follows.
    auto [lowBefore, peak] = AlphaRange(ring, 0.4f * d);
    EXPECT_NEAR(peak, S().HintAlpha, 0.01f);
    // From 1.4 d to 2.2 d, across the low point at 2 d.
    auto [trough, highAfter] = AlphaRange(ring, 0.8f * d);
    EXPECT_NEAR(trough, 0, 0.01f);
    // From 2.2 d to 3.4 d. A cycle of 2 d puts the next peak at 3.2 d, inside this window.
    auto [low, next] = AlphaRange(ring, 1.2f * d);
    EXPECT_NEAR(next, S().HintAlpha, 0.01f);
}

TEST_F(HintRingTest, HidingWidensAndFadesTheRingAndEndsItsPulses) {
    HintController* ring = patchwork->Hint();
    patchwork->DisplayHintAt({3, 4, 0}, Radius);
    RunSeconds(0.5f);
    patchwork->RemoveHint(0.3f);
    RunSeconds(0.35f);
    EXPECT_NEAR(ring->Alpha(), 0, 1e-3f);
    // The final size depends on the offset setting alone, not on the radius the ring was shown
    // with.
    EXPECT_NEAR(Scale(ring), 10 * S().HintMaxOffsetInUnit, 1e-3f);
    // Three durations are longer than a full cycle of 2 d, time enough for a surviving loop to
    // pulse again.
    RunSeconds(3 * S().HintAnimationDuration);
    EXPECT_NEAR(ring->Alpha(), 0, 1e-3f);
}

TEST_F(HintRingTest, ALoopCountOfZeroShrinksTheRingAway) {
    HintController* ring = patchwork->Hint();
    patchwork->DisplayHintAt({3, 4, 0}, Radius);
    RunSeconds(0.5f);
    // Unlike RemoveHint, which widens the ring as it fades, a zero count closes it down to
    // nothing.
    ring->LoopHint(0, 1, 0);
    RunSeconds(0.35f);
    EXPECT_NEAR(Scale(ring), 0, 1e-3f);
    EXPECT_NEAR(ring->Alpha(), 0, 1e-3f);
}

struct StarterCase {
    const char* Name;
    bool IsLast;
};

// A separate class, so the parameter applies to the starter ring's test alone while the helpers
// above stay shared.
class StarterHintRing : public HintRingTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(StarterHintRing, PulsesOnceWithItsVariantsValues) {
    bool last = GetParam().IsLast;
    StarterHintController* ring = patchwork->StarterHint();
    ASSERT_TRUE(ring);
    float d = last ? S().StarterHintLastAnimationDuration : S().StarterHintAnimationDuration;
    float alpha = last ? S().StarterHintLastAlpha : S().StarterHintAlpha;
    float minOffset = last ? S().StarterHintLastMinOffsetInUnit : S().StarterHintMinOffsetInUnit;
    float maxOffset = last ? S().StarterHintLastMaxOffsetInUnit : S().StarterHintMaxOffsetInUnit;
    patchwork->DisplayStarterHintAt({2, 2, 0}, Radius, last);
    EXPECT_FLOAT_EQ(Scale(ring), 2 * Radius - 2 * minOffset);
    EXPECT_EQ(ring->RingColor(), last ? S().StarterHintLastColor : S().StarterHintColor);

    // The peak falls within the first 0.8 d. The wait after it brings the total to d + 0.05
    // seconds, just past the end of the single pulse.
    auto [low, peak] = AlphaRange(ring, 0.8f * d);
    EXPECT_NEAR(peak, alpha, 0.01f);
    RunSeconds(0.2f * d + 0.05f);
    EXPECT_NEAR(ring->Alpha(), 0, 1e-3f);
    EXPECT_NEAR(Scale(ring), 2 * Radius + 2 * maxOffset, 1e-3f);
    // The last variant has its own duration, alpha, offsets and colour, but both variants end at
    // the same width.
    EXPECT_NEAR(ring->Width(), S().StarterHintMinWidth, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Variants, StarterHintRing,
                         ::testing::Values(StarterCase{"Normal", false}, StarterCase{"Last", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HintRingTest, TheRingsDrawOverTheBoard) {
    BuildBoard(TriangleBoard(19, 21), PackPatterns(2), Theme("Berry"));
    FrameBoard();
    engine::Vec2 centre = geometry.Size * 0.5f;
    // A point on the ring's band, just inside its outer edge at its largest.
    float outer = Radius + S().HintMaxOffsetInUnit;
    // If the largest offset were 0.5, the outer edge would be at 2.5 and this point at 2.4 from
    // the centre.
    engine::Vec2 onRing = ScreenPoint({centre.x + outer * 0.96f, centre.y});
    // Taken before the ring is shown, as the baseline for the same pixel later.
    Rgb before = PixelAt(Draw(), onRing);

    patchwork->DisplayHintAt({centre.x, centre.y, 0}, Radius);
    // After one duration the ring is at its largest, which brings its band over the sampled point.
    RunSeconds(S().HintAnimationDuration);
    engine::CapturedImage image = Draw("hint_ring");
    Rgb after = PixelAt(image, onRing);
    // The margin of 60 is summed over three channels, about 20 for each.
    EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 60)
        << "the ring lightens the board under it";
}

} // namespace

} // namespace odlet
