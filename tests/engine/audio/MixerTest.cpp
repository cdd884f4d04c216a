// Offline renders of the mixer: pitch, volumes, fades, pause, pooling, recording.
#include "engine/audio/Mixer.h"

#include "MixerTestSupport.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace mixertest;
using engine::FadeEndEnum;
using engine::Mixer;

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { mixer.SetGroups({Group(1, 4), Group(2, 2), Group(3, 2, false)}); }
    Mixer mixer;
};

TEST_F(MixerTest, PlaysAtTheAskedPitchByResampling) {
    struct Case {
        float pitch;
        int clipRate;
        double expectedHz; // 440 Hz clip
    } cases[] = {
        {1.0f, kRate, 440.0},  {0.749f, kRate, 329.56}, {1.5f, kRate, 660.0},  {3.175f, kRate, 1397.0},
        {1.0f, 24000, 440.0},  {2.0f, 22050, 880.0},    {8.0f, kRate, 1760.0}, // clamped to the highest pitch
        {0.05f, kRate, 110.0},                                                 // clamped to the lowest pitch
    };
    for (const auto& c : cases) {
        auto clip = Sine("sine", 440.0f, 2.0f, 0.5f, c.clipRate);
        mixer.StopAll();
        mixer.Play(clip, 1, 1.0f, c.pitch, true);
        double hz = MeasureHz(RenderLeft(mixer, 0.5f));
        EXPECT_NEAR(hz, c.expectedHz, c.expectedHz * 0.002) << "pitch " << c.pitch << " rate " << c.clipRate;
    }
}

TEST_F(MixerTest, OutputIsTheProductOfSourceClipAndGroupVolumes) {
    auto clip = Level("level", 0.4f, 1.0f);
    mixer.Play(clip, 1, 0.5f, 1.0f, true);
    EXPECT_NEAR(RenderLeft(mixer, 0.05f).back(), 0.2f, 1e-4);
    mixer.SetGroupVolume(1, 0.5f);
    EXPECT_NEAR(RenderLeft(mixer, 0.05f).back(), 0.1f, 1e-4);
    mixer.SetClipVolume(clip, 0.5f);
    EXPECT_NEAR(RenderLeft(mixer, 0.05f).back(), 0.05f, 1e-4);
    mixer.SetGroupVolume(1, 0.0f);
    EXPECT_EQ(Peak(RenderLeft(mixer, 0.05f), 0.01 * kRate), 0.0f) << "a group at volume 0 is mute";
    EXPECT_FLOAT_EQ(mixer.GroupVolume(1), 0.0f);
}

TEST_F(MixerTest, SuddenVolumeChangesAreRampedNotStepped) {
    auto clip = Level("level", 0.4f, 1.0f);
    mixer.Play(clip, 1, 1.0f, 1.0f, true);
    RenderLeft(mixer, 0.01f);
    mixer.SetGroupVolume(1, 0.0f);
    auto out = RenderLeft(mixer, 0.01f);
    for (size_t i = 1; i < out.size(); ++i) ASSERT_LT(std::fabs(out[i] - out[i - 1]), 0.01f) << "at " << i;
}

TEST_F(MixerTest, OneShotEndsWithItsClipAndLoopKeepsGoing) {
    auto shortClip = Level("short", 0.2f, 0.1f);
    mixer.Play(shortClip, 1, 1.0f, 1.0f, false);
    auto loopHandle = mixer.Play(shortClip, 1, 1.0f, 1.0f, true);
    RenderLeft(mixer, 0.3f);
    auto sources = mixer.Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].Handle, loopHandle);

    // At pitch 2 a one-shot lasts half as long.
    mixer.StopAll();
    mixer.Play(shortClip, 1, 1.0f, 2.0f, false);
    auto out = RenderLeft(mixer, 0.1f);
    EXPECT_GT(Peak(out, 0, 0.045 * kRate), 0.1f);
    EXPECT_EQ(Peak(out, 0.051 * kRate), 0.0f);
}

