// Every clip the game plays, synthesised at start-up: one per sound-effect
// record of the audio asset (named like the record) and one sampled note per
// music instrument (sounding key 40, the C at 261.6 Hz, at pitch 1). Owned by
// the SoundManager; the sound records and instruments name their clip here.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace odlet {

class ClipLibrary {
public:
    // Synthesises every clip; a few milliseconds of work per clip.
    void Build();

    // The clip of that name, or none.
    engine::AudioClipPtr Find(const std::string& name) const;
    size_t Count() const { return _clips.size(); }

    // The names Build makes, effects then instruments.
    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& InstrumentNames();
    // The one clip meant to loop: its length holds a whole number of cycles.
    static constexpr const char* LoopingPadName = "OdletRushPad";

private:
    std::unordered_map<std::string, engine::AudioClipPtr> _clips;
};

} // namespace odlet
