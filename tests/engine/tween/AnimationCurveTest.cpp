/*
 * Checks a curve that joins its keys with straight lines and holds the first and last values
 * outside them. The cases cover evaluation, then the constructor's handling of unsorted, duplicate
 * and non-finite keys.
 */
#include "engine/tween/AnimationCurve.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurve, InterpolatesLinearlyAndIsFlatBeyondBothEnds) {
    AnimationCurve curve{{0, 1}, {10, 3}, {20, 3}, {30, 0}};
    struct Case {
        float X, Expected;
    };
    // At x = 25 the curve is half way from 3 down to 0, which gives 1.5.
    for (Case c :
         {Case{-5, 1}, Case{0, 1}, Case{5, 2}, Case{10, 3}, Case{15, 3}, Case{25, 1.5f}, Case{30, 0}, Case{1000, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.X), c.Expected) << "x = " << c.X;
    }
}

TEST(AnimationCurve, EmptyGivesZeroAndOneKeyGivesItsValueEverywhere) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    AnimationCurve single{{4, 7}};
    EXPECT_EQ(single.Evaluate(-100), 7.0f);
    EXPECT_EQ(single.Evaluate(100), 7.0f);
}

TEST(AnimationCurve, KeysInAnyOrderAreSortedAndEqualXMakesAStep) {
    AnimationCurve curve{{10, 5}, {0, 0}, {10, 8}, {20, 8}};
    // Of the two keys at x = 10, the one given first ends the left segment, so x = 5 reads 2.5,
    // and the later one applies from x = 10 on.
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 8.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(15), 8.0f);
}

TEST(AnimationCurve, NonFiniteKeysAreDroppedWithAWarningAndNaNReadsAsTheStart) {
    engine::LogCapture log;
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Only (0, 2) and (10, 4) survive, so x = 5 reads 3.
    AnimationCurve curve{{0, 2}, {nan, 9}, {5, std::numeric_limits<float>::infinity()}, {10, 4}};
    EXPECT_EQ(curve.Keys().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "not finite"));
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(nan), 2.0f);
}

} // namespace