TEST_F(MixerTest, FadeOutActsOnlyOnSourcesPlayingTheClipAtCallTime) {
    auto pad = Level("pad", 0.4f, 1.0f);
    auto other = Level("other", 0.1f, 1.0f);
    auto first = mixer.Play(pad, 1, 1.0f, 1.0f, true);
    mixer.Play(other, 1, 1.0f, 1.0f, true);
    RenderLeft(mixer, 0.01f);

    mixer.FadeOut(pad, 0.2f, FadeEndEnum::None);
    auto second = mixer.Play(pad, 1, 1.0f, 1.0f, true);
    auto out = RenderLeft(mixer, 0.3f);
    // Halfway through the fade: the faded pad at about half, plus the new pad and the other clip.
    EXPECT_NEAR(out[static_cast<size_t>(0.1 * kRate)], 0.2f + 0.4f + 0.1f, 0.02f);
    // After it: the new pad and the other clip only, at full volume.
    EXPECT_NEAR(out.back(), 0.5f, 1e-3f);

    bool firstStillThere = false;
    for (const auto& s : mixer.Sources()) {
        if (s.Handle == first) {
            firstStillThere = true;
            EXPECT_FLOAT_EQ(s.FadeGain, 0.0f) << "a fade ending in None leaves the source silent";
        }
        if (s.Handle == second) {
            EXPECT_FLOAT_EQ(s.FadeGain, 1.0f);
        }
    }
    EXPECT_TRUE(firstStillThere);
}

TEST_F(MixerTest, FadeEndsStopOrPauseTheSource) {
    auto clip = Level("level", 0.4f, 1.0f);
    mixer.Play(clip, 1, 1.0f, 1.0f, true);
    mixer.FadeOut(clip, 0.1f, FadeEndEnum::Stop);
    RenderLeft(mixer, 0.15f);
    EXPECT_EQ(mixer.ActiveSourceCount(1), 0);

    mixer.Play(clip, 1, 1.0f, 1.0f, true);
    mixer.FadeOutGroup(1, 0.1f, FadeEndEnum::Pause);
    EXPECT_EQ(Peak(RenderLeft(mixer, 0.15f), 0.11 * kRate), 0.0f);
    ASSERT_EQ(mixer.ActiveSourceCount(1), 1);
    EXPECT_TRUE(mixer.Sources()[0].Paused);
    mixer.ResumeGroup(1);
    EXPECT_NEAR(RenderLeft(mixer, 0.05f).back(), 0.4f, 1e-3f) << "resuming after a fade to pause is heard";
}

TEST_F(MixerTest, FadeInGroupStartsFromSilence) {
    auto clip = Level("level", 0.4f, 2.0f);
    mixer.Play(clip, 2, 1.0f, 1.0f, true);
    mixer.FadeInGroup(2, 0.5f, 0.2f);
    auto out = RenderLeft(mixer, 0.3f);
    EXPECT_LT(out[static_cast<size_t>(0.01 * kRate)], 0.02f);
    EXPECT_NEAR(out[static_cast<size_t>(0.1 * kRate)], 0.1f, 0.01f);
    EXPECT_NEAR(out.back(), 0.2f, 1e-3f);
}

TEST_F(MixerTest, PauseHoldsThePlaceAndResumeContinuesFromIt) {
    // A rising ramp shows where in the clip the source stands.
    std::vector<float> ramp(kRate / 2);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * i / ramp.size();
    auto clip = engine::AudioClip::FromPcm("ramp", ramp, kRate, 1);
    mixer.Play(clip, 1, 1.0f, 1.0f, false);
    float before = RenderLeft(mixer, 0.1f).back();
    mixer.PauseGroup(1);
    EXPECT_EQ(Peak(RenderLeft(mixer, 0.2f)), 0.0f);
    mixer.ResumeGroup(1);
    float after = RenderLeft(mixer, 0.01f).front();
    EXPECT_NEAR(after, before, 0.001f);
}

