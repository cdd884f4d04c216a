// The device falls back to a silent run, logged once, when no real output exists.
#include "engine/audio/AudioDevice.h"

#include "MixerTestSupport.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(AudioDevice, DummyDriverMeansASilentRunLoggedOnceAndAWorkingMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    engine::Mixer mixer;
    mixer.SetGroups({mixertest::Group(1, 2)});
    engine::AudioDevice first;
    engine::AudioDevice second;
    EXPECT_FALSE(first.Open(mixer));
    EXPECT_FALSE(second.Open(mixer));
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1u);
    EXPECT_TRUE(log.Contains("running silently"));

    // Commands still take effect at once, so a silent run behaves like a loud one.
    auto h = mixer.Play(mixertest::Level("level", 0.1f, 1.0f), 1, 1.0f, 1.0f, true);
    ASSERT_EQ(mixer.Sources().size(), 1u);
    EXPECT_EQ(mixer.Sources()[0].Handle, h);
}

} // namespace
