// The synthesised clips: well formed, instruments in tune, the pad seamless;
// made in the background, the same clips, handed over on the main loop.
#include "audio/ClipLibrary.h"

#include "engine/base/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using odlet::ClipLibrary;

// Fundamental by autocorrelation: the shortest lag (within 80..1000 Hz) that
// matches nearly as well as the best one, so a lag of two or three periods is
// not taken for the period; refined by a parabola through its neighbours.
double FundamentalHz(const std::vector<float>& s, size_t from, size_t count, int rate) {
    int minLag = rate / 1000, maxLag = rate / 80;
    auto corr = [&](int lag) {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i) sum += s[i] * s[i + lag];
        return sum;
    };
    std::vector<double> values(static_cast<size_t>(maxLag + 2));
    double best = 0;
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        values[static_cast<size_t>(lag)] = corr(lag);
        if (lag >= minLag && lag <= maxLag) best = std::max(best, values[static_cast<size_t>(lag)]);
    }
    int chosen = maxLag;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double v = values[static_cast<size_t>(lag)];
        if (v >= 0.85 * best && v >= values[static_cast<size_t>(lag - 1)] &&
            v >= values[static_cast<size_t>(lag + 1)]) {
            chosen = lag;
            break;
        }
    }
    double a = values[static_cast<size_t>(chosen - 1)], b = values[static_cast<size_t>(chosen)],
           c = values[static_cast<size_t>(chosen + 1)];
    double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return rate / (chosen + shift);
}

class ClipLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library.Build(); }
    static ClipLibrary library;
};

ClipLibrary ClipLibraryTest::library;

TEST_F(ClipLibraryTest, EveryClipIsAudibleCleanAndEndsInSilence) {
    std::vector<std::string> names = ClipLibrary::EffectNames();
    names.insert(names.end(), ClipLibrary::InstrumentNames().begin(), ClipLibrary::InstrumentNames().end());
    EXPECT_EQ(library.Count(), names.size());
    for (const auto& name : names) {
        auto clip = library.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->SampleRate(), 48000);
        const std::vector<float> samples = clip->Samples();
        float peak = 0;
        for (float s : samples) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 0.85f) << name << " leaves headroom for the mix";
        EXPECT_LE(clip->Length(), 2.0f) << name;
        if (name != ClipLibrary::LoopingPadName) {
            EXPECT_LT(std::fabs(samples.back()), 1e-3f) << name << " must not click at its end";
        }
    }
}

TEST_F(ClipLibraryTest, TheRushPadJoinsItselfWithoutASeam) {
    const std::vector<float> s = library.Find(ClipLibrary::LoopingPadName)->Samples();
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
}

TEST_F(ClipLibraryTest, InstrumentsSoundKey40AtPitchOneWithANaturalDecay) {
    for (const auto& name : ClipLibrary::InstrumentNames()) {
        auto clip = library.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->Length(), 0.4f) << name;
        EXPECT_LE(clip->Length(), 1.2f) << name;
        const std::vector<float> samples = clip->Samples();
        double hz = FundamentalHz(samples, 2400, 4800, clip->SampleRate());
        EXPECT_NEAR(hz, 261.63, 261.63 * 0.01) << name;
        // Louder early than late: the note dies away by itself.
        auto energy = [&](size_t from, size_t to) {
            double e = 0;
            for (size_t i = from; i < to; ++i) e += samples[i] * samples[i];
            return e;
        };
        size_t n = samples.size();
        EXPECT_GT(energy(0, n / 4), 10 * energy(3 * n / 4, n)) << name;
        // And it has died away by the end of the clip rather than being cut
        // off while still ringing: its last 50 ms stay 40 dB under its peak.
        float peak = 0, last = 0;
        for (size_t i = 0; i < n; ++i) {
            float a = std::fabs(samples[i]);
            peak = std::max(peak, a);
            if (i >= n - clip->SampleRate() / 20) last = std::max(last, a);
        }
        EXPECT_LT(last, 0.01f * peak) << name;
    }
}

} // namespace

namespace {

// Drains the main loop's queue until the library is complete; false if the
// workers never finish (a hang, not a slow machine: the bound is generous).
bool DrainUntilComplete(const ClipLibrary& clips) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!clips.IsComplete() && std::chrono::steady_clock::now() < giveUp) {
        engine::MainThreadDispatcher::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return clips.IsComplete();
}

TEST(ClipLibraryBackgroundTest, WorkersMakeEveryClipAsTheMainBuildDoesAndSayWhenDone) {
    ClipLibrary made;
    made.Build();
    for (int threads : {1, 3}) {
        ClipLibrary background;
        background.BuildInBackground(threads);
        int completions = 0;
        background.WhenComplete([&] { ++completions; });
        // Nothing joins the library off the main loop: only a drain adds clips.
        EXPECT_EQ(background.Count(), 0u) << threads;
        ASSERT_TRUE(DrainUntilComplete(background)) << threads;
        EXPECT_EQ(completions, 1) << threads;
        EXPECT_EQ(background.Count(), ClipLibrary::TotalCount());
        EXPECT_FLOAT_EQ(background.Progress(), 1.0f);
        for (const auto& name : ClipLibrary::EffectNames()) {
            ASSERT_NE(background.Find(name), nullptr) << name;
            EXPECT_EQ(background.Find(name)->Samples(), made.Find(name)->Samples()) << name;
            EXPECT_FALSE(background.IsPending(name));
        }
        // A completion asked for afterwards runs at once.
        background.WhenComplete([&] { ++completions; });
        EXPECT_EQ(completions, 2);
    }
}

TEST(ClipLibraryBackgroundTest, ALibraryGoneMidBuildDropsWhatItsWorkersStillHandOver) {
    {
        ClipLibrary clips;
        clips.BuildInBackground(2);
        EXPECT_TRUE(clips.IsPending("Button"));
        EXPECT_FALSE(clips.IsPending("NoSuchClip"));
    }
    // The hand-overs still queued find no library and do nothing.
    engine::MainThreadDispatcher::Drain();
    EXPECT_EQ(engine::MainThreadDispatcher::Pending(), 0u);

    // A build started again replaces the first one's shelf.
    ClipLibrary clips;
    clips.BuildInBackground(2);
    clips.BuildInBackground(2);
    ASSERT_TRUE(DrainUntilComplete(clips));
    EXPECT_EQ(clips.Count(), ClipLibrary::TotalCount());
}

} // namespace
