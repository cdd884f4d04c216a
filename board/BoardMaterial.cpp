// Reading a board material.
#include "board/BoardMaterial.h"

#include "core/config/ConfigReader.h"

namespace odlet {

// Fills the four members from the config fields of the same names.
void BoardMaterial::Read(ConfigReader& reader) {
    reader.Field("Shader", Shader);
    reader.Field("Colors", Colors);
    reader.Field("Floats", Floats);
    reader.Field("Textures", Textures);
}

} // namespace odlet
