// A generated piece: its scale mode, its tracks (one melodic track today)
// and its tempo. Composed by the MusicGenerator, which keeps the latest one.
#pragma once

#include "audio/MusicEnums.h"
#include "audio/MusicTrack.h"

#include <vector>

namespace odlet {

struct Music {
    MusicModeEnum MusicMode = MusicModeEnum::MajorPentatonic;
    std::vector<MelodicTrack> MelodicTracks;
    float Tempo = 0.0f; // beats per minute
};

} // namespace odlet
