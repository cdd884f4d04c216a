// The small helpers every subsystem leans on: version number, countdown text,
// number maps, shuffles, vectors and flags.
#include "core/util/AppVersion.h"
#include "core/util/EnumExtensionMethods.h"
#include "core/util/GeneralHelper.h"
#include "core/util/MathHelper.h"
#include "core/util/VectorExtensionMethods.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace odlet;
using engine::Vec2;
using engine::Vec3;

// The expected numbers are the digits with the dots taken out, read as one integer: "1.02.03"
// gives 10203, while "1.2.3" gives 123. Leading zeros drop away, so "0.1.0" is read as 010 and
// gives 10.
TEST(AppVersion, VersionTextBecomesTheNumberTheUpdateCheckCompares) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"1.2.3", 123}, {"1.02.03", 10203}, {"1.0.0", 100}, {"12", 12}, {"0.1.0", 10}};
    for (const Case& c : cases) EXPECT_EQ(AppVersion::AsInt(c.text), c.expected) << c.text;
}

TEST(AppVersion, UnreadableVersionTextGivesZeroWithAnErrorInsteadOfThrowing) {
    engine::LogCapture log;
    // The texts fail in different ways: no digits at all, a suffix, a leading letter, and a number
    // too large for an int (999999999991 without its dot, against a limit of 2147483647).
    for (const char* text : {"", "1.0.0-beta", "v1", "99999999999.1"}) {
        // Cleared on each pass so that the count of one belongs to this text alone.
        log.Clear();
        EXPECT_EQ(AppVersion::AsInt(text), 0) << text;
        EXPECT_EQ(log.Count(engine::LogKind::Error), 1u) << text;
    }
}

// Zero is the answer for an unreadable version, so anything above it means that the build's own
// text was parsed.
TEST(AppVersion, ThisBuildHasAReadableVersion) { EXPECT_GT(AppVersion::AsInt(), 0); }

