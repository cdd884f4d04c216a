// Turning material descriptions into engine materials.
#include "board/view/PatternMaterialFactory.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <set>
#include <vector>

namespace odlet {

namespace {

// Fills engine materials from the board's descriptions, with one overload of Create for patterns
// and one for the other board materials. The pattern overload numbers its layers and turns each
// motif name into a number here, while the other asks LoadTexture for its pictures. An unknown
// motif or a missing picture does not stop the rest of the material from being filled, and a
// static set of names already reported keeps each such message to one line.
int MotifNumber(const std::string& motif) {
    int number = PatternMotifs::Number(motif);
    if (number == 0) {
        // Said once per name: a board repeats its patterns many times over.
        static std::set<std::string> reported;
        if (reported.insert(motif).second)
            engine::Log::Error("(PatternMaterialFactory) Unknown motif \"" + motif + "\"; its layer is not drawn");
    }
    return number;
}

} // namespace

std::shared_ptr<engine::Material> PatternMaterialFactory::Create(const PatternMaterial& pattern) {
    auto material =
        std::make_shared<engine::Material>(pattern.Shader.empty() ? std::string("Pattern") : pattern.Shader);
    material->SetColor("_BackgroundColor", pattern._BackgroundColor);
    // The clamped count drives both the shader and the loop, so the shader is not told of a layer
    // that was left unset: with a limit of four, five layers give 4.
    int count = std::min(pattern.NbTextures(), PatternMaterial::MaxNbTextures);
    material->SetInt("_NbTextures", count);
    for (int k = 1; k <= count; ++k) {
        // Property names count from 1 and the vector from 0, so Layers[0] fills _Tint1.
        const PatternLayer& layer = pattern.Layers[size_t(k - 1)];
        std::string n = std::to_string(k);
        material->SetColor("_Tint" + n, layer._Tint);
        // An unknown motif is stored as 0 and its layer still counts, so the layers after it keep
        // their numbers.
        material->SetFloat("_Motif" + n, float(MotifNumber(layer.Motif)));
        material->SetFloat("_Scale" + n, layer.Scale);
        material->SetFloat("_Angle" + n, layer.Angle);
        material->SetVector("_Offset" + n, {layer.Offset.x, layer.Offset.y, 0, 0});
        material->SetFloat("_Weight" + n, layer.Weight);
        material->SetVector("_MotifParams" + n, {layer.Stagger, layer.Param, 0, 0});
    }
    return material;
}

std::shared_ptr<engine::Material> PatternMaterialFactory::Create(const BoardMaterial& description) {
    auto material = std::make_shared<engine::Material>(description.Shader);
    for (const auto& [name, colour] : description.Colors) material->SetColor(name, colour);
    for (const auto& [name, value] : description.Floats) material->SetFloat(name, value);
    for (const auto& [name, file] : description.Textures)
        if (auto texture = LoadTexture(file)) material->SetTexture(name, texture);
    return material;
}

std::shared_ptr<engine::Texture> PatternMaterialFactory::LoadTexture(const std::string& name) {
    std::string folder = engine::Files::Join(engine::Paths::AssetsPath(), "sprites");
    std::vector<std::string> candidates{name};
    // "dots" tries dots.svg, then dots.png; a dot anywhere in the name makes it a full file name,
    // tried alone.
    if (name.find('.') == std::string::npos) candidates = {name + ".svg", name + ".png"};
    for (const std::string& file : candidates) {
        std::string path = engine::Files::Join(folder, file);
        // The first file that exists decides: once the .svg is found, the .png is not tried.
        if (engine::Files::Exists(path)) return engine::Texture::LoadImage(path);
    }
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        engine::Log::Error("(PatternMaterialFactory) No picture \"" + name + "\" in " + folder);
    return nullptr;
}

} // namespace odlet
