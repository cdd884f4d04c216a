// One sound in memory: interleaved 16-bit PCM with its name, rate and channel
// count. Sixteen bits is what a sound card plays and half what float samples
// take. Clips are immutable once built and shared between the game (which
// names them) and the mixer (which reads them on the audio thread).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // What one step of a stored sample is worth: samples are stored as
    // round(x * 32767), x in [-1, 1].
    static constexpr float SampleScale = 1.0f / 32767.0f;

    // Build a clip from interleaved samples in [-1, 1] (clipped beyond, a
    // sample that is not a number is silent). Mono and stereo are supported;
    // anything else, a rate of 0 or a sample count that is not a whole number
    // of frames is logged and gives no clip.
    static AudioClipPtr FromPcm(std::string name, const std::vector<float>& samples, int sampleRate, int channels);
    // The same from samples already stored at 16 bits (a cache read back).
    static AudioClipPtr FromPcm16(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

    // What the clip is.
    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int FrameCount() const { return _frameCount; }
    // Length in seconds at its own rate (playback pitch 1).
    float Length() const;

    // The sample of one channel at a frame; frames outside the clip are silent.
    // A mono clip answers the same sample for both channels.
    float Sample(int frame, int channel) const;
    // Every sample as a float in [-1, 1], interleaved: a copy, for tests and tools.
    std::vector<float> Samples() const;
    // The stored samples, interleaved, FrameCount() x Channels() of them.
    const int16_t* Data() const { return _samples.data(); }
    // Bytes the samples take.
    size_t SizeInBytes() const { return _samples.size() * sizeof(int16_t); }

private:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

    std::string _name;
    std::vector<int16_t> _samples;
    int _sampleRate = 0;
    int _channels = 0;
    int _frameCount = 0;
};

} // namespace engine
