/*
 * Checks the bounds and repeatability of random numbers, and a wall clock whose source a test can
 * replace. Generators made from a seed belong to their test, while the named streams, the global
 * stream and the clock's source are shared by the process. SeedAll therefore comes before draws
 * that are compared, and a test that sets a clock source clears it again.
 */
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Random;
using engine::WallClock;

TEST(Random, IntegerRangeExcludesItsMaximumAndAnEmptyRangeGivesTheMinimum) {
    Random random(7);
    std::set<int> seen;
    // With the fixed seed the result is the same in every run, and 1000 draws from three values
    // leave practically no chance of missing one.
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(random.Range(3, 3), 3);
    // A maximum below the minimum counts as an empty range, so the result is 3 and not a value
    // between 1 and 3.
    EXPECT_EQ(random.Range(3, 1), 3);
}

TEST(Random, FloatRangeStaysInsideItsInclusiveBounds) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        float v = random.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SeedingAllStreamsRepeatsTheirDrawsAndKeepsThemApart) {
    // Takes one number from each of three streams, in a fixed order, so two calls can be compared
    // as lists.
    auto draw = [] {
        return std::vector<int>{Random::Stream("board").Range(0, 1000000), Random::Stream("rules").Range(0, 1000000),
                                Random::Global().Range(0, 1000000)};
    };
    Random::SeedAll(42);
    auto first = draw();
    // Seeding again must rewind streams that have already been drawn from, not just new ones.
    Random::SeedAll(42);
    EXPECT_EQ(draw(), first);
    EXPECT_NE(first[0], first[1]) << "streams with different names must not mirror each other";
}

TEST(WallClock, AnInjectedSourceDrivesNowUntilItIsCleared) {
    auto fixed = WallClock::FromUnixMillis(1'800'000'000'000);
    WallClock::SetSource([fixed] { return fixed; });
    EXPECT_EQ(WallClock::Now(), fixed);
    // An empty function brings back the system clock. Without this line the fixed time would stay
    // in force for later tests.
    WallClock::SetSource({});
    EXPECT_NE(WallClock::Now(), fixed);
}

TEST(WallClock, InstantArithmeticAndStorageRoundTrip) {
    auto start = WallClock::FromUnixMillis(1'700'000'000'123);
    auto later = WallClock::AddSeconds(start, 90.5);
    EXPECT_DOUBLE_EQ(WallClock::SecondsBetween(start, later), 90.5);
    // 90.5 seconds are 90,500 milliseconds, and 1,700,000,000,123 plus 90,500 is
    // 1,700,000,090,623. The half second survives because the sum is not cut to whole seconds.
    EXPECT_EQ(WallClock::ToUnixMillis(later), 1'700'000'090'623);
    EXPECT_EQ(WallClock::UtcDate(start), (engine::CalendarDate{2023, 11, 14}));
}

TEST(WallClock, StoredInstantsFromADamagedFileAreClampedNotOverflowed) {
    // A signed 64-bit count of nanoseconds ends near 9,223,372,036,854 milliseconds, so
    // multiplying these extremes would overflow on such a clock. The clamped instants must still
    // lie beyond plus and minus 9,000,000,000,000 and keep their sign.
    auto far = WallClock::FromUnixMillis(INT64_MAX);
    auto past = WallClock::FromUnixMillis(INT64_MIN);
    EXPECT_GT(far, WallClock::FromUnixMillis(9'000'000'000'000));
    EXPECT_LT(past, WallClock::FromUnixMillis(-9'000'000'000'000));
    EXPECT_GT(WallClock::ToUnixMillis(far), 0);
    EXPECT_LT(WallClock::ToUnixMillis(past), 0);
}

} // namespace
