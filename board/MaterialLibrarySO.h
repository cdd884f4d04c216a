// The board's material catalogue: the turned-over faces, the overlay
// textures, the background and the outline. Authored in
// assets/config/MaterialLibrarySO.json, read-only once loaded
// (ConfigRegistry::MaterialLibrary).
#pragma once

#include "board/BoardMaterial.h"
#include "core/config/ConfigRegistry.h"

#include <string>

namespace odlet {

class MaterialLibrarySO {
public:
    BoardMaterial Flipped;
    BoardMaterial FlippedToGenerateTrueOdlet;
    BoardMaterial FlippedTrueOdletFound;
    BoardMaterial FlippedTrueOdletSkipped;
    BoardMaterial FlippedTrueOdletSpoiled;
    BoardMaterial FlippedFalseOdletSpoiled;
    std::string TexFlippedToGenerateTemporaryFalseOdlet; // texture names
    std::string TexFlippedToGenerateFalseOdlet;
    BoardMaterial PatchworkTriangleBG;
    BoardMaterial PatchworkTriangleBGHoles;
    BoardMaterial Outline;

    void Read(ConfigReader& reader);

    // Start-up's loader: reads the file and checks that every material names
    // its shader and both overlay textures are named.
    static ConfigRegistry::AssetLoader Loader(std::string fileName = "MaterialLibrarySO.json");
};

} // namespace odlet
