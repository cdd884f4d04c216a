// One pattern of a board's pool, not yet drawn.
#pragma once

#include "board/PatternMaterial.h"

namespace odlet {

class PatternSO;
class ThemeSO;

class AvailablePatternController {
public:
    explicit AvailablePatternController(const PatternSO* pattern) : _patternSO(pattern) {}

    const PatternSO* Pattern() const { return _patternSO; }
    // A new board material: the pattern's, with its background and each
    // layer tinted by the theme (an Invariant tint keeps the authored colour).
    PatternMaterial GetMaterial(const ThemeSO* theme) const;

private:
    const PatternSO* _patternSO = nullptr;
};

} // namespace odlet
