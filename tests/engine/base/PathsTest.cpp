// Where the per-user data folder is when nothing chooses one: the desktop's
// rule, worked out here so that the headless libraries need no SDL, and no
// folder rather than the working folder when the rule finds none.
#include "engine/base/Paths.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using engine::Paths;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once setenv or unsetenv changes the environment. A null value removes the variable, which is
    // not the same as setting it to an empty text.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist before, so it is removed again rather
        // than left behind as an empty one.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // The pointer is kept and the text is not copied, so the name must outlive the guard. The
    // tests here pass string literals, which live as long as the process.
    const char* _name;
    std::optional<std::string> _old;
};

// Gives a path that does not exist yet: leftovers are removed and nothing is created, so a test
// can tell whether the code under test made the folder. The process id keeps test programs running
// at the same time out of each other's folders.
std::string Scratch(const std::string& name) {
    auto path = std::filesystem::path(ODLET_BUILD_DIR) / "test-tmp" / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    return path.string();
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(Paths, TheDefaultDataFolderFollowsSdlsLinuxRule) {
    const std::string xdg = Scratch("paths-xdg");
    const std::string home = Scratch("paths-home");
    // ODLET_DATA_DIR wins over the desktop's rule, so a value from the developer's shell would
    // hide the result this test looks for.
    ScopedEnv noOverride("ODLET_DATA_DIR", nullptr);
    {
        ScopedEnv data("XDG_DATA_HOME", xdg.c_str());
        Paths::SetDataFolder(""); // forget the folder: the next question works it out again
        EXPECT_EQ(Paths::PersistentDataPath(), xdg + "/Odlet/Odlet");
        EXPECT_TRUE(std::filesystem::is_directory(xdg + "/Odlet/Odlet")) << "made on first use";
    }
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        // Both guards end with this block and put the values back in reverse order, before the
        // folders are deleted below.
        ScopedEnv user("HOME", home.c_str());
        Paths::SetDataFolder("");
        EXPECT_EQ(Paths::PersistentDataPath(), home + "/.local/share/Odlet/Odlet");
    }
    // The chosen folder is static and outlives the test. Pointing it elsewhere first keeps later
    // tests in this process from using the home folder that is removed next.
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

// One row of the rule: a made-up environment and account home go in, and the folder comes out. The
// name becomes the last part of the test's name, where GoogleTest accepts letters, digits and
// underscores.
struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::string accountHome;
    std::string folder; // empty: none
};

class DataFolderRule : public ::testing::TestWithParam<Case> {};

TEST_P(DataFolderRule, FollowsTheDesktop) {
    const Case& c = GetParam();
    std::string error;
    // The rule gets its two sources as functions, so the rows run without touching the real
    // environment or the real account.
    std::string folder = Paths::ResolveUserDataFolder(
        [&](const char* name) -> const char* {
            // A missing name gives null and an empty value gives a pointer to an empty text, as
            // getenv does. The rows for an unset and an empty HOME depend on that difference, and
            // both must end at the account's home.
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        },
        [&] { return c.accountHome; }, error);
    EXPECT_EQ(folder, c.folder);
    // A folder and an error exclude each other: the error is empty exactly when a folder was
    // found.
    EXPECT_EQ(error.empty(), !c.folder.empty()) << error;
    if (folder.empty()) {
        EXPECT_NE(error.find("no per-user data folder"), std::string::npos) << error;
    }
}

// The rows go down the order of choice: an absolute XDG_DATA_HOME, then HOME, then the account's
// home. The final slash of "/home/p/" must not be doubled in the result. A HOME of "home" is set
// but relative, so it gives no folder even though the account's home is "/home/a".
INSTANTIATE_TEST_SUITE_P(
    Paths, DataFolderRule,
    ::testing::Values(
        Case{"XdgDataHome", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/home/a", "/data/Odlet/Odlet"},
        Case{"HomeWhenXdgIsUnset", {{"HOME", "/home/p/"}}, "/home/a", "/home/p/.local/share/Odlet/Odlet"},
        Case{"ARelativeXdgIsIgnored",
             {{"XDG_DATA_HOME", "share"}, {"HOME", "/home/p"}},
             "",
             "/home/p/.local/share/Odlet/Odlet"},
        Case{"TheAccountsHomeWhenHomeIsUnset", {}, "/home/a", "/home/a/.local/share/Odlet/Odlet"},
        Case{"TheAccountsHomeWhenHomeIsEmpty", {{"HOME", ""}}, "/home/a", "/home/a/.local/share/Odlet/Odlet"},
        Case{"NoneWithoutAnyHome", {{"XDG_DATA_HOME", "relative"}}, "", ""},
        Case{"NoneForARelativeHome", {{"HOME", "home"}}, "/home/a", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Paths, ADataFolderSetByHandIsUsedForEveryFile) {
    testing_support::TempFolder dir("paths-by-hand");
    Paths::SetDataFolder(dir.Path());
    EXPECT_EQ(Paths::DataFilePath("Deck.bin"), dir.File("Deck.bin"));
    std::string error;
    EXPECT_TRUE(Paths::PrepareDataFolder(error));
}

TEST(Paths, WhenTheRuleFindsNoFolderThereIsNoneAndNoFileGoesToTheWorkingFolder) {
    const std::string home = Scratch("paths-home-file");
    // The output stream below creates a file but no folders, so the parent must exist first.
    std::filesystem::create_directories(std::filesystem::path(home).parent_path());
    // A plain file stands where the home folder should be, so no folder can be made beneath it.
    // The temporary stream closes at the end of the statement, which puts the file on disk before
    // Paths looks.
    std::ofstream(home) << "a file, not a folder";
    ScopedEnv noOverride("ODLET_DATA_DIR", nullptr);
    ScopedEnv noData("XDG_DATA_HOME", nullptr);
    ScopedEnv user("HOME", home.c_str());
    Paths::SetDataFolder("");
    std::string error;
    EXPECT_FALSE(Paths::PrepareDataFolder(error));
    EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
    EXPECT_EQ(Paths::PersistentDataPath(), "");
    EXPECT_EQ(Paths::DataFilePath("Deck.bin"), "") << "never a name relative to the working folder";
    Paths::SetDataFolder(Scratch("paths-after"));
    std::filesystem::remove(home);
}

} // namespace
