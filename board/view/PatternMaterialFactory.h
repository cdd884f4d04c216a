// Engine materials from the board's material descriptions: a pattern's
// (tinted) PatternMaterial on the pattern shader, and the catalogue's other
// board materials (a shader, colours, floats and textures by file name).
#pragma once

#include "board/BoardMaterial.h"
#include "board/PatternMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace odlet {

class PatternMaterialFactory {
public:
    // "_BackgroundColor", "_NbTextures" and, for each layer k from 1,
    // "_Tint<k>", "_Motif<k>" (the motif's number; 0 and one log line for an
    // unknown name), "_Scale<k>", "_Angle<k>", "_Offset<k>", "_Weight<k>" and
    // "_MotifParams<k>". Layers beyond four are left out.
    static std::shared_ptr<engine::Material> Create(const PatternMaterial& pattern);
    // The shader and every value the description holds; a texture is read
    // from assets/sprites, and one that cannot be read is left out (the
    // texture loader says which).
    static std::shared_ptr<engine::Material> Create(const BoardMaterial& description);
    // A texture of assets/sprites by name: the file itself when the name has
    // an extension, else <name>.svg or <name>.png; null when none loads (the
    // loader logs why, and a name with no file at all is said once).
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& name);
};

} // namespace odlet
