// A pattern paired with a theme, with its tinted board material built on
// first request. Both shapes of a pair hold the same ThemedPattern, so they
// share one material; the board owns it.
#pragma once

#include "board/AvailablePatternController.h"
#include "board/PatternMaterial.h"

#include <optional>

namespace odlet {

class ThemeSO;

class ThemedPattern {
public:
    ThemedPattern(AvailablePatternController pattern, const ThemeSO* theme) : Pattern(pattern), Theme(theme) {}

    AvailablePatternController Pattern;
    const ThemeSO* Theme = nullptr;

    // The cached material, built with Pattern.GetMaterial(Theme) when there is none.
    const PatternMaterial& GetMaterial();
    // Nothing when newTheme is the current theme; otherwise the theme changes
    // and the cached material is dropped.
    void ChangeTheme(const ThemeSO* newTheme);
    // Grows each time the material is rebuilt, so a view knows to rebuild its own.
    int MaterialVersion() const { return _materialVersion; }

private:
    std::optional<PatternMaterial> _themedMaterial;
    int _materialVersion = 0;
};

} // namespace odlet
