/*
 * Passes each sound request of the game rules straight to the SoundManager given at construction.
 * No call is queued, filtered or remembered here, so the order in which music starts and stops,
 * and pads play and fade, is the caller's. Data comes back in one case, the rush pad's fade-out
 * time.
 */
#include "game/SoundManagerGameSound.h"

#include "audio/SoundManager.h"

namespace odlet {

void SoundManagerGameSound::PlayMusic() { _sound.PlayMusic(); }
void SoundManagerGameSound::StopMusic() { _sound.StopMusic(); }
void SoundManagerGameSound::PlayShapeApparitionSound() { _sound.PlayShapeApparitionSound(); }
void SoundManagerGameSound::PlayFlipSound() { _sound.PlayFlipSound(); }
void SoundManagerGameSound::PlaySpoilSound() { _sound.PlaySpoilSound(); }
void SoundManagerGameSound::PlayFalseOdletSound() { _sound.PlayFalseOdletSound(); }
void SoundManagerGameSound::PlayTrueOdletSound() { _sound.PlayTrueOdletSound(); }
void SoundManagerGameSound::PlaySkipSound() { _sound.PlaySkipSound(); }
void SoundManagerGameSound::PlayTemporaryFlipAppearSound() { _sound.PlayTemporaryFlipAppearSound(); }
void SoundManagerGameSound::PlayCrushSound() { _sound.PlayCrushSound(); }
void SoundManagerGameSound::PlayOdletRushPadSound(int index) { _sound.PlayOdletRushPadSound(index); }
void SoundManagerGameSound::FadeOutOdletRushPadSound(float duration) { _sound.FadeOutOdletRushPadSound(duration); }
// Read from the facade's audio settings at each call, so no copy is kept here.
float SoundManagerGameSound::OdletRushPadFadeOutDuration() const { return _sound.Audio().OdletRushPadFadeOutDuration; }

} // namespace odlet