TEST_F(MixerTest, FullGroupReusesItsOldestSourceOrRefuses) {
    auto a = Level("a", 0.1f, 1.0f);
    auto b = Level("b", 0.1f, 1.0f);
    auto c = Level("c", 0.1f, 1.0f);
    auto ha = mixer.Play(a, 2, 1.0f, 1.0f, true);
    auto hb = mixer.Play(b, 2, 0.2f, 1.0f, true);
    mixer.FadeOut(b, 0.5f, FadeEndEnum::None); // under way, so not yet silent
    auto hc = mixer.Play(c, 2, 1.0f, 1.0f, true);
    auto sources = mixer.Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_NE(sources[0].Handle, ha);
    EXPECT_NE(sources[1].Handle, ha);

    // The reused source starts afresh at its new volume.
    auto hd = mixer.Play(a, 2, 0.7f, 1.0f, true);
    for (const auto& s : mixer.Sources()) {
        EXPECT_NE(s.Handle, hb) << "b was the oldest";
        if (s.Handle == hd) {
            EXPECT_FLOAT_EQ(s.Volume, 0.7f);
            EXPECT_FLOAT_EQ(s.FadeGain, 1.0f);
        }
    }
    (void)hc;

    // A group that does not reuse refuses the play beyond its limit.
    mixer.Play(a, 3, 1.0f, 1.0f, true);
    mixer.Play(b, 3, 1.0f, 1.0f, true);
    auto refused = mixer.Play(c, 3, 1.0f, 1.0f, true);
    EXPECT_EQ(mixer.ActiveSourceCount(3), 2);
    for (const auto& s : mixer.Sources()) EXPECT_NE(s.Handle, refused);
}

TEST_F(MixerTest, TakingOverASoundingSourceDoesNotClick) {
    // Two low sines fill group 2; a third play takes over the older one
    // mid-wave. Its sound must die away, not drop to zero between two frames.
    auto a = Sine("a", 220.0f, 2.0f, 0.4f);
    auto b = Sine("b", 330.0f, 2.0f, 0.4f);
    mixer.Play(a, 2, 1.0f, 1.0f, false);
    mixer.Play(b, 2, 1.0f, 1.0f, false);
    auto before = RenderLeft(mixer, 0.0011f); // a quarter period of a: near its peak
    ASSERT_GT(std::fabs(before.back()), 0.3f);
    auto c = Sine("c", 220.0f, 2.0f, 0.4f);
    auto hc = mixer.Play(c, 2, 1.0f, 1.0f, false);
    auto after = RenderLeft(mixer, 0.05f);
    // The steepest a sum of these sines can move in one frame, with some margin.
    const float largestStep = 2.0f * 3.14159f * (2 * 220.0f * 0.4f + 330.0f * 0.4f) / kRate * 1.2f;
    EXPECT_LT(std::fabs(after.front() - before.back()), largestStep);
    for (size_t i = 1; i < after.size(); ++i)
        ASSERT_LT(std::fabs(after[i] - after[i - 1]), largestStep) << "at frame " << i;
    // The dying sound is no source: the group still counts two, the new one among them.
    EXPECT_EQ(mixer.ActiveSourceCount(2), 2);
    bool found = false;
    for (const auto& s : mixer.Sources()) found |= s.Handle == hc;
    EXPECT_TRUE(found);
    // Once it has died away, only the two current sources are heard.
    mixer.StopAll();
    EXPECT_EQ(Peak(RenderLeft(mixer, 0.02f)), 0.0f);
}

TEST_F(MixerTest, FullGroupTakesOverASilencedSourceFirst) {
    auto pad = Level("pad", 0.1f, 1.0f);
    auto tap = Level("tap", 0.1f, 1.0f);
    auto hPad = mixer.Play(pad, 2, 1.0f, 1.0f, true);
    auto hTap = mixer.Play(tap, 2, 1.0f, 1.0f, true);
    mixer.FadeOut(pad, 0.0f, FadeEndEnum::None);
    mixer.Play(tap, 2, 1.0f, 1.0f, true);
    bool tapKept = false;
    for (const auto& s : mixer.Sources()) {
        EXPECT_NE(s.Handle, hPad);
        tapKept |= s.Handle == hTap;
    }
    EXPECT_TRUE(tapKept) << "the older but audible source keeps playing";
}

TEST_F(MixerTest, StopsByHandleClipGroupAndAll) {
    auto a = Level("a", 0.1f, 1.0f);
    auto b = Level("b", 0.1f, 1.0f);
    auto h = mixer.Play(a, 1, 1.0f, 1.0f, true);
    mixer.Play(b, 1, 1.0f, 1.0f, true);
    mixer.Play(b, 2, 1.0f, 1.0f, true);
    mixer.Stop(h);
    EXPECT_EQ(mixer.ActiveSourceCount(1), 1);
    mixer.StopClip(b);
    EXPECT_EQ(mixer.Sources().size(), 0u);
    mixer.Play(a, 1, 1.0f, 1.0f, true);
    mixer.Play(a, 2, 1.0f, 1.0f, true);
    mixer.StopGroup(2);
    EXPECT_EQ(mixer.ActiveSourceCount(1), 1);
    EXPECT_EQ(mixer.ActiveSourceCount(2), 0);
    mixer.StopAll();
    EXPECT_EQ(mixer.Sources().size(), 0u);
    EXPECT_EQ(Peak(RenderLeft(mixer, 0.02f)), 0.0f);
}

