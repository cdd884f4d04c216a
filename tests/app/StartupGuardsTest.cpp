// The game's executable, started the ways a player or a script can get
// wrong: asking for help, without its assets, without a display, without a
// folder for its saves, without the files its own error box draws with. Each
// failed start says why on standard error and exits non-zero; a normal quit
// exits 0.
#include "OdletProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using app_test::Launch;
using app_test::Outcome;
using app_test::RunOdlet;
using testing_support::TempFolder;

// Collects the path of everything below the folder, subfolders included, relative to it, so a
// stray file at any depth shows up. An empty set means nothing was made there. The folder has to
// exist already: the iterator throws on a missing one, which is why the tests create "cwd" before
// they launch.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// Each test builds a launch with InFolder, changes its arguments or environment, runs the game to
// its end and judges the exit status and the captured text. Every launch made in one test names
// the same data folder, so what one run leaves there is found by the next; the damaged save test
// depends on that.
class StartupGuards : public ::testing::Test {
protected:
    // A launch with its own data folder, no system box (its text goes to
    // standard error) and no sound device.
    Launch InFolder(std::vector<std::string> arguments) {
        Launch launch;
        launch.Arguments = std::move(arguments);
        // InFolder only names this folder and never creates it, so a test can tell from the folder
        // or its files whether a run got as far as saving.
        launch.Environment["ODLET_DATA_DIR"] = _temp.File("data");
        launch.Environment["ODLET_NO_SYSTEM_BOX"] = "1";
        launch.Environment["SDL_AUDIODRIVER"] = "dummy";
        launch.OutputFile = _temp.File("out.txt");
        launch.ErrorFile = _temp.File("err.txt");
        return launch;
    }
    // A copy of the shipped assets to damage.
    std::string CopyOfAssets() {
        fs::path copy = _temp.FsPath() / "assets";
        // Without an overwrite option fs::copy throws on a file that is already there, so this can
        // be called only once in a test.
        fs::copy(ODLET_ASSETS_DIR, copy, fs::copy_options::recursive);
        return copy.string();
    }
    // GoogleTest builds the fixture anew for each test, with the current test already set, so the
    // initializer can read its name.
    TempFolder _temp{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(StartupGuards, HelpPrintsTheUsageAndExitsZero) {
    Outcome outcome = RunOdlet(InFolder({"--help"}));
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    EXPECT_NE(outcome.Output.find("usage: odlet"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("Exit status"), std::string::npos);
    EXPECT_FALSE(fs::exists(_temp.File("data"))) << "asking for help touches nothing";

    // A mistake on the command line ends with 2, while a game that cannot start ends with 1, so a
    // script can tell the two apart.
    Outcome wrong = RunOdlet(InFolder({"--hepl"}));
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_NE(wrong.Errors.find("unknown or incomplete option --hepl"), std::string::npos) << wrong.Errors;

    Outcome noFile = RunOdlet(InFolder({"--trace"}));
    EXPECT_EQ(noFile.ExitCode, 2) << "a game log needs its file";
}

TEST_F(StartupGuards, ANormalQuitExitsZeroAndSoDoesAQuitSignal) {
    Outcome outcome = RunOdlet(InFolder({"--headless", "--frames", "30"}));
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;

    // A terminating signal is a quit: the records are saved, the status is 0.
    app_test::OdletProcess running(InFolder({"--headless"}));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The process runs on its own, so its error file is polled for a text that shows start-up is
    // well under way. The check on IsRunning reports an early exit at once instead of after the 30
    // s deadline.
    while (app_test::ReadWhole(_temp.File("err.txt")).find("(RemoteConfigManager)") == std::string::npos) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game never got going";
        ASSERT_TRUE(running.IsRunning());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Start-up may have written this file already. With it deleted just before the signal, finding
    // it afterwards shows that it was written again on the way out. The pause above keeps a late
    // start-up write from being taken for that save.
    fs::remove(_temp.File("data/Dailies.bin"));
    running.Signal(SIGTERM);
    Outcome stopped = running.Wait();
    EXPECT_EQ(stopped.ExitCode, 0) << stopped.Errors;
    EXPECT_TRUE(fs::exists(_temp.File("data/Dailies.bin"))) << "saved on the way out";
}

TEST_F(StartupGuards, WithoutItsAssetsFolderTheGameSaysSoAndExitsNonZero) {
    // The empty list is a start with a window, the other one without; the missing folder has to
    // stop both in the same way.
    for (std::vector<std::string> arguments : {std::vector<std::string>{}, std::vector<std::string>{"--headless"}}) {
        Launch launch = InFolder(arguments);
        launch.Environment["ODLET_ASSETS_DIR"] = _temp.File("no-assets");
        Outcome outcome = RunOdlet(launch);
        EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
        EXPECT_NE(
            outcome.Errors.find("Odlet cannot start: the assets folder " + _temp.File("no-assets") + " is missing"),
            std::string::npos)
            << outcome.Errors;
    }
}

TEST_F(StartupGuards, WithoutADisplayTheGameSaysSoInsteadOfRunningUnseen) {
    Launch launch = InFolder({});
    // Both variables have to go, since either an X11 or a Wayland display would be enough to open
    // a window.
    launch.Environment["DISPLAY"] = std::nullopt;
    launch.Environment["WAYLAND_DISPLAY"] = std::nullopt;
    Outcome outcome = RunOdlet(launch);
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("Odlet cannot start: no display"), std::string::npos) << outcome.Errors;
    EXPECT_FALSE(fs::exists(_temp.File("data/Dailies.bin"))) << "it did not run off screen";

    // Asking for no window by name still works.
    launch.Arguments = {"--headless", "--frames", "10"};
    // The launch is reused with its display variables still absent, so --headless alone makes the
    // difference.
    EXPECT_EQ(RunOdlet(launch).ExitCode, 0);
}

// Files the game's own box cannot be drawn without.
struct BoxFile {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* file;
    bool truncate; // else removed
};

// Takes WithParamInterface and not TestWithParam, because StartupGuards already derives from
// ::testing::Test and a second such base would be ambiguous.
class WithoutABoxFile : public StartupGuards, public ::testing::WithParamInterface<BoxFile> {};

TEST_P(WithoutABoxFile, StartUpStopsAndNamesTheFile) {
    std::string assets = CopyOfAssets();
    fs::path file = fs::path(assets) / GetParam().file;
    // A file cut to half its size still exists, so these cases pass only if start-up notices
    // unusable contents and not just absence.
    if (GetParam().truncate)
        fs::resize_file(file, fs::file_size(file) / 2);
    else
        fs::remove(file);
    Launch launch = InFolder({});
    launch.Environment["ODLET_ASSETS_DIR"] = assets;
    Outcome outcome = RunOdlet(launch);
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("Odlet cannot start: it cannot show any text without this file: " + file.string()),
              std::string::npos)
        << outcome.Errors;
    EXPECT_FALSE(fs::exists(_temp.File("data/Dailies.bin"))) << "nothing ran behind it";
}

INSTANTIATE_TEST_SUITE_P(StartupGuards, WithoutABoxFile,
                         ::testing::Values(BoxFile{"MissingFont", "fonts/Comfortaa-Regular.ttf", false},
                                           BoxFile{"TruncatedFont", "fonts/Comfortaa-Regular.ttf", true},
                                           BoxFile{"MissingTextShader", "shaders/Text.glsl", false},
                                           BoxFile{"TruncatedTextShader", "shaders/Text.glsl", true},
                                           BoxFile{"MissingImageShader", "shaders/UIDefault.glsl", false}),
                         [](const ::testing::TestParamInfo<BoxFile>& info) { return std::string(info.param.name); });

// A run that cannot go on ends behind the game's own box; the frames run out
// here instead of a player closing it, and the status is still a failure.
TEST_F(StartupGuards, ARunEndedByABoxExitsNonZero) {
    std::string assets = CopyOfAssets();
    // The file stays in place but ends after 40 bytes, so the failure comes from reading the data
    // and is reported by a different message than a missing folder.
    fs::resize_file(fs::path(assets) / "config" / "GameConfigSO.json", 40);
    Launch damagedData = InFolder({"--headless", "--frames", "120"});
    damagedData.Environment["ODLET_ASSETS_DIR"] = assets;
    Outcome outcome = RunOdlet(damagedData);
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("(Main) Cannot start: "), std::string::npos) << outcome.Errors;

