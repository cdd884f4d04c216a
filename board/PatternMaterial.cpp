// Pattern materials: reading and the layer colours.
#include "board/PatternMaterial.h"

#include "core/config/ConfigReader.h"

#include <algorithm>

namespace odlet {

// Looks up motifs by exact name, reads layers and materials, and gets or sets a layer's colour by
// its number. Motifs and layers are both counted from 1, while the arrays behind them start at 0.
bool PatternMotifs::IsKnown(std::string_view motif) {
    return std::find(Names.begin(), Names.end(), motif) != Names.end();
}

int PatternMotifs::Number(std::string_view motif) {
    auto it = std::find(Names.begin(), Names.end(), motif);
    // "dots" gives 1 and "polka", the last of the thirty, gives 30.
    return it == Names.end() ? 0 : static_cast<int>(it - Names.begin()) + 1;
}

void PatternLayer::Read(ConfigReader& reader) {
    reader.Field("Motif", Motif);
    reader.Field("Scale", Scale);
    reader.Field("Angle", Angle);
    reader.Field("Offset", Offset);
    reader.Field("Weight", Weight);
    reader.Field("_Tint", _Tint);
    reader.Field("Stagger", Stagger);
    reader.Field("Param", Param);
}

engine::Color PatternMaterial::Tint(int textureNumber) const {
    // With two layers, number 2 reads Layers[1], while 0 and 3 give white.
    if (textureNumber < 1 || textureNumber > NbTextures()) return engine::Color::White();
    return Layers[textureNumber - 1]._Tint;
}

void PatternMaterial::SetTint(int textureNumber, engine::Color color) {
    // Setting a layer that does not exist does nothing; no layer is added.
    if (textureNumber < 1 || textureNumber > NbTextures()) return;
    Layers[textureNumber - 1]._Tint = color;
}

void PatternMaterial::Read(ConfigReader& reader) {
    reader.Field("Shader", Shader);
    reader.Field("_BackgroundColor", _BackgroundColor);
    reader.Field("Layers", Layers);
}

} // namespace odlet
