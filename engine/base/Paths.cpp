/*
 * Works out the data, cache and assets folders on first use and keeps them in one shared object,
 * whose fields the setters overwrite. Each folder has its own chain of sources, with an ODLET_
 * environment variable ahead of the defaults. The cache chain can end in the data folder, so
 * asking for the cache may resolve that one too. The getters return references into the shared
 * object, so a later setter changes what the holder of a reference sees.
 */
#include "engine/base/Paths.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <pwd.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

// Only the phone and desktop builds other than Linux ask SDL for the per-user
// folder; on Linux the desktop's rule names it here (see Paths.h), so the
// headless libraries link no SDL.
#if !defined(__linux__) || defined(__ANDROID__)
#define ODLET_PATHS_USE_SDL 1
#include <SDL.h>
#endif

namespace engine {

namespace {

// An empty cache or assets string means not yet worked out. The data folder needs a flag of its
// own, because empty is also an outcome there: no folder, with the reason in dataError.
struct Folders {
    std::string data;
    bool dataResolved = false;
    std::string dataError;
    std::string cache;
    std::string assets;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

// An unset variable and an empty one both come back as an empty string, so callers treat them
// alike.
std::string FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

#ifndef ODLET_PATHS_USE_SDL
std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested. The
    // pw_dir text lies in the local buffer; returning it as a std::string copies it before the
    // buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}
#endif

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Finds the folder and makes it; empty with the reason when either fails.
std::string DefaultDataFolder(std::string& error) {
    std::string folder = FromEnv("ODLET_DATA_DIR");
#ifdef ODLET_PATHS_USE_SDL
    if (folder.empty()) {
        if (char* pref = SDL_GetPrefPath("Odlet", "Odlet")) {
            folder = pref;
            SDL_free(pref);
        }
        if (!folder.empty() && folder.back() == '/') folder.pop_back();
        if (folder.empty()) {
            error = std::string("no per-user data folder: ") + SDL_GetError();
            return {};
        }
    }
#else
    if (folder.empty()) {
        folder = Paths::ResolveUserDataFolder([](const char* name) { return std::getenv(name); }, AccountHome, error);
        if (folder.empty()) return {};
    }
#endif
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        error = "the data folder " + folder + " cannot be made: " + (ec ? ec.message() : "not a folder");
        return {};
    }
    return folder;
}

std::string DefaultCacheFolder() {
    // The first non-empty source wins: with XDG_CACHE_HOME=/var/c and no ODLET_CACHE_DIR the
    // result is /var/c/odlet, whatever HOME holds.
    if (auto env = FromEnv("ODLET_CACHE_DIR"); !env.empty()) return env;
    if (auto xdg = FromEnv("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/odlet";
    if (auto home = FromEnv("HOME"); !home.empty()) return home + "/.cache/odlet";
    const std::string& data = Paths::PersistentDataPath();
    return data.empty() ? std::string() : data + "/cache";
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

// With XDG_DATA_HOME=data, which is relative, and HOME=/home/u/, the first test fails, the
// trailing slash is dropped and the result is /home/u/.local/share/Odlet/Odlet. A relative HOME
// ends in an error and does not lead on to the account; accountHome is asked only when HOME is
// unset or empty, and may itself be an empty function.
std::string Paths::ResolveUserDataFolder(const EnvironmentLookup& getEnv, const AccountHomeLookup& accountHome,
                                         std::string& error) {
    // The desktop's rule: a relative XDG_DATA_HOME is invalid and ignored.
    const char* dataHome = getEnv("XDG_DATA_HOME");
    if (IsAbsolute(dataHome)) return std::string(dataHome) + "/Odlet/Odlet";
    std::string home;
    const char* homeVariable = getEnv("HOME");
    if (homeVariable != nullptr && *homeVariable != '\0') {
        if (!IsAbsolute(homeVariable)) {
            error = std::string("no per-user data folder: HOME (") + homeVariable + ") is not an absolute path";
            return {};
        }
        home = homeVariable;
    } else {
        home = accountHome ? accountHome() : std::string();
        if (home.empty() || home[0] != '/') {
            error = "no per-user data folder: neither XDG_DATA_HOME nor HOME is set, and the account has no home";
            return {};
        }
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home + "/.local/share/Odlet/Odlet";
}

bool Paths::PrepareDataFolder(std::string& error) {
    const std::string& folder = PersistentDataPath();
    if (!folder.empty()) return true;
    error = TheFolders().dataError;
    return false;
}

const std::string& Paths::PersistentDataPath() {
    auto& folders = TheFolders();
    if (!folders.dataResolved) {
        // Set before the work, so a failure is remembered and not worked out again at each call,
        // and a log listener that asks for this path while the error is delivered gets the empty
        // string instead of starting over.
        folders.dataResolved = true;
        folders.data = DefaultDataFolder(folders.dataError);
        if (folders.data.empty()) Log::Error("(Paths) " + folders.dataError + "; nothing will be saved");
    }
    return folders.data;
}

std::string Paths::DataFilePath(const std::string& fileName) {
    const std::string& folder = PersistentDataPath();
    return folder.empty() ? std::string() : Files::Join(folder, fileName);
}

const std::string& Paths::TemporaryCachePath() {
    auto& folders = TheFolders();
    // An empty result is not remembered as final: the next call goes through the chain again.
    if (folders.cache.empty()) {
        folders.cache = DefaultCacheFolder();
        if (!folders.cache.empty()) Files::CreateDirectories(folders.cache);
    }
    return folders.cache;
}

const std::string& Paths::AssetsPath() {
    auto& folders = TheFolders();
    if (folders.assets.empty()) folders.assets = DefaultAssetsFolder();
    return folders.assets;
}

void Paths::SetDataFolder(const std::string& folder) {
    // An empty folder forgets the choice: the next question works it out again.
    TheFolders().data = folder;
    TheFolders().dataResolved = !folder.empty();
    TheFolders().dataError.clear();
    if (!folder.empty()) Files::CreateDirectories(folder);
}

void Paths::SetCacheFolder(const std::string& folder) {
    TheFolders().cache = folder;
    Files::CreateDirectories(folder);
}

// An empty folder brings the default back at the next AssetsPath call.
void Paths::SetAssetsFolder(const std::string& folder) { TheFolders().assets = folder; }

} // namespace engine
