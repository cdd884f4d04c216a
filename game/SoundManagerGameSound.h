// The game rules' sounds played through the sound facade.
#pragma once

#include "game/IGameSound.h"

namespace odlet {

class SoundManager;

// Lets code that knows only IGameSound reach the sound facade.
class SoundManagerGameSound : public IGameSound {
public:
    explicit SoundManagerGameSound(SoundManager& soundManager) : _sound(soundManager) {}

    void PlayMusic() override;
    void StopMusic() override;
    void PlayShapeApparitionSound() override;
    void PlayFlipSound() override;
    void PlaySpoilSound() override;
    void PlayFalseOdletSound() override;
    void PlayTrueOdletSound() override;
    void PlaySkipSound() override;
    void PlayTemporaryFlipAppearSound() override;
    void PlayCrushSound() override;
    void PlayOdletRushPadSound(int index) override;
    void FadeOutOdletRushPadSound(float duration) override;
    float OdletRushPadFadeOutDuration() const override;

private:
    // Not owned: the manager must outlive this adapter.
    SoundManager& _sound;
};

} // namespace odlet
