// The sounds of the game rules, one operation per event. The game plays them
// through the sound facade (SoundManagerGameSound); tests listen with their own.
#pragma once

namespace odlet {

class IGameSound {
public:
    virtual ~IGameSound() = default;

    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void PlayShapeApparitionSound() = 0;
    virtual void PlayFlipSound() = 0;
    virtual void PlaySpoilSound() = 0;
    virtual void PlayFalseOdletSound() = 0;
    virtual void PlayTrueOdletSound() = 0;
    virtual void PlaySkipSound() = 0;
    virtual void PlayTemporaryFlipAppearSound() = 0;
    virtual void PlayCrushSound() = 0;
    virtual void PlayOdletRushPadSound(int index) = 0;
    virtual void FadeOutOdletRushPadSound(float duration) = 0;
    // The fade of the rush pad when a game ends during the rush.
    virtual float OdletRushPadFadeOutDuration() const = 0;
};

} // namespace odlet
