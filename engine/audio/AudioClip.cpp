// Validation, 16-bit storage and sample access for in-memory clips.
#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Builds immutable clips from float, 16-bit or shared samples and reads them back as floats. Each
// factory checks its input through IsPlayable before a private constructor divides by the channel
// count, and returns null on refusal. Reads go through _data and _count, whether the samples lie
// in _samples or in memory held by _owner. Members initialise in declaration order, so _data is
// taken after the vector has moved into _samples.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : _name(std::move(name)), _samples(std::move(samples)), _data(_samples.data()), _count(_samples.size()),
      _sampleRate(sampleRate), _channels(channels), _frameCount(static_cast<int>(_count) / channels) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const void> owner, const int16_t* samples, size_t count,
                     int sampleRate, int channels)
    : _name(std::move(name)), _owner(std::move(owner)), _data(samples), _count(count), _sampleRate(sampleRate),
      _channels(channels), _frameCount(static_cast<int>(count) / channels) {}

namespace {

bool IsPlayable(const std::string& name, size_t samples, int sampleRate, int channels) {
    // Comes first because the modulo below divides by channels.
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip " + name + ": unsupported channel count " + std::to_string(channels));
        return false;
    }
    if (sampleRate <= 0) {
        Log::Error("AudioClip " + name + ": invalid sample rate " + std::to_string(sampleRate));
        return false;
    }
    // Five stereo samples leave half a frame and are refused; zero samples pass and give a clip of
    // no frames.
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
        // Finiteness is tested before the clamp, which would let NaN through to lround; infinities
        // turn silent too. A sample of 0.5 scales to 16383.5 and is stored as 16384, and -1 as
        // -32767, so both signs share one scale.
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        stored[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    // The constructors are private, so make_shared could not reach them.
    return AudioClipPtr(new AudioClip(std::move(name), std::move(stored), sampleRate, channels));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, std::vector<int16_t> samples, int sampleRate, int channels) {
    if (!IsPlayable(name, samples.size(), sampleRate, channels)) return nullptr;
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), sampleRate, channels));
}

AudioClipPtr AudioClip::FromSharedPcm16(std::string name, std::shared_ptr<const void> owner, const int16_t* samples,
                                        size_t count, int sampleRate, int channels) {
    if (!IsPlayable(name, count, sampleRate, channels)) return nullptr;
    // An owner is required even for an empty clip, but a null pointer is accepted when count is 0.
    if (!owner || (count > 0 && (samples == nullptr || reinterpret_cast<uintptr_t>(samples) % alignof(int16_t) != 0))) {
        Log::Error("AudioClip " + name + ": its shared samples are missing or not aligned");
        return nullptr;
    }
    return AudioClipPtr(new AudioClip(std::move(name), std::move(owner), samples, count, sampleRate, channels));
}

float AudioClip::Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= _frameCount) return 0.0f;
    int ch = _channels == 1 ? 0 : channel;
    // Stereo frame 3, channel 1 reads index 3 * 2 + 1 = 7. The frame is widened to size_t before
    // the multiplication, so the product is not limited to int.
    return _data[static_cast<size_t>(frame) * _channels + ch] * SampleScale;
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(_count);
    for (size_t i = 0; i < _count; ++i) out[i] = _data[i] * SampleScale;
    return out;
}

} // namespace engine