TEST_F(MixerTest, RecordsEveryPlayWithItsClockTime) {
    double now = 1.5;
    mixer.SetRecordClock([&] { return now; });
    mixer.SetRecording(true);
    auto clip = Level("tick", 0.1f, 0.1f);
    mixer.Play(clip, 1, 0.8f, 9.0f, false);
    now = 2.0;
    mixer.Play(clip, 2, 1.0f, 1.0f, true);
    auto plays = mixer.Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Clip, "tick");
    EXPECT_EQ(plays[0].Group, 1);
    EXPECT_DOUBLE_EQ(plays[0].Time, 1.5);
    EXPECT_FLOAT_EQ(plays[0].Volume, 0.8f);
    EXPECT_FLOAT_EQ(plays[0].Pitch, Mixer::MaxPitch);
    EXPECT_FALSE(plays[0].Loop);
    EXPECT_EQ(plays[1].Group, 2);
    EXPECT_TRUE(plays[1].Loop);
    mixer.ClearPlays();
    EXPECT_TRUE(mixer.Plays().empty());
}

TEST_F(MixerTest, BadRequestsAreLoggedAndPlayNothing) {
    engine::LogCapture log;
    auto clip = Level("level", 0.1f, 0.1f);
    EXPECT_EQ(mixer.Play(nullptr, 1, 1.0f, 1.0f, false), 0u);
    EXPECT_EQ(mixer.Play(clip, 99, 1.0f, 1.0f, false), 0u);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "unknown audio group 99"));
    mixer.Play(clip, 1, NAN, NAN, false);
    auto out = RenderLeft(mixer, 0.01f);
    for (float s : out) ASSERT_TRUE(std::isfinite(s));
    EXPECT_EQ(Peak(out), 0.0f) << "a volume that is not a number plays silent";
    EXPECT_EQ(engine::AudioClip::FromPcm("odd", {0.1f, 0.2f, 0.3f}, kRate, 2), nullptr);
    EXPECT_EQ(engine::AudioClip::FromPcm("none", {0.1f}, 0, 1), nullptr);
}

TEST_F(MixerTest, LoudMixesBendInsteadOfClipping) {
    auto loud = Level("loud", 0.9f, 1.0f);
    for (int i = 0; i < 4; ++i) mixer.Play(loud, 1, 1.0f, 1.0f, true);
    auto out = RenderLeft(mixer, 0.05f);
    EXPECT_LE(Peak(out), 1.0f);
    EXPECT_GT(out.back(), 0.95f);
}

} // namespace

namespace {

// With nothing to hear the mixer mixes nothing, yet what it owes real time
// (a group fading in, a paused source's place) is kept.
TEST_F(MixerTest, SilenceFillsTheBufferAndKeepsTheGroupFadesInTime) {
    std::vector<float> out(512 * engine::Mixer::OutputChannels, 0.7f);
    mixer.Render(out.data(), 512);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; })) << "garbage is overwritten";

    // A fade-in asked for while nothing plays goes on through the silence.
    mixer.FadeInGroup(2, 0.5f, 0.2f);
    RenderLeft(mixer, 0.3f);
    EXPECT_NEAR(mixer.GroupVolume(2), 0.5f, 1e-4f);
    auto clip = Level("level", 0.4f, 1.0f);
    mixer.Play(clip, 2, 1.0f, 1.0f, true);
    EXPECT_NEAR(RenderLeft(mixer, 0.05f).back(), 0.2f, 1e-3f) << "the group is at its faded-in volume";

    // A paused source is silent and holds its place through the silence.
    mixer.PauseGroup(2);
    auto paused = RenderLeft(mixer, 0.2f);
    EXPECT_TRUE(std::all_of(paused.begin() + 2 * 256, paused.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(mixer.ActiveSourceCount(2), 1);
    mixer.ResumeGroup(2);
    EXPECT_NEAR(RenderLeft(mixer, 0.05f).back(), 0.2f, 1e-3f);
}

} // namespace

