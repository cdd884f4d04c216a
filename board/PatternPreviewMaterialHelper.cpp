// Tinting pattern previews.
#include "board/PatternPreviewMaterialHelper.h"

#include "board/BoardSettings.h"
#include "board/PatternSO.h"
#include "board/ThemeSO.h"
#include "core/config/SettingsSO.h"

namespace odlet {

namespace {

// Theme colour for 1 to 4, white for Invariant, the property left as it is
// above 4 (or for a colour the theme lacks).
void ApplyPreviewTint(TintVariationEnum tint, const ThemeSO* theme, engine::Color& property) {
    int v = static_cast<int>(tint);
    // Invariant whitens the preview here, whereas the layer's authored colour is what the material
    // itself holds.
    if (v == 0) {
        property = engine::Color::White();
    } else if (theme && v <= ThemeSO::NbColors && v <= static_cast<int>(theme->Colors.size())) {
        // Theme colours are numbered from 1, so a tint of 1 takes Colors[0].
        property = theme->Colors[v - 1];
    }
}

} // namespace

PatternPreviewMaterialHelper::PatternPreviewMaterialHelper(const ThemeSO* theme, const PreviewCanvasMetrics& canvas,
                                                           float tilingMultiplicator, bool allowTransparency)
    : _theme(theme), _allowTransparency(allowTransparency) {
    float t = tilingMultiplicator;
    // Scales by reference over actual height: 1920 over 960 doubles the factor. A height of zero
    // skips the step and so avoids the division.
    if (canvas.IsScreenSpaceCamera && canvas.ScreenHeight > 0) t *= canvas.ReferenceHeight / canvas.ScreenHeight;
    // A canvas scaled by 2 halves the factor; a scale of 0 leaves it alone.
    if (canvas.ScaleX != 0) t /= canvas.ScaleX;
    _tilingMultiplicator = t * BoardSettings().UIPatternPreviewTilingMultiplicator;
}

PatternPreviewMaterial PatternPreviewMaterialHelper::GetMaterial(const PatternSO& patternSO) const {
    PatternPreviewMaterial preview;
    // This is a copy, so the tints below never reach the pattern's own material.
    preview.Material = patternSO.PreviewMaterial();
    ApplyPreviewTint(patternSO.BGTintVariation, _theme, preview.Material._BackgroundColor);
    // Runs over the preview's own layers, whose count may differ from the board material's.
    for (int k = 1; k <= preview.Material.NbTextures(); ++k)
        ApplyPreviewTint(patternSO.GetTintVariationEnumForTexture(k), _theme, preview.Material.Layers[k - 1]._Tint);
    preview.TilingMultiplicator = _tilingMultiplicator;
    preview.AllowTransparency = _allowTransparency;
    return preview;
}

} // namespace odlet
