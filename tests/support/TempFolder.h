// A fresh folder under the build tree for one test, removed afterwards. CTest
// runs tests in parallel processes, so the folder name carries the process id.
#pragma once

#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace testing_support {

class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        _path = std::filesystem::path(ODLET_BUILD_DIR) / "test-tmp" / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return _path.string(); }
    std::string File(const std::string& name) const { return (_path / name).string(); }
    const std::filesystem::path& FsPath() const { return _path; }

    // Makes this the game's data folder (with a "cache" folder inside) and
    // reads the preference store again from it.
    void UseAsDataFolder() const {
        engine::Paths::SetDataFolder(Path());
        engine::Paths::SetCacheFolder(File("cache"));
        engine::PreferenceStore::Reload();
    }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
