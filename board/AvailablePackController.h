// One pack of a board's pool: its patterns not yet drawn and the theme they
// are given.
#pragma once

#include "board/AvailablePatternController.h"

#include <memory>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace odlet {

class PatternLibrarySO;
class PatternPackSO;
class ThemedPattern;
class ThemeSO;

class AvailablePackController {
public:
    // Every pattern of the pack, in the pack's order, that the pattern
    // catalogue defines (a name it lacks is logged and brings nothing).
    AvailablePackController(const PatternPackSO& pack, const ThemeSO* theme, const PatternLibrarySO& patterns);

    // The number of patterns the pack brought, fixed at construction.
    int AvailableMaterialCount() const { return _availableMaterialCount; }
    bool HasAvailablePatternLeft() const { return !_availablePatterns.empty(); }
    const ThemeSO* Theme() const { return _theme; }
    // A pattern at a uniform random index, removed from the pack, with the
    // pack's theme; null when none is left.
    std::unique_ptr<ThemedPattern> PopNextRandomAvailablePattern(engine::Random& random);

private:
    int _availableMaterialCount = 0;
    std::vector<AvailablePatternController> _availablePatterns;
    const ThemeSO* _theme = nullptr;
};

} // namespace odlet
