// Field lists of the music asset, and the repair of unplayable authored data.
#include "audio/MusicGeneratorSettingsSO.h"

#include "audio/ClipLibrary.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace odlet {

void MusicPatternNote::Read(ConfigReader& reader) {
    reader.Field("BeatNumber", BeatNumber);
    reader.Field("NoteOffset", NoteOffset);
    reader.Field("Volume", Volume);
}

void MusicPattern::Read(ConfigReader& reader) {
    reader.Field("Pattern", Pattern);
    reader.Field("NbBeats", NbBeats);
}

// Clip is not among the fields: the generator fills it by looking up AudioClip once the settings
// are in place.
void Instrument::Read(ConfigReader& reader) {
    reader.Field("AudioClip", AudioClip);
    reader.Field("Volume", Volume);
    reader.Field("Duration", Duration);
    reader.Field("Arpeggio", Arpeggio);
}

// Values are taken as written, with no range check here; SetSettings and CheckFile both call
// Sanitize after loading.
void MusicGeneratorSettingsSO::Read(ConfigReader& reader) {
    reader.Field("Instruments", Instruments);
    reader.Field("Patterns", Patterns);
    reader.Field("ArpPatterns", ArpPatterns);
    reader.Field("MinTempo", MinTempo);
    reader.Field("MaxTempo", MaxTempo);
    reader.Field("MinBaseNote", MinBaseNote);
    reader.Field("MaxBaseNote", MaxBaseNote);
    reader.Field("NbBeatDivisions", NbBeatDivisions);
    reader.Field("PctChanceToPlayNewPattern", PctChanceToPlayNewPattern);
    reader.Field("PctChanceToPlayArpPattern", PctChanceToPlayArpPattern);
    reader.Field("Themes", Themes);
    reader.Field("ThemePattern", ThemePattern);
    reader.Field("ThemeTempo", ThemeTempo);
    reader.Field("MenuThemePattern", MenuThemePattern);
    reader.Field("MenuThemeTempo", MenuThemeTempo);
}

namespace {

// Rebuilds the note list in its authored order. GetCurrentNote returns the first note matching a
// beat, so a second one there would never sound: beats 0, 2, 2 become 0 and the first 2.
void SanitizePattern(MusicPattern& pattern, const std::string& name, std::vector<std::string>& problems) {
    std::set<int> beats;
    std::vector<MusicPatternNote> kept;
    for (MusicPatternNote note : pattern.Pattern) {
        if (!beats.insert(note.BeatNumber).second) {
            problems.push_back(name + ": two notes on beat " + std::to_string(note.BeatNumber));
            continue;
        }
        // PitchForOffset wraps within six notes, so from start index 0 an offset of -2 would land
        // on index 4, a higher note; 0 keeps the start pitch.
        if (note.NoteOffset < 0) {
            problems.push_back(name + ": negative note offset on beat " + std::to_string(note.BeatNumber));
            note.NoteOffset = 0;
        }
        kept.push_back(note);
    }
    pattern.Pattern = std::move(kept);
}

// A zero would break the sequencer: a track plays only when its next beat equals the tick counter,
// so with Duration 0 it would stay on tick 5 while the counter moves to 6, and never play again.
void AtLeastOne(int& value, const std::string& name, std::vector<std::string>& problems) {
    if (value >= 1) return;
    problems.push_back(name + " below 1");
    value = 1;
}

} // namespace

// Repairs in place and names each entry by its index. Empty instrument or pattern lists are not
// reported, so both callers test for them separately.
std::vector<std::string> MusicGeneratorSettingsSO::Sanitize() {
    std::vector<std::string> problems;
    for (size_t i = 0; i < Instruments.size(); ++i)
        AtLeastOne(Instruments[i].Duration, "Instruments[" + std::to_string(i) + "].Duration", problems);
    for (size_t i = 0; i < Patterns.size(); ++i)
        SanitizePattern(Patterns[i], "Patterns[" + std::to_string(i) + "]", problems);
    for (size_t i = 0; i < ArpPatterns.size(); ++i)
        SanitizePattern(ArpPatterns[i], "ArpPatterns[" + std::to_string(i) + "]", problems);
    SanitizePattern(ThemePattern, "ThemePattern", problems);
    SanitizePattern(MenuThemePattern, "MenuThemePattern", problems);
    AtLeastOne(MinTempo, "MinTempo", problems);
    AtLeastOne(ThemeTempo, "ThemeTempo", problems);
    AtLeastOne(MenuThemeTempo, "MenuThemeTempo", problems);
    // SetTempo divides by this: tempo 120 with 4 divisions gives 60 / 120 / 4 = 0.125 seconds per
    // tick.
    AtLeastOne(NbBeatDivisions, "NbBeatDivisions", problems);
    return problems;
}

// Works on a local copy, so repairs reach neither the file nor a running generator. A load failure
// is returned unchanged, before any other check.
ConfigLoadResult MusicGeneratorSettingsSO::CheckFile(const std::string& path) {
    MusicGeneratorSettingsSO settings;
    ConfigLoadResult result = ConfigReader::LoadFile(path, settings);
    if (!result) return result;
    std::vector<std::string> problems = settings.Sanitize();
    if (settings.Instruments.empty()) problems.push_back("no instrument");
    if (settings.Patterns.empty()) problems.push_back("no pattern");
    const auto& made = ClipLibrary::InstrumentNames();
    for (const Instrument& instrument : settings.Instruments)
        if (std::find(made.begin(), made.end(), instrument.AudioClip) == made.end())
            problems.push_back("no clip named \"" + instrument.AudioClip + "\"");
    if (problems.empty()) return result;
    // All problems go into one line, such as "MusicGeneratorSettingsSO.json: MinTempo below 1; no
    // pattern".
    std::string error = std::filesystem::path(path).filename().string() + ":";
    for (size_t i = 0; i < problems.size(); ++i) error += (i == 0 ? " " : "; ") + problems[i];
    result.Ok = false;
    result.Error = error;
    return result;
}

} // namespace odlet
