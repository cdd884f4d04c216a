// The vocabulary of the generated music: scale modes and themes.
#pragma once

namespace odlet {

// The scale a piece is built on. Only MajorPentatonic is composed today.
enum class MusicModeEnum { MajorPentatonic = 0, MinorPentatonic = 1, MinorMelodicPentatonic = 2, Asiatic = 3 };

// Passed along when composing; it changes nothing yet.
enum class MusicThemeEnum { Western = 0, Asia = 1 };

// A theme with a variation number; kept for authored data, read by nothing.
struct ThemeNotesVariation {
    MusicThemeEnum Theme = MusicThemeEnum::Western;
    int Variation = 0;
};

} // namespace odlet