// Below 3600 seconds the text is minutes'seconds, from there on hours:minutes with the seconds
// dropped: 11279 seconds is 3 hours, 7 minutes and 59 seconds, shown as 3:07. Whole days fall
// away, so 86405 seconds shows 0'05, and negative time shows as zero.
TEST(GeneralHelper, CountdownShowsMinutesUnderAnHourAndHoursAbove) {
    struct Case {
        long long seconds;
        const char* expected;
    } cases[] = {
        {9, "0'09"},
        {245, "4'05"},
        {3599, "59'59"},
        {3600, "1:00"},
        {3 * 3600 + 7 * 60 + 59, "3:07"},
        {25 * 3600, "1:00"}, // the days component is never shown
        {24 * 3600 + 5, "0'05"},
        {0, "0'00"},
        {-30, "0'00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralHelper::DisplayTimeLeftFormatter(std::chrono::seconds(c.seconds)), c.expected) << c.seconds;
        // The overload for fractional seconds must agree with the one just checked: 245.9 still
        // gives 4'05. For -30 the sum is -29.1, which stays below zero and gives 0'00.
        EXPECT_EQ(GeneralHelper::DisplayTimeLeftFormatter(static_cast<double>(c.seconds) + 0.9),
                  c.seconds < 0 ? std::string("0'00")
                                : GeneralHelper::DisplayTimeLeftFormatter(std::chrono::seconds(c.seconds)))
            << "fractions are dropped, " << c.seconds;
    }
    // NaN compares false with every number, so a plain test for values below zero does not catch
    // it.
    EXPECT_EQ(GeneralHelper::DisplayTimeLeftFormatter(std::nan("")), "0'00");
}

// The result is rightMin + (value - leftMin) * (rightMax - rightMin) / (leftMax - leftMin). A
// value of 20 on 0..10 gives 100 + 20 * 100 / 10 = 300, beyond the right range. The last case has
// a falling right range: 10 + 1 * -20 / 2 = 0.
TEST(MathHelper, MapIsLinearAndNotClamped) {
    struct Case {
        float value, leftMin, leftMax, rightMin, rightMax, expected;
    } cases[] = {
        {5, 0, 10, 100, 200, 150},
        {20, 0, 10, 100, 200, 300},
        {-10, 0, 10, 100, 200, 0},
        {1, 0, 2, 10, -10, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathHelper::Map(c.value, c.leftMin, c.leftMax, c.rightMin, c.rightMax), c.expected);
}

// The whole part is cut toward zero, not rounded down, so -2.75 leaves -0.75 and not 0.25.
TEST(MathHelper, TruncatedPartKeepsTheSign) {
    struct Case {
        float value, expected;
    } cases[] = {{-2.75f, -0.75f}, {2.75f, 0.75f}, {3.0f, 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MathHelper::TruncatedPart(c.value), c.expected) << c.value;
}

TEST(MathHelper, ShuffleKeepsTheElementsAndLeavesTinyListsAlone) {
    std::vector<int> empty;
    MathHelper::ShuffleList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    MathHelper::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    // A fixed seed makes the order repeatable, so the check for an unsorted list cannot fail by
    // chance on some runs.
    engine::Random random(42);
    MathHelper::ShuffleList(list, random);
    EXPECT_FALSE(std::is_sorted(list.begin(), list.end())) << "50 elements left in order: not shuffled";
    // Sorting back and comparing with 0 to 49 shows that no element was lost or doubled.
    std::sort(list.begin(), list.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(list[i], i);
}

TEST(MathHelper, ShuffleAndPickRepeatUnderTheSameSeed) {
    // Each call builds its own generator and list. The shuffle and the pick draw from the same
    // generator in turn, so the ninth element also depends on how many numbers the shuffle used.
    auto run = [](uint64_t seed) {
        engine::Random random(seed);
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        MathHelper::ShuffleList(list, random);
        list.push_back(*MathHelper::RandomElementFromList(list, random));
        return list;
    };
    EXPECT_EQ(run(3), run(3));
}

TEST(MathHelper, RandomElementReachesEveryIndexAndRefusesAnEmptyList) {
    engine::Random random(1);
    std::vector<int> list{0, 1, 2};
    std::vector<int> seen(3);
    for (int i = 0; i < 300; ++i) ++seen[*MathHelper::RandomElementFromList(list, random)];
    // 300 draws over three indices average 100 each, so 50 leaves a wide margin, while an index
    // that is out of reach would stay at 0.
    for (int count : seen) EXPECT_GT(count, 50);

    engine::LogCapture log;
    EXPECT_FALSE(MathHelper::RandomElementFromList(std::vector<int>{}, random).has_value());
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
}

TEST(VectorExtensionMethods, ClampTouchesOnlyTheGivenAxes) {
    Vec3 v{5, -5, 9};
    EXPECT_EQ(Vector3ExtensionMethods::Clamp(v, AxisBounds{0, 1}), Vec3(1, -5, 9));
    EXPECT_EQ(Vector3ExtensionMethods::Clamp(v, std::nullopt, AxisBounds{-1, 1}, AxisBounds{0, 10}), Vec3(5, -1, 9));
    EXPECT_EQ(Vector3ExtensionMethods::Clamp(v, std::nullopt), v);
    // The lower bound is applied first and the upper one last: 5 is raised to 8, then cut to 6.
    EXPECT_EQ(Vector3ExtensionMethods::Clamp(v, AxisBounds{8, 6}), Vec3(6, -5, 9)) << "reversed bounds: the max wins";
}

// Each axis difference is compared by its size, without its sign, and must be below the limit:
// exactly 1 is refused, and so is -2.
TEST(VectorExtensionMethods, NearbyIsStrictOnEveryAxis) {
    EXPECT_TRUE(Vector3ExtensionMethods::IsNearby({0, 0, 0}, {0.5f, -0.5f, 0.5f}, 1));
    EXPECT_FALSE(Vector3ExtensionMethods::IsNearby({0, 0, 0}, {1, 0, 0}, 1));
    EXPECT_FALSE(Vector3ExtensionMethods::IsNearby({0, 0, 0}, {0, 0, -2}, 1));
    EXPECT_EQ(Vector3ExtensionMethods::ToVector2({1, 2, 3}), Vec2(1, 2));
    EXPECT_EQ(Vector2ExtensionMethods::ToVector3({1, 2}), Vec3(1, 2, 0));
}

// AB is the union of A and B (1 | 2 = 3). High is the top bit of 32, which needs the unsigned
// underlying type.
enum class TestFlagsEnum : uint32_t { None = 0, A = 1, B = 2, AB = 3, High = 0x80000000u };

TEST(EnumExtensionMethods, HasFlagNeedsEveryBitOfTheFlag) {
    using E = TestFlagsEnum;
    EXPECT_TRUE(EnumExtensionMethods::HasFlag(E::AB, E::A));
    // A & AB is 1, not 3, so one shared bit is not enough. None asks for no bits, so the next line
    // holds for any value.
    EXPECT_FALSE(EnumExtensionMethods::HasFlag(E::A, E::AB));
    EXPECT_TRUE(EnumExtensionMethods::HasFlag(E::A, E::None));
    EXPECT_TRUE(EnumExtensionMethods::HasFlag(E::High, E::High));
}

} // namespace
