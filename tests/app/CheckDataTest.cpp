// `odlet --check-data` passes on the shipped data and fails, naming the file,
// on a damaged copy of it: each kind of file the game reads at start is
// damaged once (configuration, localization, fonts, shaders, sprites).
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int ExitCode = -1;
    std::string Output;
};

Outcome RunCheckData(const std::string& assetsFolder) {
    std::string command = std::string(ODLET_BUILD_DIR) + "/app/odlet --check-data 2>&1";
    if (!assetsFolder.empty()) command = "ODLET_ASSETS_DIR='" + assetsFolder + "' " + command;
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) outcome.Output += buffer.data();
    int status = pclose(pipe);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CheckData, PassesOnTheShippedData) {
    Outcome outcome = RunCheckData({});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find("data check passed"), std::string::npos) << outcome.Output;
}

TEST(CheckData, FailsAndNamesTheDamagedFile) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder("check-data");
    const fs::path& copy = folder.FsPath();
    fs::copy(ODLET_ASSETS_DIR, copy, fs::copy_options::recursive);
    std::ofstream(copy / "config" / "GameConfigSO.json") << "{ \"NbPatternPerDeckItem\": ";
    fs::remove(copy / "localization" / "terms.json");

    Outcome outcome = RunCheckData(copy.string());
    EXPECT_NE(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find("GameConfigSO.json"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("terms.json is missing"), std::string::npos) << outcome.Output;
}

// One file of each kind, damaged the way a cut download or a bad disk does.
struct Damage {
    const char* name;
    const char* file;
    enum { Truncate, RandomBytes, Remove } how;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, FailsTheCheckAndIsNamed) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder(std::string("check-data-") + GetParam().name);
    const fs::path& copy = folder.FsPath();
    fs::copy(ODLET_ASSETS_DIR, copy, fs::copy_options::recursive);
    fs::path file = copy / GetParam().file;
    switch (GetParam().how) {
    case Damage::Truncate: fs::resize_file(file, fs::file_size(file) / 2); break;
    case Damage::RandomBytes: {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        uint32_t state = 20261229;
        for (int i = 0; i < 4096; ++i) {
            state = state * 1664525u + 1013904223u;
            out.put(char(state >> 24));
        }
        break;
    }
    case Damage::Remove: fs::remove(file); break;
    }
    Outcome outcome = RunCheckData(copy.string());
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Output;
    EXPECT_NE(outcome.Output.find("data check FAILED"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find(fs::path(GetParam().file).filename().string()), std::string::npos) << outcome.Output;
}

INSTANTIATE_TEST_SUITE_P(
    CheckData, DamagedFile,
    ::testing::Values(Damage{"MusicGeneratorSettings", "config/MusicGeneratorSettingsSO.json", Damage::Truncate},
                      Damage{"AudioSettings", "config/AudioSO.json", Damage::Truncate},
                      Damage{"Localization", "localization/terms.json", Damage::Truncate},
                      Damage{"Font", "fonts/Comfortaa-Bold.ttf", Damage::Truncate},
                      Damage{"FontOfRandomBytes", "fonts/Comfortaa-Regular.ttf", Damage::RandomBytes},
                      Damage{"Shader", "shaders/Particle.glsl", Damage::Truncate},
                      Damage{"Sprite", "sprites/round_panel.svg", Damage::Truncate},
                      Damage{"MissingSprite", "sprites/circle.svg", Damage::Remove},
                      Damage{"TermsPage", "terms/terms.html", Damage::Truncate}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace
