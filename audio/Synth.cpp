// Sound building blocks for the start-up synthesis of clips.
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace odlet {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A tiny deterministic noise source (xorshift32) so clips never depend on
// the game's random streams.
struct Noise {
    uint32_t State;
    explicit Noise(uint32_t seed) : State(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return static_cast<float>(State) / 2147483648.0f - 1.0f;
    }
};

// Quick attack, then a tail falling as a square so it reaches zero smoothly.
float GlideEnvelope(float t, float duration) {
    constexpr float attack = 0.005f;
    float rise = std::min(1.0f, t / attack);
    float rest = 1.0f - t / duration;
    return rise * rest * rest;
}

float Wave(Synth::WaveEnum wave, float phase) {
    switch (wave) {
    case Synth::WaveEnum::Sine: return std::sin(phase);
    case Synth::WaveEnum::Triangle:
        return 0.81f * (std::sin(phase) - std::sin(3 * phase) / 9.0f + std::sin(5 * phase) / 25.0f);
    case Synth::WaveEnum::Square:
        return 0.9f * (std::sin(phase) + std::sin(3 * phase) / 3.0f + std::sin(5 * phase) / 5.0f);
    }
    return 0.0f;
}

size_t Index(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * Synth::Rate); }

} // namespace

Synth::Buffer Synth::Silence(float seconds) { return Buffer(Index(seconds), 0.0f); }

float Synth::KeyHz(float key) { return 440.0f * std::pow(2.0f, (key - 49.0f) / 12.0f); }

void Synth::AddPartial(Buffer& out, float at, float hz, float amp, float decay, float attack) {
    for (size_t i = Index(at); i < out.size(); ++i) {
        float t = static_cast<float>(i - Index(at)) / Rate;
        float env = std::min(1.0f, t / attack) * std::exp(-t / decay);
        if (env < 1e-5f && t > attack) break;
        out[i] += amp * env * std::sin(kTwoPi * hz * t);
    }
}

void Synth::AddFm(Buffer& out, float at, float hz, float ratio, float index, float indexDecay, float amp, float decay) {
    for (size_t i = Index(at); i < out.size(); ++i) {
        float t = static_cast<float>(i - Index(at)) / Rate;
        float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay);
        if (env < 1e-5f && t > 0.002f) break;
        float mod = index * std::exp(-t / indexDecay) * std::sin(kTwoPi * hz * ratio * t);
        out[i] += amp * env * std::sin(kTwoPi * hz * t + mod);
    }
}

void Synth::AddPluck(Buffer& out, float at, float hz, float amp, float ring, float brightness, uint32_t seed) {
    // The loop delay is rate / hz samples: whole samples in the line, half a
    // sample in the averaging filter, and the fraction left in an all-pass.
    float period = static_cast<float>(Rate) / hz;
    int length = static_cast<int>(std::floor(period - 0.5f));
    float fraction = period - 0.5f - length;
    if (fraction < 0.1f) {
        --length;
        fraction += 1.0f;
    }
    float allpass = (1.0f - fraction) / (1.0f + fraction);
    float feedback = std::pow(0.001f, 1.0f / (hz * ring));

    // The pluck itself: the string pulled aside near one end, a triangle whose
    // energy lies mostly in the low harmonics so the note has body, roughened
    // by noise that a one-pole low-pass darkens for softer strings. Noise
    // alone would be all attack: loud at the pluck and thin after it.
    Noise noise(seed);
    std::vector<float> line(static_cast<size_t>(length));
    const float pluckPoint = 0.2f * length;
    float low = 0.0f;
    float smoothing = std::clamp(1.0f - brightness, 0.0f, 0.95f);
    float mean = 0.0f;
    // Read from where the centred shape crosses zero, rising: the note then
    // starts from silence instead of jumping to the string's far side.
    const int zero = static_cast<int>(0.5f * pluckPoint);
    for (int i = 0; i < length; ++i) {
        int at = (i + zero) % length;
        float shape = at < pluckPoint ? at / pluckPoint : (length - at) / (length - pluckPoint);
        low = smoothing * low + (1.0f - smoothing) * noise.Next();
        line[static_cast<size_t>(i)] = shape + 0.25f * low;
        mean += line[static_cast<size_t>(i)] / length;
    }
    for (float& s : line) s -= mean; // no offset left ringing in the loop
    float prevIn = 0.0f;
    float prevOut = 0.0f;
    size_t start = Index(at);
    for (size_t n = 0; start + n < out.size(); ++n) {
        size_t i = n % line.size();
        size_t j = (n + 1) % line.size();
        float current = line[i];
        out[start + n] += amp * current;
        float averaged = 0.5f * (current + line[j]) * feedback;
        float tuned = allpass * averaged + prevIn - allpass * prevOut;
        prevIn = averaged;
        prevOut = tuned;
        line[i] = tuned;
    }
}

