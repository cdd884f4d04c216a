// A board material described without a renderer: a shader name and the
// values of its properties. The board view builds an engine material from
// one; textures are named by their file in assets/sprites.
#pragma once

#include "engine/base/Vector.h"

#include <map>
#include <string>

namespace odlet {

class ConfigReader;

struct BoardMaterial {
    std::string Shader;
    std::map<std::string, engine::Color> Colors;
    std::map<std::string, float> Floats;
    std::map<std::string, std::string> Textures;

    void Read(ConfigReader& reader);
};

} // namespace odlet
