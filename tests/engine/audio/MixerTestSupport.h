// Small helpers shared by the mixer tests: clip builders, offline renders and
// measurements of what came out.
#pragma once

#include "engine/audio/Mixer.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace mixertest {

constexpr int kRate = engine::Mixer::OutputRate;

inline engine::AudioClipPtr Sine(const char* name, float hz, float seconds, float amplitude = 0.5f, int rate = kRate) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / rate);
    return engine::AudioClip::FromPcm(name, std::move(s), rate, 1);
}

// A constant level: what comes out is the product of every gain on the way.
inline engine::AudioClipPtr Level(const char* name, float value, float seconds) {
    return engine::AudioClip::FromPcm(name, std::vector<float>(static_cast<size_t>(seconds * kRate), value), kRate, 1);
}

// Renders `seconds` and returns the left channel.
inline std::vector<float> RenderLeft(engine::Mixer& mixer, float seconds) {
    int frames = static_cast<int>(std::lround(seconds * kRate));
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    mixer.Render(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[i] = stereo[static_cast<size_t>(i) * 2];
    return left;
}

// Frequency from the spacing of rising zero crossings, interpolated between samples.
inline double MeasureHz(const std::vector<float>& s) {
    double first = -1, last = -1;
    int count = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            double t = (i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (first < 0) first = t;
            last = t;
            ++count;
        }
    }
    if (count < 2) return 0.0;
    return (count - 1) / ((last - first) / kRate);
}

inline float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

inline engine::AudioGroupSettings Group(int id, int maxSources, bool reuse = true, float volume = 1.0f) {
    engine::AudioGroupSettings g;
    g.Id = id;
    g.Name = "group" + std::to_string(id);
    g.Volume = volume;
    g.MaxSources = maxSources;
    g.ReuseWhenBusy = reuse;
    return g;
}

} // namespace mixertest
