// The pattern catalogue's art: for each pattern the packs list ("dots_1"...),
// a background and up to four procedural motif layers with the theme colour
// each one takes, as the pattern shader draws them (assets/shaders/Pattern.glsl).
// It is the source the pattern library file is written from, and what the
// board's tests and contact sheets draw.
//
// Every pattern of a pack shares the pack's motif family but differs from
// the other four in silhouette (motif, cell size, angle) and in which theme
// colours fall on the background and the layers, because telling twins
// apart at a glance is the whole game.
#pragma once

#include "board/PatternSO.h"

#include <string>
#include <vector>

namespace odlet {

class PatternArtCatalog {
public:
    // Every pattern, in pack order (five per pack).
    static const std::vector<PatternSO>& All();
    // Null when the name has no art.
    static const PatternSO* Find(const std::string& name);
    // The catalogue in the pattern library's file format.
    static std::string ToLibraryJson();
};

} // namespace odlet
