// Field list of the audio asset, in the file's order.
#include "audio/AudioSO.h"

namespace odlet {

// Binds the audio asset to the members of AudioSO: each call hands the reader a key and the member
// of the same name that goes with it. Most members are a Sound; the rest are plain floats for
// pitches, a fade-out length and the two volumes. The key is a string of its own, so renaming a
// member leaves the asset's key as it was, and a new member needs its own line here to be read.
void AudioSO::Read(ConfigReader& reader) {
    reader.Field("GameAppear", GameAppear);
    reader.Field("TapFirst", TapFirst);
    reader.Field("TapSecond", TapSecond);
    reader.Field("TapCancel", TapCancel);
    reader.Field("Spoil", Spoil);
    reader.Field("Skip", Skip);
    reader.Field("ShowOdlet", ShowOdlet);
    reader.Field("Flip", Flip);
    reader.Field("TrueOdlet", TrueOdlet);
    reader.Field("TemporaryFlipAppear", TemporaryFlipAppear);
    reader.Field("FalseOdlet", FalseOdlet);
    reader.Field("ShapeApparition", ShapeApparition);
    reader.Field("OdletRushAppear", OdletRushAppear);
    reader.Field("Crush", Crush);
    reader.Field("OdletRushPad", OdletRushPad);
    // Start pitch and increment form one ladder: with the header's defaults, index 0 is at 1.5 and
    // index 3 at 1.5 + 3 * 0.1 = 1.8.
    reader.Field("OdletRushPadStartPitch", OdletRushPadStartPitch);
    reader.Field("OdletRushPadPitchIncrement", OdletRushPadPitchIncrement);
    reader.Field("OdletRushPadFadeOutDuration", OdletRushPadFadeOutDuration);
    reader.Field("TimeFreeze", TimeFreeze);
    reader.Field("Hint", Hint);
    reader.Field("OdletBomb", OdletBomb);
    reader.Field("FlipBunch", FlipBunch);
    reader.Field("Gain", Gain);
    reader.Field("LevelUp", LevelUp);
    reader.Field("Gift", Gift);
    reader.Field("GiftPart", GiftPart);
    reader.Field("NewShardDiscovered", NewShardDiscovered);
    reader.Field("OpenChest", OpenChest);
    reader.Field("CoinGain", CoinGain);
    reader.Field("CoinGainPitchIncrement", CoinGainPitchIncrement);
    reader.Field("CollectionShardCollected", CollectionShardCollected);
    reader.Field("CollectionShardNotCollected", CollectionShardNotCollected);
    reader.Field("Button", Button);
    reader.Field("Play", Play);
    reader.Field("Error", Error);
    reader.Field("PopupAppear", PopupAppear);
    reader.Field("ToastAppear", ToastAppear);
    reader.Field("MusicVolume", MusicVolume);
    reader.Field("SoundsVolume", SoundsVolume);
}

} // namespace odlet