    fs::create_directories(_temp.File("data"));
    // The temporary stream closes at the end of this statement, so all 64 bytes are in the file
    // before the game starts.
    std::ofstream(_temp.File("data/GameCompletion.bin"), std::ios::binary) << std::string(64, '\xAB');
    // InFolder makes a new launch without the damaged assets, which leaves the bad save as the one
    // cause of failure.
    outcome = RunOdlet(InFolder({"--headless", "--frames", "120"}));
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
    EXPECT_TRUE(fs::exists(_temp.File("data/GameCompletion.bin.lock"))) << "the damaged file is kept aside";
    // Reads the same data folder as the run before it, so it has to come after the file was set
    // aside.
    Outcome check = RunOdlet(InFolder({"--check-saves"}));
    EXPECT_EQ(check.ExitCode, 1) << "a parked file waits: " << check.Output;
    EXPECT_NE(check.Output.find("error: GameCompletion.bin.lock"), std::string::npos) << check.Output;
}

TEST_F(StartupGuards, WithoutAnyFolderForSavesNothingIsWrittenInTheWorkingFolder) {
    fs::create_directories(_temp.FsPath() / "cwd");
    // HOME will name this plain file. No folder can be made below a file, whatever rights the user
    // running the tests has.
    std::ofstream(_temp.File("not-a-folder")) << "x";
    Launch launch = InFolder({"--headless", "--frames", "30"});
    launch.WorkingFolder = _temp.File("cwd");
    // InFolder sets this variable, so it has to be cleared for the game to fall back to
    // XDG_DATA_HOME and then HOME.
    launch.Environment["ODLET_DATA_DIR"] = std::nullopt;
    launch.Environment["XDG_DATA_HOME"] = std::nullopt;
    launch.Environment["HOME"] = _temp.File("not-a-folder");
    Outcome outcome = RunOdlet(launch);
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("Odlet cannot start: the data folder " + _temp.File("not-a-folder") +
                                  "/.local/share/Odlet/Odlet cannot be made"),
              std::string::npos)
        << outcome.Errors;
    EXPECT_TRUE(NamesIn(_temp.File("cwd")).empty()) << "nothing lands in the working folder";
}

TEST_F(StartupGuards, ARelativeXdgDataHomeIsIgnoredForTheHomesDataFolder) {
    fs::create_directories(_temp.FsPath() / "cwd");
    fs::create_directories(_temp.FsPath() / "home");
    Launch launch = InFolder({"--headless", "--frames", "30"});
    launch.WorkingFolder = _temp.File("cwd");
    launch.Environment["ODLET_DATA_DIR"] = std::nullopt;
    // Taken as it stands, this path would be resolved against the working folder and leave files
    // in "cwd", which the last check would catch.
    launch.Environment["XDG_DATA_HOME"] = "relative/share";
    launch.Environment["HOME"] = _temp.File("home");
    Outcome outcome = RunOdlet(launch);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    EXPECT_TRUE(fs::exists(_temp.File("home/.local/share/Odlet/Odlet/Dailies.bin")));
    EXPECT_TRUE(NamesIn(_temp.File("cwd")).empty()) << "nothing lands in the working folder";
}

} // namespace