namespace {

// Renders `seconds` of both sides, interleaved.
std::vector<float> RenderStereo(Mixer& mixer, float seconds) {
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * kRate)) * 2);
    mixer.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

// Clips are kept at 16 bits: what goes in comes back within half a step,
// what is out of range is clipped and what is not a number is silent.
TEST(AudioClipTest, KeepsSixteenBitSamplesOfWhatItWasGiven) {
    struct Case {
        float in;
        float out;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.5f},   {-0.25f, -0.25f}, {1.0f, 1.0f},    {-1.0f, -1.0f},
                 {1.7f, 1.0f}, {-3.0f, -1.0f}, {NAN, 0.0f},      {INFINITY, 0.0f}};
    std::vector<float> in;
    for (const auto& c : cases) in.push_back(c.in);
    auto clip = engine::AudioClip::FromPcm("levels", in, kRate, 1);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SizeInBytes(), in.size() * sizeof(int16_t));
    std::vector<float> back = clip->Samples();
    ASSERT_EQ(back.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        EXPECT_NEAR(back[i], cases[i].out, 0.5f / 32767) << "in " << cases[i].in;
        EXPECT_EQ(clip->Sample(static_cast<int>(i), 1), back[i]) << "a mono clip answers for both sides";
    }
    EXPECT_EQ(clip->Sample(-1, 0), 0.0f);
    EXPECT_EQ(clip->Sample(clip->FrameCount(), 0), 0.0f);
}

// At pitch 1 and the output rate a clip comes out sample for sample, each
// side of a stereo clip on its own side and a mono clip on both; at another
// pitch the sides stay apart too.
TEST_F(MixerTest, EachSideOfAClipComesOutOnItsOwnSide) {
    const int frames = kRate / 10;
    std::vector<float> stereo(static_cast<size_t>(frames) * 2), mono(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float ramp = 0.8f * static_cast<float>(i) / frames;
        stereo[static_cast<size_t>(i) * 2] = ramp;
        stereo[static_cast<size_t>(i) * 2 + 1] = -0.5f * ramp;
        mono[static_cast<size_t>(i)] = ramp;
    }
    struct Case {
        const char* name;
        engine::AudioClipPtr clip;
        float pitch;
        float rightPerLeft; // what the right side is of the left
    } cases[] = {
        {"stereo at pitch 1", engine::AudioClip::FromPcm("stereo", stereo, kRate, 2), 1.0f, -0.5f},
        {"mono at pitch 1", engine::AudioClip::FromPcm("mono", mono, kRate, 1), 1.0f, 1.0f},
        {"stereo at pitch 1.5", engine::AudioClip::FromPcm("stereo", stereo, kRate, 2), 1.5f, -0.5f},
        {"stereo at half rate", engine::AudioClip::FromPcm("stereo", stereo, kRate / 2, 2), 1.0f, -0.5f},
    };
    for (const auto& c : cases) {
        mixer.StopAll();
        mixer.Play(c.clip, 1, 1.0f, c.pitch, false);
        auto out = RenderStereo(mixer, 0.05f);
        const std::vector<float> samples = c.clip->Samples();
        double step = c.pitch * c.clip->SampleRate() / static_cast<double>(kRate);
        for (size_t i = 2; i < 1000; ++i) {
            float left = out[i * 2], right = out[i * 2 + 1];
            // Within a 16-bit step or two of the exact ratio.
            ASSERT_NEAR(right, c.rightPerLeft * left, 1e-4f) << c.name << " at frame " << i;
            if (c.pitch == 1.0f && c.clip->SampleRate() == kRate) {
                const size_t at = i * c.clip->Channels();
                ASSERT_EQ(left, samples[at]) << c.name << " at frame " << i;
                ASSERT_EQ(right, samples[at + c.clip->Channels() - 1]) << c.name << " at frame " << i;
            } else {
                // A ramp resampled is the ramp at the source's place.
                ASSERT_NEAR(left, 0.8f * static_cast<float>(i * step / frames), 2e-4f) << c.name << " at frame " << i;
            }
        }
    }
}

