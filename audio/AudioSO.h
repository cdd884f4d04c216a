// The audio configuration asset: one sound-effect record per game event, the
// pitch ladders of the rush pad and the coin count-up, and the two group
// volumes. Loaded from assets/config/AudioSO.json into ConfigRegistry::Audio.
#pragma once

#include "audio/Sound.h"
#include "core/config/ConfigReader.h"

namespace odlet {

class AudioSO {
public:
    void Read(ConfigReader& reader);

    Sound GameAppear; // no event plays it
    Sound TapFirst;
    Sound TapSecond;
    Sound TapCancel;
    Sound Spoil;
    Sound Skip;
    Sound ShowOdlet;
    Sound Flip;
    Sound TrueOdlet;
    Sound TemporaryFlipAppear;
    Sound FalseOdlet;
    Sound ShapeApparition;
    Sound OdletRushAppear;
    Sound Crush;
    Sound OdletRushPad;
    float OdletRushPadStartPitch = 1.5f;     // pitch of the rush pad at index 0
    float OdletRushPadPitchIncrement = 0.1f; // pitch step per index
    float OdletRushPadFadeOutDuration = 0.8f;
    Sound TimeFreeze;
    Sound Hint;
    Sound OdletBomb;
    Sound FlipBunch;
    Sound Gain;
    Sound LevelUp;
    Sound Gift;
    Sound GiftPart;
    Sound NewShardDiscovered;
    Sound OpenChest;
    Sound CoinGain;
    float CoinGainPitchIncrement = 0.2f; // pitch step per coin of the results count-up
    Sound CollectionShardCollected;
    Sound CollectionShardNotCollected;
    Sound Button;
    Sound Play;
    Sound Error;
    Sound PopupAppear;
    Sound ToastAppear;
    float MusicVolume = 0.7f; // also what the music switch restores
    float SoundsVolume = 1.0f;
};

} // namespace odlet
