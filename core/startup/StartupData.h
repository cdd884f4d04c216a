// The shipped data start-up cannot go on without: every configuration asset,
// loaded into ConfigRegistry, and the localization table. Main loads them at
// start-up; `odlet --check-data` loads them to report problems. Start-up
// knows only the core's own assets; the composition root (app/GameAssets)
// hands it the loaders of the subsystems above it.
#pragma once

#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"

#include <string>
#include <vector>

namespace odlet {

class StartupData {
public:
    // assets/config of the shipped data.
    static std::string DefaultConfigFolder();
    // The assets of the subsystems above start-up, in the order they load
    // after the settings and the template library. Set before start-up runs;
    // ProcessState::Reset empties them.
    static void SetAssetLoaders(std::vector<ConfigRegistry::AssetLoader> loaders);
    static const std::vector<ConfigRegistry::AssetLoader>& AssetLoaders();
    // Every asset, the settings first. Stops at the first file that is
    // missing or malformed; its message names the file.
    static ConfigLoadResult LoadConfiguration(const std::string& folder);
    // The shipped term table into the main localization service; false with
    // the reason when it cannot be read.
    static bool LoadLocalization(std::string& error);
};

} // namespace odlet
