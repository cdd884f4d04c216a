/*
 * Checks punch and shake tweens, which move a point away from rest and must bring it back exactly.
 * Sample advances the tween manager by hand and records the point each frame, and Largest then
 * measures how far it strayed over a range of frames. Punch runs as a table of settings, while
 * shake is checked for its bounds, its fading and its repeatability under a fixed seed.
 */
#include "TweenFixture.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <vector>

namespace {

using engine::EaseEnum;
using engine::LoopTypeEnum;
using engine::TweenManager;
using engine::Vec3;

// A power of two is exact in a float, so frame times add up without rounding and a 0.5 s tween
// ends on frame 32 exactly.
constexpr float Frame = 1.0f / 64;

// Plays for `seconds` at 64 frames a second, keeping the point seen each frame.
std::vector<Vec3> Sample(const Vec3& point, float seconds) {
    // The point comes in by reference, so each copy stored below holds what the tween wrote in
    // that frame.
    std::vector<Vec3> seen;
    for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
        TweenManager::Update(Frame, Frame);
        seen.push_back(point);
    }
    return seen;
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Looks at the frames from "from" up to but not including "to", and gives 0 for an empty range.
float Largest(const std::vector<Vec3>& points, Vec3 rest, size_t from, size_t to) {
    float largest = 0;
    for (size_t i = from; i < to; ++i) largest = std::max(largest, (points[i] - rest).Length());
    return largest;
}

struct PunchCase {
    int Vibrato;
    float Elasticity;
    EaseEnum Ease;
    int Loops;
};

class Punch : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(Punch, SpringsOutAndComesBackToRest) {
    const PunchCase& c = GetParam();
    const Vec3 rest{1, 1, 1}, punch{0.2f, 0.4f, 0};
    point = rest;
    auto tween = TweenManager::Punch(GetPoint(), SetPoint(), punch, 0.5f, c.Vibrato, c.Elasticity)
                     ->SetEase(c.Ease)
                     ->SetLoops(c.Loops, LoopTypeEnum::Yoyo);
    auto seen = Sample(point, 0.5f * static_cast<float>(c.Loops));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(point, rest);
    EXPECT_GT(Largest(seen, rest, 0, seen.size()), 0.5f * punch.Length()) << "it must visibly punch";
    EXPECT_LE(Largest(seen, rest, 0, seen.size()), punch.Length() * 1.0001f);
    // A negative dot product means the point swung to the far side of rest, opposite the punch.
    bool wentBehind = std::any_of(seen.begin(), seen.end(), [&](Vec3 p) { return Dot(p - rest, punch) < -1e-4f; });
    EXPECT_EQ(wentBehind, c.Elasticity > 0 && c.Vibrato > 0) << "elasticity 0 stays between the start and the punch";
}

INSTANTIATE_TEST_SUITE_P(Punches, Punch,
                         ::testing::Values(PunchCase{10, 1, EaseEnum::Linear, 1}, PunchCase{10, 0, EaseEnum::Linear, 1},
                                           PunchCase{0, 1, EaseEnum::InOutElastic, 1},
                                           PunchCase{10, 1, EaseEnum::OutQuad, 3}));

TEST_F(TweenTest, ShakeJittersWithinItsStrengthFadesAndEndsAtRest) {
    // Shake draws random numbers, so a fixed seed makes every run see the same path.
    engine::Random::SeedAll(5);
    const Vec3 rest{1, 1, 1};
    point = rest;
    TweenManager::Shake(GetPoint(), SetPoint(), 1, Vec3{0.5f, 0.2f, 0}, 10, 90, true);
    auto seen = Sample(point, 1);
    EXPECT_EQ(point, rest);
    for (Vec3 p : seen) {
        ASSERT_LE(std::abs(p.x - rest.x), 0.5f + 1e-5f);
        ASSERT_LE(std::abs(p.y - rest.y), 0.2f + 1e-5f);
        // The strength is zero in z, so that axis must not move at all.
        ASSERT_EQ(p.z, rest.z);
    }
    // One second is 64 frames, so the peak of the first 16 is compared with that of the last 16.
    size_t quarter = seen.size() / 4;
    EXPECT_GT(Largest(seen, rest, 0, quarter), 0.1f);
    EXPECT_LT(Largest(seen, rest, 3 * quarter, seen.size()), Largest(seen, rest, 0, quarter)) << "fading out";
}

TEST_F(TweenTest, ShakeRepeatsForTheSameSeed) {
    // Reseeds and resets the point on each call, so both runs start from the same state.
    auto play = [this] {
        engine::Random::SeedAll(9);
        point = {};
        TweenManager::Shake(GetPoint(), SetPoint(), 0.5f, 1.0f, 10, 45, false);
        return Sample(point, 0.5f);
    };
    auto first = play();
    EXPECT_EQ(play(), first);
}

} // namespace
