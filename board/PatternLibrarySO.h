// The pattern catalogue: every pattern the packs list, by name. Authored in
// assets/config/PatternLibrarySO.json, read-only once loaded
// (ConfigRegistry::PatternLibrary).
#pragma once

#include "board/PatternSO.h"
#include "core/config/ConfigRegistry.h"

#include <string>
#include <vector>

namespace odlet {

class PatternPackLibrarySO;

class PatternLibrarySO {
public:
    const std::vector<PatternSO>& Patterns() const { return _patterns; }
    // The pattern of that name; null when none.
    const PatternSO* Find(const std::string& name) const;

    void Read(ConfigReader& reader);
    // Tests and tools build catalogues in code.
    void Add(PatternSO pattern) { _patterns.push_back(std::move(pattern)); }

    // The first pattern name a pack lists that this catalogue lacks, as
    // "PatternPackLibrarySO.json: _patternsPacks[i]._patterns[j]: ..."; empty when all exist.
    std::string FindMissingPattern(const PatternPackLibrarySO& packs) const;

    // Start-up's loader: reads the file, checks every pattern (1 to 4 layers,
    // known motifs, a tint only for a layer it has, unique names) and that
    // every pattern the packs list exists. Load it after the pack catalogue.
    static ConfigRegistry::AssetLoader Loader(std::string fileName = "PatternLibrarySO.json");

private:
    std::string _readme; // the file's explanation of its own format
    std::vector<PatternSO> _patterns;
};

} // namespace odlet
