// Where the data folder is: the desktop's rule, and no folder rather than
// the working folder when the rule finds none.
#include "engine/base/Paths.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using engine::Paths;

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
    std::string folder = Paths::ResolveUserDataFolder(
        [&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        },
        [&] { return c.accountHome; }, error);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(error.empty(), !c.folder.empty()) << error;
    if (folder.empty()) {
        EXPECT_NE(error.find("no per-user data folder"), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DataFolderRule,
    ::testing::Values(
        Case{"XdgDataHome", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/home/a", "/data/Odlet/Odlet"},
        Case{"HomeWhenXdgIsUnset", {{"HOME", "/home/p/"}}, "/home/a", "/home/p/.local/share/Odlet/Odlet"},
        Case{"ARelativeXdgIsIgnored", {{"XDG_DATA_HOME", "share"}, {"HOME", "/home/p"}}, "", "/home/p/.local/share/Odlet/Odlet"},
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

} // namespace
