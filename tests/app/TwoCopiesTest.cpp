// Two copies of the game on one data folder, as real processes: the second
// finds the folder held, says so (on standard error, and in the system's box
// where there is a display) and stops before it reads or writes anything; the
// first goes on and every file it leaves loads.
#include "OdletProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using app_test::Launch;
using app_test::OdletProcess;
using app_test::Outcome;
using testing_support::TempFolder;

// Every file of the folder with its size and modification time.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Snapshot(const std::string& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

class TwoCopies : public ::testing::Test {
protected:
    Launch Copy(const std::string& name, std::vector<std::string> arguments) {
        Launch launch;
        launch.Arguments = std::move(arguments);
        launch.Environment["ODLET_DATA_DIR"] = _temp.File("data");
        launch.Environment["SDL_AUDIODRIVER"] = "dummy";
        launch.OutputFile = _temp.File(name + "-out.txt");
        launch.ErrorFile = _temp.File(name + "-err.txt");
        return launch;
    }
    // Starts the first copy and waits until it holds the folder and has loaded.
    void StartFirst() {
        _first.emplace(Copy("first", {"--headless"}));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (app_test::ReadWhole(_temp.File("first-err.txt")).find("(RemoteConfigManager)") == std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first copy never got going";
            ASSERT_TRUE(_first->IsRunning()) << app_test::ReadWhole(_temp.File("first-err.txt"));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(app_test::ReadWhole(_temp.File("data/instance.lock")), std::to_string(_first->Pid()) + "\n");
    }
    void StopFirstAndCheckTheSaves() {
        _first->Signal(SIGTERM);
        Outcome first = _first->Wait();
        EXPECT_EQ(first.ExitCode, 0) << first.Errors;
        Launch check = Copy("check", {"--check-saves"});
        Outcome saves = app_test::RunOdlet(check);
        EXPECT_EQ(saves.ExitCode, 0) << saves.Output;
        EXPECT_NE(saves.Output.find("ok: Dailies.bin"), std::string::npos) << saves.Output;
    }

    TempFolder _temp{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::optional<OdletProcess> _first;
};

TEST_F(TwoCopies, TheSecondStopsWithoutTouchingTheFolder) {
    ASSERT_NO_FATAL_FAILURE(StartFirst());
    auto before = Snapshot(_temp.File("data"));

    Launch second = Copy("second", {"--headless", "--frames", "30"});
    second.Environment["ODLET_NO_SYSTEM_BOX"] = "1";
    Outcome outcome = app_test::RunOdlet(second);
    EXPECT_EQ(outcome.ExitCode, 3) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("another copy of the game is already running on " + _temp.File("data") +
                                  " (process " + std::to_string(_first->Pid()) + ")"),
              std::string::npos)
        << outcome.Errors;
    EXPECT_EQ(outcome.Errors.find("(ConfigRegistry) Loaded"), std::string::npos) << "it went no further";
    EXPECT_EQ(outcome.Errors.find("Odlet - Version"), std::string::npos) << "it went no further";
    EXPECT_EQ(Snapshot(_temp.File("data")), before) << "not a file of the folder was written";
    EXPECT_TRUE(_first->IsRunning());
    StopFirstAndCheckTheSaves();
}

// The system's own box, found on the display and closed like a player would.
// Needs xwininfo (x11-utils), xdotool and the X server's fonts (xfonts-base),
// which scripts/setup installs.
TEST_F(TwoCopies, TheSecondShowsTheSystemsBoxWhereThereIsADisplay) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "run under a display (scripts/test uses xvfb-run)";
    ASSERT_EQ(std::system("command -v xwininfo >/dev/null && command -v xdotool >/dev/null"), 0)
        << "xwininfo and xdotool are missing: run scripts/setup";
    ASSERT_NO_FATAL_FAILURE(StartFirst());

    Launch second = Copy("second", {});
    second.Environment["LANG"] = "fr_FR.UTF-8";
    second.Environment["LC_ALL"] = std::nullopt;
    second.Environment["LC_MESSAGES"] = std::nullopt;
    OdletProcess process(second);
    // The box's window, by its title, in the system's language.
    std::string window;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (window.empty() && std::chrono::steady_clock::now() < deadline && process.IsRunning()) {
        FILE* list =
            ::popen("xwininfo -root -tree 2>/dev/null | awk '/\"Odlet est déjà lancé\"/ {print $1; exit}'", "r");
        char id[64] = {};
        if (list && std::fgets(id, sizeof id, list)) window = id;
        if (list) ::pclose(list);
        while (!window.empty() && (window.back() == '\n' || window.back() == ' ')) window.pop_back();
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(window.empty()) << "no box titled \"Odlet est déjà lancé\": "
                                 << app_test::ReadWhole(_temp.File("second-err.txt"));
    EXPECT_TRUE(process.IsRunning()) << "it waits for the player";
    ASSERT_EQ(std::system(("xdotool key --window " + window + " Return").c_str()), 0);
    Outcome outcome = process.Wait(std::chrono::seconds(20));
    EXPECT_EQ(outcome.ExitCode, 3) << outcome.Errors;
    StopFirstAndCheckTheSaves();
}

TEST_F(TwoCopies, AfterTheFirstQuitsTheNextCopyStarts) {
    ASSERT_NO_FATAL_FAILURE(StartFirst());
    StopFirstAndCheckTheSaves();
    Outcome next = app_test::RunOdlet(Copy("next", {"--headless", "--frames", "30"}));
    EXPECT_EQ(next.ExitCode, 0) << next.Errors;
}

} // namespace