void Synth::AddGlide(Buffer& out, float at, float duration, float hz0, float hz1, float amp, WaveEnum wave) {
    float phase = 0.0f;
    size_t start = Index(at);
    size_t count = Index(duration);
    for (size_t n = 0; n < count && start + n < out.size(); ++n) {
        float t = static_cast<float>(n) / Rate;
        float hz = hz0 * std::pow(hz1 / hz0, t / duration);
        phase = std::fmod(phase + kTwoPi * hz / Rate, kTwoPi);
        out[start + n] += amp * GlideEnvelope(t, duration) * Wave(wave, phase);
    }
}

void Synth::AddBuzz(Buffer& out, float at, float duration, float hz0, float hz1, float formantHz, float amp) {
    constexpr int harmonics = 24;
    float phase = 0.0f;
    size_t start = Index(at);
    size_t count = Index(duration);
    for (size_t n = 0; n < count && start + n < out.size(); ++n) {
        float t = static_cast<float>(n) / Rate;
        float hz = hz0 * std::pow(hz1 / hz0, t / duration);
        phase = std::fmod(phase + kTwoPi * hz / Rate, kTwoPi);
        float s = 0.0f;
        for (int k = 1; k <= harmonics && k * hz < 8000.0f; ++k) {
            float octaves = std::log2(k * hz / formantHz);
            s += std::exp(-2.0f * octaves * octaves) * std::sin(k * phase) / std::sqrt(static_cast<float>(k));
        }
        out[start + n] += amp * GlideEnvelope(t, duration) * s;
    }
}

void Synth::AddNoise(Buffer& out, float at, float duration, float hz0, float hz1, float q, float amp, uint32_t seed) {
    // A state-variable band-pass, retuned every sample.
    Noise noise(seed);
    float low = 0.0f;
    float band = 0.0f;
    size_t start = Index(at);
    size_t count = Index(duration);
    for (size_t n = 0; n < count && start + n < out.size(); ++n) {
        float t = static_cast<float>(n) / Rate;
        float hz = std::min(hz0 * std::pow(hz1 / hz0, t / duration), Rate / 6.0f);
        float f = 2.0f * std::sin(std::numbers::pi_v<float> * hz / Rate);
        float high = noise.Next() - low - band / q;
        band += f * high;
        low += f * band;
        out[start + n] += amp * GlideEnvelope(t, duration) * band;
    }
}

void Synth::Normalize(Buffer& out, float peak) {
    float max = 0.0f;
    for (float s : out) max = std::max(max, std::fabs(s));
    if (max <= 0.0f) return;
    float gain = peak / max;
    for (float& s : out) s *= gain;
}

void Synth::FadeEdges(Buffer& out, float fadeIn, float fadeOut) {
    size_t in = std::min(out.size(), Index(fadeIn));
    for (size_t i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / in;
    size_t tail = std::min(out.size(), Index(fadeOut));
    for (size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / tail;
}

} // namespace odlet
