// Tinted pattern previews for interface panels, made by a panel for one theme
// and one canvas. The canvas itself belongs to the view: the panel passes the
// few numbers of it that the tiling needs.
#pragma once

#include "board/PatternMaterial.h"

namespace odlet {

class PatternSO;
class ThemeSO;

// What the tiling factor depends on in the panel's canvas.
struct PreviewCanvasMetrics {
    bool IsScreenSpaceCamera = false; // the canvas renders in screen-space-camera mode
    float ReferenceHeight = 1920;     // the canvas scaler's reference resolution height
    float ScreenHeight = 1920;        // the screen height in pixels
    float ScaleX = 1;                 // x scale of the canvas's local-to-world matrix
};

// A preview material: the pattern's preview material tinted for the theme,
// its "_TilingMultiplicator", and with transparency the blend factors
// "_SrcBlend" 5 and "_DstBlend" 10 (source alpha, one minus source alpha).
// The view names layer 1's colour "_Tint" and layer k's "_Tint<k>".
struct PatternPreviewMaterial {
    PatternMaterial Material;
    float TilingMultiplicator = 1;
    bool AllowTransparency = false;
    static constexpr int SrcBlend = 5;
    static constexpr int DstBlend = 10;
};

class PatternPreviewMaterialHelper {
public:
    // The menu panels pass a multiplier of 1 and no transparency.
    PatternPreviewMaterialHelper(const ThemeSO* theme, const PreviewCanvasMetrics& canvas, float tilingMultiplicator,
                                 bool allowTransparency);

    float TilingFactor() const { return _tilingMultiplicator; }
    // Background and layers tinted by the theme; an Invariant tint turns white.
    PatternPreviewMaterial GetMaterial(const PatternSO& patternSO) const;

private:
    const ThemeSO* _theme = nullptr;
    float _tilingMultiplicator = 1;
    bool _allowTransparency = false;
};

} // namespace odlet
