/*
 * Checks the easing functions and the conversion between eases and their names. A parameterized
 * table pins single values of each curve, and loops over the whole enum then check what must hold
 * for every ease: exact ends, clamping outside the range and names that parse back. Elastic eases
 * get their own tests because they also take an amplitude and a period, and the period depends on
 * real seconds. The last tests cover the accepted spellings and the fallback for unknown names.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::EaseEnum;
using engine::Evaluate;

// These two bound the loops over all eases. They must stay the first and last enumerators, or an
// ease added outside them is silently not checked.
constexpr EaseEnum First = EaseEnum::Linear;
constexpr EaseEnum Last = EaseEnum::InOutFlash;

// Relies on the enumerators having consecutive values.
EaseEnum Next(EaseEnum e) { return static_cast<EaseEnum>(static_cast<int>(e) + 1); }

struct EasePoint {
    EaseEnum Ease;
    float T;
    float Expected;
};

class EaseAtPoint : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtPoint, GivesTheTextbookValue) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(Evaluate(p.Ease, p.T), p.Expected, 1e-4f) << engine::EaseName(p.Ease) << " at " << p.T;
}

// The values follow from the formulas. InOutQuad is 2 * t * t in its first half, so 0.25 gives
// 0.125, and it is mirrored in the second, so 0.75 gives 1 - 0.125 = 0.875. An Out ease is its In
// ease mirrored: InBounce and OutBounce at 0.5 add up to 1. Back and elastic eases leave the range
// 0 to 1 on purpose.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseAtPoint,
    ::testing::Values(EasePoint{EaseEnum::Linear, 0.25f, 0.25f}, EasePoint{EaseEnum::InSine, 0.5f, 0.292893f},
                      EasePoint{EaseEnum::OutSine, 0.5f, 0.707107f}, EasePoint{EaseEnum::InOutSine, 0.25f, 0.146447f},
                      EasePoint{EaseEnum::InQuad, 0.5f, 0.25f}, EasePoint{EaseEnum::OutQuad, 0.5f, 0.75f},
                      EasePoint{EaseEnum::InOutQuad, 0.25f, 0.125f}, EasePoint{EaseEnum::InOutQuad, 0.75f, 0.875f},
                      EasePoint{EaseEnum::InCubic, 0.5f, 0.125f}, EasePoint{EaseEnum::OutCubic, 0.5f, 0.875f},
                      EasePoint{EaseEnum::InOutCubic, 0.25f, 0.0625f}, EasePoint{EaseEnum::InQuart, 0.5f, 0.0625f},
                      EasePoint{EaseEnum::OutQuart, 0.5f, 0.9375f}, EasePoint{EaseEnum::InOutQuart, 0.75f, 0.96875f},
                      EasePoint{EaseEnum::InQuint, 0.5f, 0.03125f}, EasePoint{EaseEnum::OutQuint, 0.5f, 0.96875f},
                      EasePoint{EaseEnum::InOutQuint, 0.25f, 0.015625f}, EasePoint{EaseEnum::InExpo, 0.5f, 0.03125f},
                      EasePoint{EaseEnum::OutExpo, 0.5f, 0.96875f}, EasePoint{EaseEnum::InOutExpo, 0.25f, 0.015625f},
                      EasePoint{EaseEnum::InOutExpo, 0.5f, 0.5f}, EasePoint{EaseEnum::InCirc, 0.5f, 0.133975f},
                      EasePoint{EaseEnum::OutCirc, 0.5f, 0.866025f}, EasePoint{EaseEnum::InOutCirc, 0.25f, 0.0669873f},
                      EasePoint{EaseEnum::InBack, 0.5f, -0.0876975f}, EasePoint{EaseEnum::OutBack, 0.5f, 1.0876975f},
                      EasePoint{EaseEnum::InOutBack, 0.25f, -0.0996813f}, EasePoint{EaseEnum::InOutBack, 0.5f, 0.5f},
                      EasePoint{EaseEnum::InBounce, 0.5f, 0.234375f}, EasePoint{EaseEnum::OutBounce, 0.5f, 0.765625f},
                      EasePoint{EaseEnum::InOutBounce, 0.25f, 0.1171875f},
                      EasePoint{EaseEnum::InElastic, 0.5f, -0.015625f},
                      EasePoint{EaseEnum::OutElastic, 0.5f, 1.015625f}, EasePoint{EaseEnum::InOutElastic, 0.5f, 0.5f},
                      // A flash blinks end, start, end in straight lines.
                      EasePoint{EaseEnum::Flash, 0.25f, 0.75f}, EasePoint{EaseEnum::Flash, 0.5f, 0.5f},
                      EasePoint{EaseEnum::Flash, 0.75f, 0.25f}, EasePoint{EaseEnum::InFlash, 0.25f, 0.1875f},
                      EasePoint{EaseEnum::OutFlash, 0.5f, 0.75f}, EasePoint{EaseEnum::InOutFlash, 0.25f, 0.125f},
                      EasePoint{EaseEnum::InOutFlash, 0.75f, 0.875f}));

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    // The loop has no condition because Last itself must be checked too. It breaks before Next
    // could step past the end of the enum.
    for (EaseEnum e = First;; e = Next(e)) {
        SCOPED_TRACE(engine::EaseName(e));
        // Exact comparison is intended: with an end that is only nearly one, a finished tween
        // would stop just short of its target.
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        // Times before the start and after the end are clamped to the end values.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
        EXPECT_TRUE(std::isfinite(Evaluate(e, 0.37f)));
        if (e == Last) break;
    }
}

TEST(Ease, ElasticAmplitudeBelowOneActsAsOne) {
    // The last argument holds the amplitude and then the period. Only the amplitude differs
    // between the two sides, so equal results show that 0 and 0.5 are both raised to 1.
    for (float t : {0.1f, 0.4f, 0.8f}) {
        EXPECT_FLOAT_EQ(Evaluate(EaseEnum::OutElastic, t, 1, {0, 1.5f}),
                        Evaluate(EaseEnum::OutElastic, t, 1, {1, 1.5f}));
        EXPECT_FLOAT_EQ(Evaluate(EaseEnum::InOutElastic, t, 1, {0.5f, 0.3f}),
                        Evaluate(EaseEnum::InOutElastic, t, 1, {1, 0.3f}));
    }
}

TEST(Ease, ElasticPeriodIsCountedInSecondsWhateverTheDuration) {
    // With amplitude 1 the out-elastic ring crosses its end value every half period
    // after a quarter period: at 0.375 s and 1.125 s for a 1.5 s period.
    for (float duration : {1.0f, 3.0f}) {
        // The time argument is in seconds, so 0.375 s is the same crossing for both durations. A
        // period scaled with the duration would move it.
        EXPECT_NEAR(Evaluate(EaseEnum::OutElastic, 0.375f, duration, {0, 1.5f}), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(Evaluate(EaseEnum::OutElastic, 1.125f, 3.0f, {0, 1.5f}), 1.0f, 1e-5f);
    // 0.75 s lies midway between the crossings at 0.375 s and 1.125 s, where the ring is at its
    // widest. This rules out a curve that has simply settled at 1.
    EXPECT_GT(std::abs(Evaluate(EaseEnum::OutElastic, 0.75f, 3.0f, {0, 1.5f}) - 1.0f), 0.01f);
}

TEST(EaseNames, SettingsAndCodeSpellingsBothParse) {
    struct Case {
        const char* Name;
        EaseEnum Ease;
    };
    for (Case c :
         {Case{"out-cubic", EaseEnum::OutCubic}, Case{"in-out-expo", EaseEnum::InOutExpo},
          Case{"out-circ", EaseEnum::OutCirc}, Case{"out-quad", EaseEnum::OutQuad}, Case{"linear", EaseEnum::Linear},
          Case{"OutCubic", EaseEnum::OutCubic}, Case{"InOutExpo", EaseEnum::InOutExpo},
          Case{"in_out_sine", EaseEnum::InOutSine}, Case{"Flash", EaseEnum::Flash}}) {
        EXPECT_EQ(engine::EaseFromName(c.Name), c.Ease) << c.Name;
    }
    // Each name the engine prints must parse back to the same ease.
    for (EaseEnum e = First;; e = Next(e)) {
        EXPECT_EQ(engine::ParseEase(engine::EaseName(e)), e) << engine::EaseName(e);
        if (e == Last) break;
    }
}

TEST(EaseNames, AnUnknownNameLogsAnErrorAndGivesLinear) {
    engine::LogCapture log;
    // EaseFromName replaces an unknown name with Linear and logs the offending text, while
    // ParseEase returns an empty optional and leaves the choice to its caller.
    EXPECT_EQ(engine::EaseFromName("out-wobble"), EaseEnum::Linear);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "out-wobble"));
    EXPECT_FALSE(engine::ParseEase("").has_value());
}

} // namespace