// A loop at a pitch that does not land on whole frames reads across its end
// into its start: no jump where it joins, however many times it goes round.
TEST_F(MixerTest, ALoopJoinsItselfSmoothlyAtAnyPitch) {
    // 10 whole cycles of 480 Hz in 1000 frames: the join is seamless as made.
    std::vector<float> cycles(1000);
    for (size_t i = 0; i < cycles.size(); ++i)
        cycles[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 480.0f * static_cast<float>(i) / kRate);
    auto clip = engine::AudioClip::FromPcm("loop", cycles, kRate, 1);
    const float slope = 0.5f * 2 * std::numbers::pi_v<float> * 480.0f / kRate; // largest step at pitch 1
    for (float pitch : {1.0f, 0.77f, 1.31f, 2.5f}) {
        mixer.StopAll();
        mixer.Play(clip, 1, 1.0f, pitch, true);
        RenderLeft(mixer, 0.01f); // past the gain's first ramp
        auto out = RenderLeft(mixer, 0.2f);
        float largest = 0;
        for (size_t i = 1; i < out.size(); ++i) largest = std::max(largest, std::fabs(out[i] - out[i - 1]));
        EXPECT_LT(largest, slope * pitch * 1.05f) << "pitch " << pitch;
        EXPECT_GT(Peak(out), 0.49f) << "pitch " << pitch;
    }
}

// A play sent ahead starts on its frame of the mixer's clock, wherever that
// falls against the renders and the mixer's inner blocks.
TEST_F(MixerTest, APlaySentAheadStartsOnItsFrame) {
    auto clip = Level("level", 0.5f, 1.0f);
    struct Case {
        int64_t ahead; // frames after the clock at the time it is sent
        int chunk;     // frames per Render call
    } cases[] = {{0, 512},   {1, 512},   {255, 512},   {256, 512},   {511, 512},
                 {512, 512}, {700, 333}, {1500, 1024}, {4801, 2048}, {10, 1}};
    for (const Case& c : cases) {
        mixer.StopAll();
        RenderLeft(mixer, 0.01f);
        const int64_t sentAt = mixer.ClockFrame();
        const engine::SourceHandle handle = mixer.PlayAt(clip, 1, 1.0f, 1.0f, false, sentAt + c.ahead);
        std::vector<float> left;
        while (static_cast<int64_t>(left.size()) < c.ahead + 64) {
            std::vector<float> stereo(static_cast<size_t>(c.chunk) * 2);
            mixer.Render(stereo.data(), c.chunk);
            for (int i = 0; i < c.chunk; ++i) left.push_back(stereo[static_cast<size_t>(i) * 2]);
            if (static_cast<int64_t>(left.size()) <= c.ahead)
                EXPECT_EQ(mixer.ActiveSourceCount(1), 0) << "not a source before it starts, " << c.ahead;
        }
        auto first = std::find_if(left.begin(), left.end(), [](float s) { return s != 0.0f; });
        EXPECT_EQ(first - left.begin(), c.ahead) << c.ahead << " frames ahead, renders of " << c.chunk;
        EXPECT_NEAR(left.back(), 0.5f, 1e-3f);
        ASSERT_EQ(mixer.Sources().size(), 1u);
        EXPECT_EQ(mixer.Sources()[0].Handle, handle);
    }

    // A frame already rendered starts with the next render, as a plain play does.
    mixer.StopAll();
    RenderLeft(mixer, 0.01f);
    mixer.PlayAt(clip, 1, 1.0f, 1.0f, false, mixer.ClockFrame() - 100);
    EXPECT_NEAR(RenderLeft(mixer, 0.001f).front(), 0.5f, 1e-3f);
}

