// One sound in memory: interleaved float PCM with its name, rate and channel
// count. Clips are immutable once built and shared between the game (which
// names them) and the mixer (which reads them on the audio thread).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Build a clip from interleaved samples in [-1, 1]. Mono and stereo are
    // supported; anything else, a rate of 0 or a sample count that is not a
    // whole number of frames is logged and gives no clip.
    static AudioClipPtr FromPcm(std::string name, std::vector<float> samples, int sampleRate, int channels);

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
    const std::vector<float>& Samples() const { return _samples; }

private:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

    std::string _name;
    std::vector<float> _samples;
    int _sampleRate = 0;
    int _channels = 0;
    int _frameCount = 0;
};

} // namespace engine
