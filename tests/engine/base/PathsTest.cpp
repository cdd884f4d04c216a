// Where the per-user data folder is when nothing chooses one: the folder SDL
// would name, worked out here so that the headless libraries need no SDL.
#include "engine/base/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using engine::Paths;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

std::string Scratch(const std::string& name) {
    auto path = std::filesystem::path(ODLET_BUILD_DIR) / "test-tmp" / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    return path.string();
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(Paths, TheDefaultDataFolderFollowsSdlsLinuxRule) {
    const std::string xdg = Scratch("paths-xdg");
    const std::string home = Scratch("paths-home");
    ScopedEnv noOverride("ODLET_DATA_DIR", nullptr);
    {
        ScopedEnv data("XDG_DATA_HOME", xdg.c_str());
        Paths::SetDataFolder(""); // forget the folder: the next question works it out again
        EXPECT_EQ(Paths::PersistentDataPath(), xdg + "/Odlet/Odlet");
        EXPECT_TRUE(std::filesystem::is_directory(xdg + "/Odlet/Odlet")) << "made on first use";
    }
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        ScopedEnv user("HOME", home.c_str());
        Paths::SetDataFolder("");
        EXPECT_EQ(Paths::PersistentDataPath(), home + "/.local/share/Odlet/Odlet");
    }
    Paths::SetDataFolder(Scratch("paths-after"));
    std::filesystem::remove_all(xdg);
    std::filesystem::remove_all(home);
}
#endif

TEST(Paths, TheEnvironmentOverridesTheDefault) {
    const std::string chosen = Scratch("paths-env");
    ScopedEnv data("ODLET_DATA_DIR", chosen.c_str());
    Paths::SetDataFolder("");
    EXPECT_EQ(Paths::PersistentDataPath(), chosen);
    Paths::SetDataFolder(Scratch("paths-after"));
    std::filesystem::remove_all(chosen);
}

} // namespace
