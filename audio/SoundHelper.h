// Plays sound-effect records through the mixer: start delay, pitch spread
// and retrigger lock, each request as its own routine on this component. A
// component of "Global Controllers" beside the SoundManager, which keeps its
// switch equal to its own.
#pragma once

#include "audio/AudioGroupId.h"
#include "audio/ClipLibrary.h"
#include "audio/Sound.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

#include <optional>

namespace odlet {

class SoundHelper : public engine::Component {
public:
    SoundHelper() = default;

    // Set-up: the clips records name, the mixer they play in, and the source
    // of the pitch spread.
    void Init(const ClipLibrary& clips, engine::Mixer& mixer, engine::Random& random);

    // The sound-effects switch: off, new requests are refused; nothing that
    // already plays is stopped.
    bool IsSoundOn() const { return _isSoundOn; }
    void SetSoundOn(bool on) { _isSoundOn = on; }

    // Plays a record after its delay, at the fixed pitch when given, else at
    // the record's pitch with its random spread. A locked record is dropped
    // (and logged) when skipIfLocked is set.
    void PlaySound(const Sound* sound, std::optional<float> fixedPitch, bool skipIfLocked);

    // Fades on real time, acting on the sources playing at the time of the call.
    void FadeOut(const Sound* sound, float duration, engine::FadeEndEnum end);
    void FadeOut(AudioGroupId group, float duration, engine::FadeEndEnum end);
    // Sets the group to 0, then fades it up to endVolume.
    void FadeIn(AudioGroupId group, float endVolume, float duration);

    // Straight to the mixer.
    void SetVolume(AudioGroupId group, float volume);
    void Stop(AudioGroupId group);
    void StopAll();
    void StopSound(const Sound* sound);
    void PauseMusic();
    void ResumeMusic();

    // Plays a record nbTimes, durationBetweenSounds apart, each a step of
    // pitchIncrement higher than the last, ignoring the lock.
    engine::Routine DoPlaySoundMultipleTimes(const Sound* sound, int nbTimes, float durationBetweenSounds,
                                             float pitchIncrement);

    // The clip a record names, or none.
    engine::AudioClipPtr ClipOf(const Sound& sound) const;

    // How long, in real seconds, a request waits for a clip still being made
    // before it is dropped.
    static constexpr double PendingClipPatience = 0.5;

private:
    engine::Routine PlaySoundRoutine(const Sound* sound, std::optional<float> fixedPitch, bool skipIfLocked);
    engine::Routine UnlockSoundAfterDuration(const Sound* sound, float duration);

    bool _isSoundOn = true;
    const ClipLibrary* _clips = nullptr;
    engine::Mixer* _mixer = &engine::Mixer::Main();
    engine::Random* _random = &engine::Random::Stream("sound");
};

} // namespace odlet
