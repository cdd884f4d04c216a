// One sound in memory: interleaved 16-bit PCM with its name, rate and channel
// count. Sixteen bits is what a sound card plays and half what float samples
// take. Clips are immutable once built and shared between the game (which
// names them) and the mixer (which reads them on the audio thread).
//
// A clip either owns its samples (on the heap) or reads them in place from
// memory that a shared owner keeps alive, such as a mapped cache file: then
// a clip never played never has its pages touched and costs no resident
// memory. The first touch of such a page, on the audio thread, is a minor
// fault served from the page cache: a few microseconds, once per page (a
// read from storage only if the system dropped the page under memory
// pressure).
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
    // A clip that reads `count` samples in place at `samples`, which `owner`
    // keeps alive and unchanged for as long as the clip lives (the clip holds
    // it). The samples are in this machine's byte order and 2-byte aligned;
    // checked as FromPcm16, and a misaligned or null pointer gives no clip.
    static AudioClipPtr FromSharedPcm16(std::string name, std::shared_ptr<const void> owner, const int16_t* samples,
                                        size_t count, int sampleRate, int channels);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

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
    const int16_t* Data() const { return _data; }
    // Bytes the samples take.
    size_t SizeInBytes() const { return _count * sizeof(int16_t); }
    // Whether the samples are read in place from a shared owner rather than the clip's own.
    bool IsShared() const { return _owner != nullptr; }

private:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);
    AudioClip(std::string name, std::shared_ptr<const void> owner, const int16_t* samples, size_t count, int sampleRate,
              int channels);

    std::string _name;
    std::vector<int16_t> _samples;      // the clip's own, or empty when shared
    std::shared_ptr<const void> _owner; // what keeps shared samples alive
    const int16_t* _data = nullptr;
    size_t _count = 0;
    int _sampleRate = 0;
    int _channels = 0;
    int _frameCount = 0;
};

} // namespace engine
