// Cost of the audio thread's work: one device buffer (AudioDevice::BufferFrames
// stereo frames, 32 ms) mixed from what the game sounds at once. The figure to
// read is the time per buffer against the buffer's 32 ms of sound.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using engine::Mixer;

constexpr int BufferFrames = engine::AudioDevice::BufferFrames;

// A decaying note, like the synthesised instruments: mono, 48 kHz, 1.2 s.
engine::AudioClipPtr Note(const char* name, int channels = 1) {
    const int frames = static_cast<int>(1.2 * Mixer::OutputRate);
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / Mixer::OutputRate;
        float s = 0.5f * std::exp(-t / 0.4f) * std::sin(2 * std::numbers::pi_v<float> * 261.6f * t);
        for (int ch = 0; ch < channels; ++ch) samples[static_cast<size_t>(i) * channels + ch] = s;
    }
    return engine::AudioClip::FromPcm(name, samples, Mixer::OutputRate, channels);
}

void SetUpGroups(Mixer& mixer) {
    engine::AudioGroupSettings music{1, "Music", 0.6f, 6, 4, true};
    engine::AudioGroupSettings effects{2, "FX", 1.0f, 4, 2, true};
    mixer.SetGroups({music, effects});
}

void RenderBuffers(benchmark::State& state, Mixer& mixer) {
    std::vector<float> out(static_cast<size_t>(BufferFrames) * Mixer::OutputChannels);
    for (auto _ : state) {
        mixer.Render(out.data(), BufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * BufferFrames);
}

// The generated music: a few notes of the scale ringing together, each at its
// own pitch, so every frame is interpolated.
void BM_MixMusicNotes(benchmark::State& state) {
    Mixer mixer;
    SetUpGroups(mixer);
    auto note = Note("note");
    const float pitches[] = {1.0f, 1.122f, 1.26f, 1.498f};
    for (int i = 0; i < state.range(0); ++i) mixer.Play(note, 1, 0.8f, pitches[i % 4], true);
    RenderBuffers(state, mixer);
}
BENCHMARK(BM_MixMusicNotes)->Arg(1)->Arg(4);

// Effects at pitch 1 and the output rate: whole frames, nothing to interpolate.
void BM_MixEffectsAtPitchOne(benchmark::State& state) {
    Mixer mixer;
    SetUpGroups(mixer);
    auto mono = Note("mono");
    auto stereo = Note("stereo", 2);
    for (int i = 0; i < state.range(0); ++i) mixer.Play(i % 2 ? stereo : mono, 2, 1.0f, 1.0f, true);
    RenderBuffers(state, mixer);
}
BENCHMARK(BM_MixEffectsAtPitchOne)->Arg(1)->Arg(4);

// The generated music as a device plays it: the notes sent ahead, each
// starting on its frame inside a buffer, so the buffer is mixed in pieces.
void BM_MixMusicSentAhead(benchmark::State& state) {
    Mixer mixer;
    SetUpGroups(mixer);
    auto note = Note("note");
    const float pitches[] = {1.0f, 1.122f, 1.26f, 1.498f, 1.682f};
    std::vector<float> out(static_cast<size_t>(BufferFrames) * Mixer::OutputChannels);
    int sent = 0;
    for (auto _ : state) {
        // A tick every 0.15 s, sent a buffer ahead.
        const int64_t now = mixer.ClockFrame();
        while (sent * 7200LL < now + BufferFrames) {
            mixer.PlayAt(note, 1, 0.8f, pitches[sent % 5], false, sent * 7200LL);
            ++sent;
        }
        mixer.Render(out.data(), BufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * BufferFrames);
}
BENCHMARK(BM_MixMusicSentAhead);

// Nothing sounding: what a still screen costs the audio thread.
void BM_MixSilence(benchmark::State& state) {
    Mixer mixer;
    SetUpGroups(mixer);
    RenderBuffers(state, mixer);
}
BENCHMARK(BM_MixSilence);

} // namespace

BENCHMARK_MAIN();
