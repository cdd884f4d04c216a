// The pattern catalogue: lookups, reading and checking the file.
#include "board/PatternLibrarySO.h"

#include "board/CatalogueCheck.h"
#include "core/config/ConfigReader.h"
#include "progress/PatternPackSO.h"

#include <set>

namespace odlet {

namespace {

// Looks patterns up by name, fills the catalogue from its file and checks it. The checks nest from
// library to pattern to material to layer: each level lengthens the path and hands the first
// problem straight up, so a single message names the exact spot. Once the patterns pass on their
// own, the names listed by the packs are looked up among them.
std::string MotifList() {
    std::string list;
    for (std::string_view motif : PatternMotifs::Names) list += (list.empty() ? "" : ", ") + std::string(motif);
    return list;
}

CatalogueProblem CheckLayer(const PatternLayer& layer, const std::string& path) {
    // An empty name is caught before the lookup, so that it is reported as missing and not as
    // unknown.
    if (layer.Motif.empty()) return path + ".Motif: missing (the layer's art: one of " + MotifList() + ")";
    if (!PatternMotifs::IsKnown(layer.Motif))
        return path + ".Motif: unknown layer art \"" + layer.Motif + "\" (one of " + MotifList() + ")";
    // Written as a negated test so that a NaN fails too: it compares false with everything, and
    // would slip past a plain "Scale <= 0".
    if (!(layer.Scale > 0)) return path + ".Scale: must be above 0";
    if (!(layer.Weight >= 0 && layer.Weight <= 1)) return path + ".Weight: must lie in 0..1";
    return CheckColor(layer._Tint, path + "._Tint");
}

CatalogueProblem CheckMaterial(const PatternMaterial& material, const std::string& path) {
    if (material.Shader.empty()) return path + ".Shader: missing";
    if (material.NbTextures() < 1 || material.NbTextures() > PatternMaterial::MaxNbTextures)
        return path + ".Layers: expected 1 to " + std::to_string(PatternMaterial::MaxNbTextures) + " layers, found " +
               std::to_string(material.NbTextures());
    if (CatalogueProblem problem = CheckColor(material._BackgroundColor, path + "._BackgroundColor")) return problem;
    for (size_t i = 0; i < material.Layers.size(); ++i)
        if (CatalogueProblem problem = CheckLayer(material.Layers[i], ConfigReader::IndexPath(path + ".Layers", i)))
            return problem;
    return std::nullopt;
}

CatalogueProblem CheckPattern(const PatternSO& pattern, const std::string& path) {
    if (pattern.Name().empty()) return path + ".Name: missing";
    if (CatalogueProblem problem = CheckMaterial(pattern.Material(), path + ".Material")) return problem;
    // PreviewMaterial() returns the board material itself when the preview has no layers.
    // Comparing addresses spots that case and avoids checking the same material twice.
    if (&pattern.PreviewMaterial() != &pattern.Material())
        if (CatalogueProblem problem = CheckMaterial(pattern.PreviewMaterial(), path + ".PreviewMaterial"))
            return problem;
    // Starts just past the last layer of the board material: with 2 layers it looks at tints 3 and
    // 4, with 4 layers at none.
    for (int k = pattern.Material().NbTextures() + 1; k <= PatternMaterial::MaxNbTextures; ++k) {
        if (pattern.GetTintVariationEnumForTexture(k) != TintVariationEnum::Invariant)
            return path + ".Tex" + std::to_string(k) + "TintVariation: tints layer " + std::to_string(k) +
                   ", which the pattern lacks";
    }
    return std::nullopt;
}

CatalogueProblem CheckLibrary(const PatternLibrarySO& library) {
    std::set<std::string> names;
    for (size_t i = 0; i < library.Patterns().size(); ++i) {
        const PatternSO& pattern = library.Patterns()[i];
        std::string path = ConfigReader::IndexPath("_patterns", i);
        if (CatalogueProblem problem = CheckPattern(pattern, path)) return problem;
        // The insert fails on a name already seen, so the path reported is that of the later
        // pattern.
        if (!names.insert(pattern.Name()).second) return path + ".Name: \"" + pattern.Name() + "\" names two patterns";
    }
    // With no pack catalogue registered this step is skipped, which is why the packs have to be
    // loaded first.
    if (const PatternPackLibrarySO* packs = ConfigRegistry::PatternPackLibrary) {
        std::string missing = library.FindMissingPattern(*packs);
        if (!missing.empty()) return missing;
    }
    return std::nullopt;
}

} // namespace

// Compares names exactly, in list order, so the first of two equal names wins. The pointer leads
// into the vector, and a later Add may leave it dangling.
const PatternSO* PatternLibrarySO::Find(const std::string& name) const {
    for (const PatternSO& pattern : _patterns)
        if (pattern.Name() == name) return &pattern;
    return nullptr;
}

std::string PatternLibrarySO::FindMissingPattern(const PatternPackLibrarySO& packs) const {
    for (size_t i = 0; i < packs.Packs().size(); ++i) {
        const std::vector<std::string>& names = packs.Packs()[i].Patterns();
        for (size_t j = 0; j < names.size(); ++j) {
            if (Find(names[j])) continue;
            return "pattern \"" + names[j] + "\" of pack " + packs.Packs()[i].ID() + " (PatternPackLibrarySO.json: " +
                   ConfigReader::IndexPath(ConfigReader::IndexPath("_patternsPacks", i) + "._patterns", j) +
                   ") is not in the catalogue";
        }
    }
    return {};
}

void PatternLibrarySO::Read(ConfigReader& reader) {
    reader.Field("_readme", _readme);
    reader.Field("_patterns", _patterns);
}

ConfigRegistry::AssetLoader PatternLibrarySO::Loader(std::string fileName) {
    return CheckedLoader<PatternLibrarySO>(std::move(fileName), ConfigRegistry::PatternLibrary, CheckLibrary);
}

} // namespace odlet
