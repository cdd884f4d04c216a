// One pattern: the material its shapes are drawn with and how each of its
// colours follows the board's theme. Authored in
// assets/config/PatternLibrarySO.json (see PatternLibrarySO), named there by
// the names the pattern packs list ("dots_1"). Copies are shallow and cheap.
//
// The layers are procedural (PatternMaterial.h): a layer names a motif of
// PatternMotifs with its cell size, angle, offset, coverage and colour, and
// layer k of pattern "dots_1" has the stable id "dots_1.layer<k>". The file's
// "_readme" says the same for whoever edits it.
#pragma once

#include "board/PatternMaterial.h"
#include "board/TintVariationEnum.h"

#include <string>

namespace odlet {

class ConfigReader;

class PatternSO {
public:
    const std::string& Name() const { return _name; }
    // Board material of the pattern.
    const PatternMaterial& Material() const { return _material; }
    // Interface preview material: its own when authored, else the board's.
    const PatternMaterial& PreviewMaterial() const {
        return _previewMaterial.Layers.empty() ? _material : _previewMaterial;
    }
    TintVariationEnum BGTintVariation = TintVariationEnum::Invariant;
    TintVariationEnum Tex1TintVariation = TintVariationEnum::Invariant;
    TintVariationEnum Tex2TintVariation = TintVariationEnum::Invariant;
    TintVariationEnum Tex3TintVariation = TintVariationEnum::Invariant;
    TintVariationEnum Tex4TintVariation = TintVariationEnum::Invariant;

    // Tex1TintVariation to Tex4TintVariation for 1 to 4; Invariant otherwise.
    TintVariationEnum GetTintVariationEnumForTexture(int textureNumber) const;

    void Read(ConfigReader& reader);
    // Tests and tools build patterns in code.
    PatternSO() = default;
    PatternSO(std::string name, PatternMaterial material) : _name(std::move(name)), _material(std::move(material)) {}

private:
    std::string _name;
    PatternMaterial _material;
    PatternMaterial _previewMaterial;
};

} // namespace odlet
