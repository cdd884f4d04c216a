// Cost of the audio thread's work: one device buffer (1024 stereo frames)
// mixed from what the game sounds at once. The figure to read is the time per
// buffer against the buffer's 21 ms of sound.
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using engine::Mixer;

constexpr int BufferFrames = 1024;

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

// Nothing sounding: what a still screen costs the audio thread.
void BM_MixSilence(benchmark::State& state) {
    Mixer mixer;
    SetUpGroups(mixer);
    RenderBuffers(state, mixer);
}
BENCHMARK(BM_MixSilence);

} // namespace

BENCHMARK_MAIN();
