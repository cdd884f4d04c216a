// Field lists of the sound-effect records.
#include "audio/Sound.h"

namespace odlet {

// Binds the authored members of the two records to reader fields of the same names, with Sound
// passing its whole SoundClipData as the one field Clip.
void SoundClipData::Read(ConfigReader& reader) {
    reader.Field("AudioClip", AudioClip);
    reader.Field("Group", Group);
    reader.Field("Volume", Volume);
    reader.Field("Pitch", Pitch);
    reader.Field("Loop", Loop);
}

void Sound::Read(ConfigReader& reader) {
    reader.Field("Clip", Clip);
    reader.Field("SingleInstance", SingleInstance);
    reader.Field("LockDuration", LockDuration);
    reader.Field("PitchVariation", PitchVariation);
    reader.Field("Delay", Delay);
}

} // namespace odlet
