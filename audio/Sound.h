// A sound-effect record of the audio asset: which clip, in which group, how
// loud and high, and how it may be retriggered. The lock flag is run-time
// state kept on the record for the whole run; it is never authored or saved.
#pragma once

#include "audio/AudioGroupId.h"
#include "core/config/ConfigReader.h"

#include <string>

namespace odlet {

// The clip a record plays and how. A record that authors no clip plays nothing.
struct SoundClipData {
    std::string AudioClip; // name of the clip in the ClipLibrary
    AudioGroupId Group = AudioGroupId::FX;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = true;
    void Read(ConfigReader& reader);
};

struct Sound {
    SoundClipData Clip;
    bool SingleInstance = false; // locked for the clip's whole length after each play
    float LockDuration = 0.25f;  // seconds locked after each play otherwise
    float PitchVariation = 0.0f; // width of the random spread around the base pitch
    float Delay = 0.0f;          // seconds between the request and the play

    // Set while the record was played less than its lock time ago. Mutable:
    // the asset is read-only configuration, this flag is the one thing that moves.
    mutable bool IsLocked = false;

    void Read(ConfigReader& reader);
};

} // namespace odlet
