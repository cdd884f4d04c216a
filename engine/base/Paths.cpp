#include "engine/base/Paths.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <cstdlib>

// Only the phone and desktop builds other than Linux ask SDL for the per-user
// folder; on Linux the same folder is named here, so the headless libraries
// link no SDL.
#if !defined(__linux__) || defined(__ANDROID__)
#define ODLET_PATHS_USE_SDL 1
#include <SDL.h>
#endif

namespace engine {

namespace {

struct Folders {
    std::string data;
    std::string cache;
    std::string assets;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

std::string FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The per-user folder SDL_GetPrefPath("Odlet", "Odlet") gives, without its
// closing slash; empty when the platform has none.
std::string PlatformDataFolder() {
#ifdef ODLET_PATHS_USE_SDL
    std::string folder;
    if (char* pref = SDL_GetPrefPath("Odlet", "Odlet")) {
        folder = pref;
        SDL_free(pref);
    }
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
#else
    // SDL's rule on Linux: $XDG_DATA_HOME/Odlet/Odlet, else $HOME/.local/share/Odlet/Odlet.
    std::string base = FromEnv("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = FromEnv("HOME");
        if (home.empty()) return "";
        base = home + "/.local/share";
    }
    return base + "/Odlet/Odlet";
#endif
}

std::string DefaultDataFolder() {
    if (auto env = FromEnv("ODLET_DATA_DIR"); !env.empty()) return env;
    if (auto folder = PlatformDataFolder(); !folder.empty()) return folder;
    Log::Warning("(Paths) No per-user data folder; using the working folder");
    return ".";
}

std::string DefaultCacheFolder() {
    if (auto env = FromEnv("ODLET_CACHE_DIR"); !env.empty()) return env;
    if (auto xdg = FromEnv("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/odlet";
    if (auto home = FromEnv("HOME"); !home.empty()) return home + "/.cache/odlet";
    return Paths::PersistentDataPath() + "/cache";
}

std::string DefaultAssetsFolder() {
    if (auto env = FromEnv("ODLET_ASSETS_DIR"); !env.empty()) return env;
#ifdef ODLET_ASSETS_DIR
    return ODLET_ASSETS_DIR;
#else
    return "assets";
#endif
}

} // namespace

const std::string& Paths::PersistentDataPath() {
    auto& folders = TheFolders();
    if (folders.data.empty()) {
        folders.data = DefaultDataFolder();
        Files::CreateDirectories(folders.data);
    }
    return folders.data;
}

const std::string& Paths::TemporaryCachePath() {
    auto& folders = TheFolders();
    if (folders.cache.empty()) {
        folders.cache = DefaultCacheFolder();
        Files::CreateDirectories(folders.cache);
    }
    return folders.cache;
}

const std::string& Paths::AssetsPath() {
    auto& folders = TheFolders();
    if (folders.assets.empty()) folders.assets = DefaultAssetsFolder();
    return folders.assets;
}

void Paths::SetDataFolder(const std::string& folder) {
    TheFolders().data = folder;
    Files::CreateDirectories(folder);
}

void Paths::SetCacheFolder(const std::string& folder) {
    TheFolders().cache = folder;
    Files::CreateDirectories(folder);
}

void Paths::SetAssetsFolder(const std::string& folder) { TheFolders().assets = folder; }

} // namespace engine
