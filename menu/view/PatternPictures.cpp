// Pattern pictures on interface images.
#include "menu/view/PatternPictures.h"

#include "board/PatternLibrarySO.h"
#include "board/PatternPreviewMaterialHelper.h"
#include "board/ThemeLibrarySO.h"
#include "board/view/PatternMaterialFactory.h"
#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"
#include "menu/view/MenuWidgets.h"
#include "progress/PatternPackSO.h"

#include <set>
#include <string>
#include <utility>

namespace odlet {

// Asks the preview helper for the pattern's layers in this theme, rescales them to screen pixels,
// then has the factory build the shader material from the result. The scaling comes before the
// build because the factory reads the layer scales from the same preview data.
std::shared_ptr<engine::Material> MakePatternPictureMaterial(const PatternSO& pattern, const ThemeSO* theme,
                                                             const engine::Canvas* referenceCanvas, float tiling,
                                                             bool allowTransparency) {
    // With no reference canvas the camera flag is false, so the metrics describe an overlay
    // canvas; the height is read anew on each call.
    PreviewCanvasMetrics metrics;
    metrics.IsScreenSpaceCamera =
        referenceCanvas && referenceCanvas->RenderMode == engine::RenderModeEnum::ScreenSpaceCamera;
    metrics.ScreenHeight = float(engine::Screen::Height());
    PatternPreviewMaterialHelper helper(theme, metrics, tiling, allowTransparency);
    PatternPreviewMaterial preview = helper.GetMaterial(pattern);
    // The pattern shader lays its cells in the drawing's own units: on an
    // interface image those are screen pixels.
    float pixels =
        RandomPatternBackgroundUIController::PixelsPerPatternUnit(metrics.ScreenHeight, helper.TilingFactor());
    for (PatternLayer& layer : preview.Material.Layers) layer.Scale *= pixels;
    std::shared_ptr<engine::Material> material = PatternMaterialFactory::Create(preview.Material);
    // When transparency is not allowed, the blend factors stay as the factory set them.
    if (allowTransparency) {
        material->SetFloat("_SrcBlend", float(PatternPreviewMaterial::SrcBlend));
        material->SetFloat("_DstBlend", float(PatternPreviewMaterial::DstBlend));
    }
    return material;
}

// Checks everything before it touches the image, so each false return leaves the material and
// colour as they were.
bool ShowPatternPicture(engine::Image* image, const PatternPackSO* pack, int patternIndex, float tiling) {
    if (!image || !pack) return false;
    const std::vector<std::string>& patterns = pack->Patterns();
    // An index outside the pack gives an empty name and so no lookup: with three patterns, index 3
    // or -1 ends in the warning below rather than a read past the end.
    std::string name = patternIndex >= 0 && patternIndex < int(patterns.size()) ? patterns[size_t(patternIndex)] : "";
    const PatternSO* pattern =
        ConfigRegistry::PatternLibrary && !name.empty() ? ConfigRegistry::PatternLibrary->Find(name) : nullptr;
    const ThemeLibrarySO* themes = ConfigRegistry::ThemeLibrary;
    const ThemeSO* theme = themes ? themes->Find(pack->PreferredTheme()) : nullptr;
    if (!theme && themes && !themes->ColorThemes().empty()) theme = &themes->ColorThemes().front();
    if (!pattern || !theme) {
        // The set lives as long as the program and is shared by all calls; insert reports true
        // just the first time for a pack and index, so a screen that refreshes often does not
        // flood the log.
        static std::set<std::pair<std::string, int>> reported;
        if (reported.insert({pack->ID(), patternIndex}).second)
            DebugHelper::LogWarning("(PatternPictures) No pattern or theme to picture pattern " +
                                    std::to_string(patternIndex) + " of " + pack->ToString());
        return false;
    }
    std::shared_ptr<engine::Material> material =
        MakePatternPictureMaterial(*pattern, theme, engine::Canvas::Of(image), tiling, false);
    material->Name = pack->ID() + " " + name;
    image->SetMaterial(std::move(material));
    // Only the alpha changes: an image that was faded out becomes opaque and keeps its tint.
    image->SetColor(image->GetColor().WithAlpha(1));
    return true;
}

} // namespace odlet
