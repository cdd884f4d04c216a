// The shared, lazily tinted material of a pair of shapes.
#include "board/ThemedPattern.h"

namespace odlet {

const PatternMaterial& ThemedPattern::GetMaterial() {
    if (!_themedMaterial) {
        _themedMaterial = Pattern.GetMaterial(Theme);
        ++_materialVersion;
    }
    return *_themedMaterial;
}

void ThemedPattern::ChangeTheme(const ThemeSO* newTheme) {
    if (newTheme == Theme) return;
    Theme = newTheme;
    _themedMaterial.reset();
}

} // namespace odlet
