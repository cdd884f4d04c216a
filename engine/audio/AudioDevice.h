// The sound card: feeds a Mixer from SDL's audio callback thread, in float32
// stereo at 48 kHz. Without a usable device (no driver, SDL's dummy driver in
// CI, or an open failure) the game goes on silently: the mixer keeps taking
// commands and the failure is logged once per run. Owned by the app.
#pragma once

#include "engine/audio/Mixer.h"

#include <cstdint>

namespace engine {

class AudioDevice {
public:
    // Frames the device asks for at a time: 32 ms at 48 kHz. A tap's sound
    // waits for the next buffer and then plays after the one sounding, 32 to
    // 64 ms; the audio thread wakes about 31 times a second, also when it
    // only has silence to give.
    static constexpr int BufferFrames = 1536;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Open the default output and start feeding it from `mixer`. False when
    // the game runs silently; calling it again while open does nothing.
    bool Open(Mixer& mixer);
    // Stop the callback and hand the mixer back to the main loop.
    void Close();
    bool IsOpen() const { return _device != 0; }

private:
    static void Callback(void* userData, uint8_t* stream, int bytes);
    static void LogSilentOnce(const char* reason);

    uint32_t _device = 0;
    Mixer* _mixer = nullptr;
    bool _ownsSubsystem = false;
};

} // namespace engine
