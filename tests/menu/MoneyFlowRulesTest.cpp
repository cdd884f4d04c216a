// The flying money's numbers: icons by duration, their spacing and turning
// point, the pitches, the effect camera and its picture's size, and the
// rolling count's steps.
#include "menu/MoneyFlowRules.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

TEST(MoneyFlowRules, AFlowPopsFourIconsUpToOneSecondAndEightBeyond) {
    struct Case {
        float Duration;
        int NbIcons;
        float Delay;
    } cases[] = {
        {1, 4, 0.25f}, {1.01f, 8, 1.01f / 8}, {0.5f, 4, 0.125f}, {1.6f, 8, 0.2f}, {0, 4, 0}, {3, 8, 0.375f},
    };
    for (const Case& c : cases) {
        int n = money_flow::NbIconsToPop(c.Duration);
        EXPECT_EQ(n, c.NbIcons) << c.Duration << " s";
        EXPECT_FLOAT_EQ(money_flow::DelayBetweenIcons(c.Duration, n), c.Delay) << c.Duration << " s";
        // The icons fill the flow exactly: the origin and the destination animate as long.
        EXPECT_FLOAT_EQ(money_flow::DelayBetweenIcons(c.Duration, n) * float(n), c.Duration) << c.Duration << " s";
    }
    // The scene may author other counts and another limit.
    money_flow::IconCountRule rule{2, 5, 0.3f};
    EXPECT_EQ(money_flow::NbIconsToPop(0.3f, rule), 2);
    EXPECT_EQ(money_flow::NbIconsToPop(0.31f, rule), 5);
    EXPECT_FLOAT_EQ(money_flow::DelayBetweenIcons(1, 0), 0) << "no icons, no wait";
}

TEST(MoneyFlowRules, TheIconsTurnAtTheOriginMovedByTheAngleWithTwiceItsDepth) {
    engine::Vec3 turn = money_flow::TurningPoint({100, 200, 3}, 300, -450);
    EXPECT_FLOAT_EQ(turn.x, 400);
    EXPECT_FLOAT_EQ(turn.y, -250);
    EXPECT_FLOAT_EQ(turn.z, 6);
}

TEST(MoneyFlowRules, EachCurrencyHasItsPitchAndAnythingElseNone) {
    EXPECT_FLOAT_EQ(*money_flow::PitchOf(VirtualMoneyTypeEnum::Wood), 0.85f);
    EXPECT_FLOAT_EQ(*money_flow::PitchOf(VirtualMoneyTypeEnum::Gold), 1.15f);
    EXPECT_FLOAT_EQ(*money_flow::PitchOf(VirtualMoneyTypeEnum::Coin), 1);
    EXPECT_FALSE(money_flow::PitchOf(static_cast<VirtualMoneyTypeEnum>(7)).has_value());
}

TEST(MoneyFlowRules, TheEffectCameraSeesTheScreenInWholePixels) {
    struct Case {
        int Width, Height;
        float Size, X, Y;
    } cases[] = {{540, 960, 480, 270, 480}, {1081, 1921, 960, 540, 960}, {1, 1, 0, 0, 0}};
    for (const Case& c : cases) {
        money_flow::CameraFrame frame = money_flow::EffectCameraFrame(c.Width, c.Height);
        EXPECT_FLOAT_EQ(frame.OrthographicSize, c.Size) << c.Width << "x" << c.Height;
        EXPECT_FLOAT_EQ(frame.Position.x, c.X);
        EXPECT_FLOAT_EQ(frame.Position.y, c.Y);
        EXPECT_FLOAT_EQ(frame.Position.z, -10);
    }
}

TEST(MoneyFlowRules, ThePictureIsHalfTheScreenAndCappedOnVeryTallScreensKeepingItsAspect) {
    struct Case {
        int Width, Height;
        money_flow::TextureSize Size;
    } cases[] = {
        {540, 960, {270, 480}},
        {1080, 1920, {540, 960}},
        // Halves round to even: 540.5 to 540, 481.5 to 482.
        {1081, 963, {540, 482}},
        // Half the height just at the limit is kept.
        {2304, 4096, {1152, 2048}},
        // Above it, the height is the limit and the width keeps the aspect.
        {2400, 4800, {1024, 2048}},
        {4320, 7680, {1152, 2048}},
        {0, 0, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money_flow::EffectTextureSize(c.Width, c.Height), c.Size) << c.Width << "x" << c.Height;
}

TEST(MoneyFlowRules, ACountRollsOneUnitAtATimeOverItsDuration) {
    struct Case {
        int Offset;
        float Duration;
        int NbSteps, Unit;
        float Interval;
    } cases[] = {
        {-50, 0.6f, 50, -1, 0.012f},
        {10, 1, 10, 1, 0.1f},
        {0, 0.6f, 0, 1, 0},
        {3, -0.3f, 3, 1, 0.1f},
    };
    for (const Case& c : cases) {
        money_flow::CountSteps steps = money_flow::RollingCount(c.Offset, c.Duration);
        EXPECT_EQ(steps.NbSteps, c.NbSteps) << c.Offset;
        EXPECT_EQ(steps.Unit, c.Unit) << c.Offset;
        EXPECT_FLOAT_EQ(steps.Interval, c.Interval) << c.Offset;
    }
}

} // namespace
} // namespace odlet
