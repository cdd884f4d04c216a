// Validation, 16-bit storage and sample access for in-memory clips.
#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate), _channels(channels),
      _frameCount(static_cast<int>(_samples.size()) / channels) {}

namespace {

bool IsPlayable(const std::string& name, size_t samples, int sampleRate, int channels) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip " + name + ": unsupported channel count " + std::to_string(channels));
        return false;
    }
    if (sampleRate <= 0) {
        Log::Error("AudioClip " + name + ": invalid sample rate " + std::to_string(sampleRate));
        return false;
    }
    if (samples % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip " + name + ": sample count is not a whole number of frames");
        return false;
    }
    return true;
}

} // namespace

AudioClipPtr AudioClip::FromPcm(std::string name, const std::vector<float>& samples, int sampleRate, int channels) {
    if (!IsPlayable(name, samples.size(), sampleRate, channels)) return nullptr;
    std::vector<int16_t> stored(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        stored[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return AudioClipPtr(new AudioClip(std::move(name), std::move(stored), sampleRate, channels));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, std::vector<int16_t> samples, int sampleRate, int channels) {
    if (!IsPlayable(name, samples.size(), sampleRate, channels)) return nullptr;
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), sampleRate, channels));
}

float AudioClip::Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= _frameCount) return 0.0f;
    int ch = _channels == 1 ? 0 : channel;
    return _samples[static_cast<size_t>(frame) * _channels + ch] * SampleScale;
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(_samples.size());
    for (size_t i = 0; i < _samples.size(); ++i) out[i] = _samples[i] * SampleScale;
    return out;
}

} // namespace engine
