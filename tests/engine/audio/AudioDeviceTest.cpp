// The device falls back to a silent run, logged once, when no real output
// exists; on a device (SDL's disk driver into /dev/null, which keeps time like
// a sound card) the mixer renders on the device's thread, its clock running.
#include "engine/audio/AudioDevice.h"

#include "MixerTestSupport.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

// The audio thread mixes only while something sounds: a device left with
// nothing to play, or with every source paused, fills silence.
TEST(AudioDevice, OnADeviceTheClockRunsAndNothingIsMixedWhileNothingSounds) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string restore = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    engine::Mixer mixer;
    mixer.SetGroups({mixertest::Group(1, 2)});
    engine::AudioDevice device;
    const bool opened = device.Open(mixer);
    if (previous)
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (!opened) GTEST_SKIP() << "SDL has no disk audio driver here";
    ASSERT_TRUE(mixer.IsThreaded());
    auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };

    const int64_t start = mixer.ClockFrame();
    wait();
    EXPECT_GT(mixer.ClockFrame() - start, engine::Mixer::OutputRate / 10) << "the clock runs with the device";
    EXPECT_EQ(mixer.MixedFrames(), 0) << "nothing plays: nothing mixed";

    mixer.Play(mixertest::Level("level", 0.1f, 2.0f), 1, 1.0f, 1.0f, true);
    wait();
    EXPECT_GT(mixer.MixedFrames(), 0);
    EXPECT_EQ(mixer.ActiveSourceCount(1), 1);

    mixer.PauseGroup(1);
    wait(); // the pause reaches the thread within a buffer
    const int64_t mixed = mixer.MixedFrames();
    wait();
    EXPECT_EQ(mixer.MixedFrames(), mixed) << "every source paused: nothing mixed";
    EXPECT_EQ(mixer.ActiveSourceCount(1), 1) << "the paused source keeps its place";
    device.Close();
    EXPECT_FALSE(mixer.IsThreaded());
}

} // namespace
