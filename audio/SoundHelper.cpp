// Sound-effect requests: delay, pitch, play and lock.
#include "audio/SoundHelper.h"

#include "core/util/DebugHelper.h"
#include "engine/app/Time.h"
#include "engine/routine/Waits.h"

namespace odlet {

namespace {

// Turns play requests into mixer calls, each request running as a routine that waits for a clip
// still being made, checks the lock, sits out the delay, picks a pitch, plays and then locks the
// record. The lock lives on the shared Sound record, so requests for one record see it whoever
// made them, and a second routine clears it later. Fades, stops and volume changes go to the mixer
// at once, by clip or by group number. Records are held by plain pointer across the waits, so they
// must outlive them.
int GroupNumber(AudioGroupId group) { return static_cast<int>(group); }

} // namespace

void SoundHelper::Init(const ClipLibrary& clips, engine::Mixer& mixer, engine::Random& random) {
    _clips = &clips;
    _mixer = &mixer;
    _random = &random;
}

engine::AudioClipPtr SoundHelper::ClipOf(const Sound& sound) const {
    // Null before Init or for a record without a clip name; callers test for it before using the
    // clip.
    if (!_clips || sound.Clip.AudioClip.empty()) return nullptr;
    return _clips->Find(sound.Clip.AudioClip);
}

void SoundHelper::PlaySound(const Sound* sound, std::optional<float> fixedPitch, bool skipIfLocked) {
    // The switch is read only here, so a request already waiting for its clip or its delay still
    // plays after sounds are turned off.
    if (!_isSoundOn) return;
    StartRoutine(PlaySoundRoutine(sound, fixedPitch, skipIfLocked));
}

engine::Routine SoundHelper::PlaySoundRoutine(const Sound* sound, std::optional<float> fixedPitch, bool skipIfLocked) {
    // Only a clip still in the making is worth a wait; a name the library neither has nor is
    // making falls through to the warning below.
    if (sound && _clips && !ClipOf(*sound) && _clips->IsPending(sound->Clip.AudioClip)) {
        // Asked for while the clips are still being made: it plays as soon as
        // its clip is there, or not at all when that takes too long to still
        // belong to the moment it was asked for.
        // (The wait captures plain pointers only: the record outlives it.)
        const double asked = engine::Time::RealtimeSinceStartup();
        const ClipLibrary* clips = _clips;
        co_await engine::WaitUntil([clips, sound, asked] {
            return !clips->IsPending(sound->Clip.AudioClip) ||
                   engine::Time::RealtimeSinceStartup() - asked > PendingClipPatience;
        });
        if (_clips->IsPending(sound->Clip.AudioClip)) {
            DebugHelper::Log("(SoundHelper) " + sound->Clip.AudioClip + " dropped: its clip was not made in time");
            co_return;
        }
    }
    if (!sound || !ClipOf(*sound)) {
        DebugHelper::LogWarning(sound && !sound->Clip.AudioClip.empty()
                                    ? "(SoundHelper) Sound is null (no clip named \"" + sound->Clip.AudioClip + "\")"
                                    : std::string("(SoundHelper) Sound is null"));
        co_return;
    }
    // Tested before the delay but set only after the play, so the lock time counts from the sound
    // itself, not from the request.
    if (sound->IsLocked && skipIfLocked) {
        DebugHelper::Log("(SoundHelper) Skipping " + sound->Clip.AudioClip + " because it is locked", true);
        co_return;
    }
    if (sound->Delay > 0.0f) {
        co_await engine::WaitSeconds(sound->Delay);
        // The clip is looked up afresh after the wait, since the play and Length below need one
        // that is there now.
        if (!ClipOf(*sound)) co_return;
    }
    engine::AudioClipPtr clip = ClipOf(*sound);

    float pitch;
    if (fixedPitch) {
        pitch = *fixedPitch;
    } else {
        pitch = sound->Clip.Pitch;
        // PitchVariation is the full width: 0.2 around a pitch of 1.0 gives 0.9 to 1.1. A fixed
        // pitch gets no spread.
        if (sound->PitchVariation > 0.0f)
            pitch += _random->Range(-sound->PitchVariation * 0.5f, sound->PitchVariation * 0.5f);
    }
    _mixer->Play(clip, GroupNumber(sound->Clip.Group), sound->Clip.Volume, pitch, sound->Clip.Loop);

    // SingleInstance overrides LockDuration. A lock time of zero or less leaves the record free to
    // play again at once.
    float lockTime = sound->SingleInstance ? clip->Length() : sound->LockDuration;
    if (lockTime > 0.0f) {
        sound->IsLocked = true;
        StartRoutine(UnlockSoundAfterDuration(sound, lockTime));
    }
}

engine::Routine SoundHelper::UnlockSoundAfterDuration(const Sound* sound, float duration) {
    if (!sound) {
        DebugHelper::LogWarning("(SoundHelper) UnlockSoundAfterDuration: sound is null");
        co_return;
    }
    co_await engine::WaitSeconds(duration);
    sound->IsLocked = false;
}

void SoundHelper::FadeOut(const Sound* sound, float duration, engine::FadeEndEnum end) {
    if (!sound) return;
    // The mixer is given only the clip, so it cannot tell apart two records that name the same
    // one.
    if (auto clip = ClipOf(*sound)) _mixer->FadeOut(clip, duration, end);
}

void SoundHelper::FadeOut(AudioGroupId group, float duration, engine::FadeEndEnum end) {
    _mixer->FadeOutGroup(GroupNumber(group), duration, end);
}

void SoundHelper::FadeIn(AudioGroupId group, float endVolume, float duration) {
    _mixer->FadeInGroup(GroupNumber(group), endVolume, duration);
}

void SoundHelper::SetVolume(AudioGroupId group, float volume) { _mixer->SetGroupVolume(GroupNumber(group), volume); }

void SoundHelper::Stop(AudioGroupId group) { _mixer->StopGroup(GroupNumber(group)); }

void SoundHelper::StopAll() { _mixer->StopAll(); }

void SoundHelper::StopSound(const Sound* sound) {
    if (!sound) return;
    if (auto clip = ClipOf(*sound)) _mixer->StopClip(clip);
}

void SoundHelper::PauseMusic() { _mixer->PauseGroup(GroupNumber(AudioGroupId::Music)); }

void SoundHelper::ResumeMusic() { _mixer->ResumeGroup(GroupNumber(AudioGroupId::Music)); }

engine::Routine SoundHelper::DoPlaySoundMultipleTimes(const Sound* sound, int nbTimes, float durationBetweenSounds,
                                                      float pitchIncrement) {
    if (!sound) co_return;
    for (int i = 0; i < nbTimes; ++i) {
        // The step is passed as a fixed pitch, which leaves out the random spread: pitch 1.0 with
        // increment 0.1 plays 1.0, 1.1, 1.2. Each play is its own routine, so the record's delay
        // shifts the series without widening its gaps.
        PlaySound(sound, sound->Clip.Pitch + pitchIncrement * static_cast<float>(i), false);
        co_await engine::WaitSeconds(durationBetweenSounds);
    }
}

} // namespace odlet
