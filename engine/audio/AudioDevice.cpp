// SDL audio output for the mixer.
#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <string>

namespace engine {

AudioDevice::~AudioDevice() { Close(); }

void AudioDevice::LogSilentOnce(const char* reason) {
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true)) Log::Warning(std::string("Audio: no sound device, running silently (") + reason + ")");
}

bool AudioDevice::Open(Mixer& mixer) {
    if (_device != 0) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogSilentOnce(SDL_GetError());
            return false;
        }
        _ownsSubsystem = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        // The dummy driver accepts everything and plays nothing: say so, and
        // leave the mixer on the main loop where silent runs keep it bounded.
        LogSilentOnce("dummy audio driver");
        Close();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::OutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::OutputChannels;
    want.samples = BufferFrames;
    want.callback = &AudioDevice::Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // The mix stays float stereo at 48 kHz, which SDL converts only for
    // hardware that wants something else; a device that prefers another
    // buffer size gets it as it is, rather than through SDL's re-buffering
    // (the mixer renders any number of frames).
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (_device == 0) {
        LogSilentOnce(SDL_GetError());
        Close();
        return false;
    }
    _mixer = &mixer;
    _mixer->SetThreaded(true);
    SDL_PauseAudioDevice(_device, 0);
    Log::Info(std::string("Audio: playing through ") + (driver ? driver : "default driver") + ", " +
              std::to_string(have.samples) + " frames a buffer");
    return true;
}

void AudioDevice::Close() {
    if (_device != 0) {
        // SDL waits for a running callback to return before closing.
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_mixer) {
        _mixer->SetThreaded(false);
        _mixer = nullptr;
    }
    if (_ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _ownsSubsystem = false;
    }
}

void AudioDevice::Callback(void* userData, uint8_t* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userData);
    int frames = bytes / static_cast<int>(sizeof(float) * Mixer::OutputChannels);
    mixer->Render(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
