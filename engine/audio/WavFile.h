// Writes float PCM as a 16-bit WAV file, so rendered sound can be listened to
// outside the game (tests and tools drop their renders into the build folder).
#pragma once

#include <string>
#include <vector>

namespace engine {

class WavFile {
public:
    // Interleaved samples in [-1, 1] (clipped beyond). False when the file
    // cannot be written; the write is atomic like every file we produce.
    static bool Write(const std::string& path, const std::vector<float>& interleaved, int channels, int sampleRate);
};

} // namespace engine
