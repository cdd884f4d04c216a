// Where the game keeps its files: the per-user persistent data folder (saves,
// preferences, the log file) and a cache folder (the shared picture). Tests and
// tools point both somewhere else with SetDataFolder / SetCacheFolder or the
// ODLET_DATA_DIR and ODLET_CACHE_DIR environment variables.
#pragma once

#include <string>

namespace engine {

class Paths {
public:
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    static void SetDataFolder(const std::string& folder);
    static void SetCacheFolder(const std::string& folder);
    // The folder holding the game's shipped data (configuration, sprites, fonts).
    static const std::string& AssetsPath();
    static void SetAssetsFolder(const std::string& folder);
};

} // namespace engine
