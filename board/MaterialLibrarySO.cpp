// The board's material catalogue: reading and checking the file.
#include "board/MaterialLibrarySO.h"

#include "board/CatalogueCheck.h"
#include "core/config/ConfigReader.h"

namespace odlet {

namespace {

// Every material and texture field with its key, in declaration order.
template <typename Library, typename OnMaterial, typename OnTexture>
void ForEachField(Library& library, OnMaterial onMaterial, OnTexture onTexture) {
    // The key given here is both the name a field is read under and the start of its path in a
    // check message. The reading and the check both walk this list, so a field left out of it
    // would be neither read nor checked.
    onMaterial("Flipped", library.Flipped);
    onMaterial("FlippedToGenerateTrueOdlet", library.FlippedToGenerateTrueOdlet);
    onMaterial("FlippedTrueOdletFound", library.FlippedTrueOdletFound);
    onMaterial("FlippedTrueOdletSkipped", library.FlippedTrueOdletSkipped);
    onMaterial("FlippedTrueOdletSpoiled", library.FlippedTrueOdletSpoiled);
    onMaterial("FlippedFalseOdletSpoiled", library.FlippedFalseOdletSpoiled);
    onTexture("TexFlippedToGenerateTemporaryFalseOdlet", library.TexFlippedToGenerateTemporaryFalseOdlet);
    onTexture("TexFlippedToGenerateFalseOdlet", library.TexFlippedToGenerateFalseOdlet);
    onMaterial("PatchworkTriangleBG", library.PatchworkTriangleBG);
    onMaterial("PatchworkTriangleBGHoles", library.PatchworkTriangleBGHoles);
    onMaterial("Outline", library.Outline);
}

// Stops at the first problem, in the order shader, colours, textures. The two maps may be empty,
// but an entry in the textures must name something.
CatalogueProblem CheckMaterial(const BoardMaterial& material, const std::string& path) {
    if (material.Shader.empty()) return path + ".Shader: missing";
    for (const auto& [name, color] : material.Colors)
        if (CatalogueProblem problem = CheckColor(color, path + ".Colors." + name)) return problem;
    for (const auto& [name, texture] : material.Textures)
        if (texture.empty()) return path + ".Textures." + name + ": missing texture name";
    return std::nullopt;
}

// The walk cannot be cut short, so each callback looks at the result so far and does nothing once
// a problem is held. The one reported is therefore the first in the list's order.
CatalogueProblem CheckLibrary(const MaterialLibrarySO& library) {
    CatalogueProblem first;
    ForEachField(
        library,
        [&first](const char* key, const BoardMaterial& material) {
            if (!first) first = CheckMaterial(material, key);
        },
        [&first](const char* key, const std::string& texture) {
            if (!first && texture.empty()) first = std::string(key) + ": missing texture name";
        });
    return first;
}

} // namespace

// Passes the library as non-const, so the callbacks get references to the members themselves and
// the reader can fill them in place.
void MaterialLibrarySO::Read(ConfigReader& reader) {
    ForEachField(
        *this, [&reader](const char* key, BoardMaterial& material) { reader.Field(key, material); },
        [&reader](const char* key, std::string& texture) { reader.Field(key, texture); });
}

ConfigRegistry::AssetLoader MaterialLibrarySO::Loader(std::string fileName) {
    return CheckedLoader<MaterialLibrarySO>(std::move(fileName), ConfigRegistry::MaterialLibrary, CheckLibrary);
}

} // namespace odlet
