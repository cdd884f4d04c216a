// Where the game keeps its files: the per-user persistent data folder (saves,
// preferences, the log file) and a cache folder (the shared picture). Tests and
// tools point both somewhere else with SetDataFolder / SetCacheFolder or the
// ODLET_DATA_DIR and ODLET_CACHE_DIR environment variables.
//
// The data folder follows the desktop's rule (XDG base directories):
// $XDG_DATA_HOME/Odlet/Odlet when that variable holds an absolute path,
// otherwise <home>/.local/share/Odlet/Odlet, the home being $HOME or, when
// that is unset, the account's home in the user database. When none of these
// can be made, there is no data folder: PersistentDataPath() is empty and
// DataFilePath() gives empty paths, which no file operation can write to. The
// game never falls back to the working folder.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Paths {
public:
    static const std::string& PersistentDataPath();
    // A file of the data folder; empty when there is no data folder.
    static std::string DataFilePath(const std::string& fileName);
    // Finds and makes the data folder now (start-up calls it first); false,
    // with the reason, when there is none.
    static bool PrepareDataFolder(std::string& error);
    // The rule above as a pure function of the environment (no folder is
    // made): the folder, or empty with the reason.
    using EnvironmentLookup = std::function<const char*(const char*)>;
    using AccountHomeLookup = std::function<std::string()>;
    static std::string ResolveUserDataFolder(const EnvironmentLookup& getEnv, const AccountHomeLookup& accountHome,
                                             std::string& error);
    static const std::string& TemporaryCachePath();
    static void SetDataFolder(const std::string& folder);
    static void SetCacheFolder(const std::string& folder);
    // The folder holding the game's shipped data (configuration, sprites, fonts).
    static const std::string& AssetsPath();
    static void SetAssetsFolder(const std::string& folder);
};

} // namespace engine
