// A pattern's fields.
#include "board/PatternSO.h"

#include "core/config/ConfigReader.h"

namespace odlet {

// Reads a pattern's fields and picks a layer's tint by its number, with Invariant for a number
// outside 1 to 4, so callers may ask about layers the pattern lacks.
TintVariationEnum PatternSO::GetTintVariationEnumForTexture(int textureNumber) const {
    switch (textureNumber) {
    case 1: return Tex1TintVariation;
    case 2: return Tex2TintVariation;
    case 3: return Tex3TintVariation;
    case 4: return Tex4TintVariation;
    default: return TintVariationEnum::Invariant;
    }
}

void PatternSO::Read(ConfigReader& reader) {
    reader.Field("Name", _name);
    reader.Field("Material", _material);
    // While this has no layers, PreviewMaterial() falls back to the board material.
    reader.Field("PreviewMaterial", _previewMaterial);
    reader.Field("BGTintVariation", BGTintVariation);
    reader.Field("Tex1TintVariation", Tex1TintVariation);
    reader.Field("Tex2TintVariation", Tex2TintVariation);
    reader.Field("Tex3TintVariation", Tex3TintVariation);
    reader.Field("Tex4TintVariation", Tex4TintVariation);
}

} // namespace odlet
