// Clips that read their samples in place from a shared owner (a mapped cache
// file): they keep the owner alive, play exactly as clips that own the same
// samples, and refuse what they cannot read.
#include "engine/audio/AudioClip.h"

#include "MixerTestSupport.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace mixertest;
using engine::AudioClip;

// Samples in a buffer of their own, shared the way a mapping is.
std::shared_ptr<const std::vector<int16_t>> SharedSamples(size_t count) {
    auto samples = std::make_shared<std::vector<int16_t>>(count);
    for (size_t i = 0; i < count; ++i)
        (*samples)[i] = static_cast<int16_t>(12000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate));
    return samples;
}

TEST(AudioClipTest, ASharedClipReadsInPlaceAndKeepsItsOwner) {
    auto samples = SharedSamples(4800);
    std::weak_ptr<const void> owner = samples;
    engine::AudioClipPtr clip =
        AudioClip::FromSharedPcm16("shared", samples, samples->data(), samples->size(), kRate, 2);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsShared());
    EXPECT_EQ(clip->Data(), samples->data()) << "no copy";
    EXPECT_EQ(clip->FrameCount(), 2400);
    EXPECT_EQ(clip->SizeInBytes(), 9600u);
    EXPECT_FLOAT_EQ(clip->Sample(3, 1), (*samples)[7] * AudioClip::SampleScale);
    EXPECT_EQ(clip->Sample(2400, 0), 0.0f);

    const std::vector<float> expected = clip->Samples();
    samples.reset();
    ASSERT_FALSE(owner.expired()) << "the clip keeps what it reads";
    EXPECT_EQ(clip->Samples(), expected);
    clip.reset();
    EXPECT_TRUE(owner.expired()) << "and lets it go with the last clip";

    EXPECT_FALSE(AudioClip::FromPcm16("own", {1, 2}, kRate, 1)->IsShared());
}

TEST(AudioClipTest, ASharedClipRefusesWhatItCannotRead) {
    auto samples = SharedSamples(64);
    const auto* odd = reinterpret_cast<const int16_t*>(reinterpret_cast<const uint8_t*>(samples->data()) + 1);
    struct Case {
        const char* what;
        std::shared_ptr<const void> owner;
        const int16_t* data;
        size_t count;
        int rate, channels;
    } cases[] = {
        {"no owner", nullptr, samples->data(), 64, kRate, 1},
        {"no samples", samples, nullptr, 64, kRate, 1},
        {"samples at an odd address", samples, odd, 62, kRate, 1},
        {"three channels", samples, samples->data(), 63, kRate, 3},
        {"no rate", samples, samples->data(), 64, 0, 1},
        {"half a stereo frame", samples, samples->data(), 63, kRate, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioClip::FromSharedPcm16(c.what, c.owner, c.data, c.count, c.rate, c.channels), nullptr) << c.what;
    EXPECT_NE(AudioClip::FromSharedPcm16("empty", samples, nullptr, 0, kRate, 1), nullptr) << "an empty clip is silent";
}

// The mixer reads a shared clip through the same pointer: what comes out is
// the same, sample for sample, as from a clip that owns a copy.
TEST(AudioClipTest, ASharedClipPlaysAsItsOwnCopyDoes) {
    auto samples = SharedSamples(9600);
    struct Case {
        int channels;
        float pitch;
        bool loop;
    } cases[] = {{1, 1.0f, false}, {2, 1.0f, false}, {1, 1.5f, true}, {2, 0.75f, true}};
    for (const auto& c : cases) {
        auto shared =
            AudioClip::FromSharedPcm16("shared", samples, samples->data(), samples->size(), kRate, c.channels);
        auto own = AudioClip::FromPcm16("own", *samples, kRate, c.channels);
        std::vector<std::vector<float>> out;
        for (const auto& clip : {shared, own}) {
            engine::Mixer mixer;
            mixer.SetGroups({Group(1, 2)});
            mixer.Play(clip, 1, 0.8f, c.pitch, c.loop);
            out.push_back(RenderLeft(mixer, 0.3f));
        }
        EXPECT_GT(Peak(out[0]), 0.1f) << c.channels << " channels at " << c.pitch;
        EXPECT_EQ(out[0], out[1]) << c.channels << " channels at " << c.pitch;
    }
}

} // namespace
