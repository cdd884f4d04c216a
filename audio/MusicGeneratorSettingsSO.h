// The music configuration asset and its authored records: instruments, note
// patterns and the two jingles. Loaded from
// assets/config/MusicGeneratorSettingsSO.json by the MusicGenerator, and
// checked by `odlet --check-data`.
#pragma once

#include "audio/MusicEnums.h"
#include "core/config/ConfigReader.h"
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace odlet {

// One note of a pattern: when it sounds, how far up the six-note scale from
// the track's start index, and how loud (times the instrument's volume).
struct MusicPatternNote {
    int BeatNumber = 0;
    int NoteOffset = 0;
    float Volume = 1.0f;
    void Read(ConfigReader& reader);
};

// A short melody: it runs over pattern beats 0 to NbBeats, one step per beat.
struct MusicPattern {
    std::vector<MusicPatternNote> Pattern;
    int NbBeats = 0;
    void Read(ConfigReader& reader);
};

// A sampled note that sounds key 40 at pitch 1, and how a track uses it.
struct Instrument {
    std::string AudioClip; // name of the clip in the ClipLibrary
    float Volume = 1.0f;
    int Duration = 1;      // ticks one note occupies before the track may play again
    bool Arpeggio = false; // may take arpeggio patterns
    void Read(ConfigReader& reader);

    // Filled when the generator resolves AudioClip against its clip library.
    engine::AudioClipPtr Clip;
};

struct MusicGeneratorSettingsSO {
    std::vector<Instrument> Instruments;
    std::vector<MusicPattern> Patterns;
    std::vector<MusicPattern> ArpPatterns;
    int MinTempo = 60;
    int MaxTempo = 160; // exclusive
    int MinBaseNote = 35;
    int MaxBaseNote = 49; // exclusive
    int NbBeatDivisions = 4;
    float PctChanceToPlayNewPattern = 0.5f;
    float PctChanceToPlayArpPattern = 0.5f;
    std::vector<MusicThemeEnum> Themes; // not read
    MusicPattern ThemePattern;
    int ThemeTempo = 100;
    MusicPattern MenuThemePattern;
    int MenuThemeTempo = 100;

    // The shipped file, in the configuration folder.
    static constexpr const char* FileName = "MusicGeneratorSettingsSO.json";

    void Read(ConfigReader& reader);

    // Authored data the sequencer cannot play safely is repaired here, each
    // fix logged: a duration or tempo below 1, a negative note offset, two
    // notes on one pattern beat (the first is kept). Returns the problems found.
    std::vector<std::string> Sanitize();

    // Reads the file as the generator does; on top of a missing or malformed
    // file, fails on what the generator would repair or leave out: a value
    // Sanitize repairs, no instrument or no pattern, an instrument whose clip
    // the clip library does not make. The error names the file.
    static ConfigLoadResult CheckFile(const std::string& path);
};

} // namespace odlet

template <>
struct odlet::ConfigEnumNames<odlet::MusicThemeEnum> {
    static constexpr std::array<std::pair<std::string_view, odlet::MusicThemeEnum>, 2> Names{
        {{"Western", odlet::MusicThemeEnum::Western}, {"Asia", odlet::MusicThemeEnum::Asia}}};
};