TEST_F(MixerTest, PlaysSentAheadAreDroppedByEveryStopAndKeepTheirOrder) {
    auto a = Level("a", 0.25f, 1.0f);
    auto b = Level("b", 0.5f, 1.0f);
    struct Case {
        const char* what;
        std::function<void(engine::SourceHandle first)> stop;
        int left; // sources once both were due
    } cases[] = {
        {"nothing stopped", [](engine::SourceHandle) {}, 2},
        {"its handle", [this](engine::SourceHandle first) { mixer.Stop(first); }, 1},
        {"its clip", [this, a](engine::SourceHandle) { mixer.StopClip(a); }, 1},
        {"its group", [this](engine::SourceHandle) { mixer.StopGroup(1); }, 0},
        {"all", [this](engine::SourceHandle) { mixer.StopAll(); }, 0},
    };
    for (const Case& c : cases) {
        mixer.StopAll();
        RenderLeft(mixer, 0.01f);
        const int64_t now = mixer.ClockFrame();
        // Sent out of order: the later one first.
        mixer.PlayAt(b, 1, 1.0f, 1.0f, false, now + 600);
        const engine::SourceHandle first = mixer.PlayAt(a, 1, 1.0f, 1.0f, false, now + 300);
        c.stop(first);
        auto out = RenderLeft(mixer, 0.02f); // 960 frames
        EXPECT_EQ(mixer.ActiveSourceCount(1), c.left) << c.what;
        if (c.left == 2) {
            EXPECT_EQ(out[299], 0.0f);
            EXPECT_NEAR(out[300], 0.25f, 1e-3f) << "the sooner one first";
            EXPECT_NEAR(out[600], 0.75f, 1e-3f) << "then both";
        }
    }
}

// Plays sent ahead to a mixer whose clock does not move (no device, nothing
// rendering) do not pile up without end: the soonest are let go.
TEST_F(MixerTest, PlaysSentAheadToAStoppedClockAreCapped) {
    auto clip = Level("level", 0.5f, 0.1f);
    const int64_t now = mixer.ClockFrame();
    for (int i = 0; i < 5000; ++i) mixer.PlayAt(clip, 1, 1.0f, 1.0f, false, now + 1000 + i);
    // Rendered at last, only the latest 256 are left to start.
    auto out = RenderLeft(mixer, 0.2f);
    auto first = std::find_if(out.begin(), out.end(), [](float v) { return v != 0.0f; });
    EXPECT_EQ(first - out.begin(), 1000 + 5000 - 256);
    EXPECT_LE(mixer.ActiveSourceCount(1), 4);
}

// With nothing to hear the audio thread fills silence and mixes nothing:
// every source paused, or only plays sent ahead and not yet due.
TEST_F(MixerTest, NothingIsMixedWhileEverySourceIsPausedOrNotYetDue) {
    auto clip = Level("level", 0.4f, 2.0f);
    mixer.Play(clip, 1, 1.0f, 1.0f, true);
    mixer.Play(clip, 2, 1.0f, 1.3f, false);
    RenderLeft(mixer, 0.05f);
    ASSERT_GT(mixer.MixedFrames(), 0);
    mixer.PauseGroup(1);
    mixer.PauseGroup(2);
    const int64_t mixed = mixer.MixedFrames();
    auto paused = RenderLeft(mixer, 0.5f);
    EXPECT_EQ(mixer.MixedFrames(), mixed) << "paused sources are not mixed";
    EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](float s) { return s == 0.0f; }));

    mixer.StopAll();
    mixer.PlayAt(clip, 1, 1.0f, 1.0f, false, mixer.ClockFrame() + kRate); // a second from now
    const int64_t before = mixer.MixedFrames();
    RenderLeft(mixer, 0.5f);
    EXPECT_EQ(mixer.MixedFrames(), before) << "a play not yet due is not mixed";
    auto later = RenderLeft(mixer, 0.6f);
    EXPECT_GT(mixer.MixedFrames(), before);
    EXPECT_EQ(later[kRate / 2 - 1], 0.0f);
    EXPECT_NEAR(later[kRate / 2], 0.4f, 1e-3f) << "it starts on its frame out of the silence";
}

// A source stepping several frames at a time leaves its clip from inside it:
// a one-shot ends there, on the frame its clip runs out, at any pitch.
TEST_F(MixerTest, AOneShotEndsWhereItsClipRunsOutAtAnyPitch) {
    auto clip = Level("level", 0.5f, 0.1f); // 4800 frames
    for (float pitch : {1.0f, 0.5f, 1.37f, 3.99f, 4.0f}) {
        mixer.StopAll();
        mixer.Play(clip, 1, 1.0f, pitch, false);
        auto out = RenderLeft(mixer, 0.25f);
        const auto sounding = std::count_if(out.begin(), out.end(), [](float s) { return s != 0.0f; });
        EXPECT_NEAR(static_cast<double>(sounding), std::ceil(4800.0 / pitch), 1.0) << "pitch " << pitch;
        EXPECT_EQ(mixer.ActiveSourceCount(1), 0) << "pitch " << pitch;
    }
}

} // namespace
