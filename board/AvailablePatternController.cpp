// Tinting a pattern's board material with a theme.
#include "board/AvailablePatternController.h"

#include "board/PatternSO.h"
#include "board/ThemeSO.h"

namespace odlet {

namespace {

// A tint from 1 to 4 takes the theme colour at v - 1; Invariant, a value
// above 4 or a colour the theme lacks keep the property as it is.
void ApplyTint(TintVariationEnum tint, const ThemeSO* theme, engine::Color& property) {
    int v = static_cast<int>(tint);
    if (!theme || v < 1 || v > ThemeSO::NbColors || v > static_cast<int>(theme->Colors.size())) return;
    property = theme->Colors[v - 1];
}

} // namespace

PatternMaterial AvailablePatternController::GetMaterial(const ThemeSO* theme) const {
    if (!_patternSO) return {};
    PatternMaterial material = _patternSO->Material();
    ApplyTint(_patternSO->BGTintVariation, theme, material._BackgroundColor);
    for (int k = 1; k <= material.NbTextures(); ++k)
        ApplyTint(_patternSO->GetTintVariationEnumForTexture(k), theme, material.Layers[k - 1]._Tint);
    return material;
}

} // namespace odlet
