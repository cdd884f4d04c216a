// `odlet --check-data` passes on the shipped data and fails, naming the file,
// on a damaged copy of it: each kind of file the game reads at start is
// damaged once (configuration, the music generator's settings included,
// localization, fonts, shaders, sprites).
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The exit code stays -1 when the command couldn't be started or didn't exit normally. Tests that
// only want a non-zero code would accept that, so their expectations on the output are what show
// that the check really ran.
struct Outcome {
    int ExitCode = -1;
    std::string Output;
};

// Runs the built program through the shell and collects its output, with the error stream merged
// in so that messages on either stream are found. A non-empty folder is passed as ODLET_ASSETS_DIR
// for this one command. The path is put in single quotes, so spaces are fine but it must not
// contain a single quote itself.
Outcome RunCheckData(const std::string& assetsFolder) {
    std::string command = std::string(ODLET_BUILD_DIR) + "/app/odlet --check-data 2>&1";
    if (!assetsFolder.empty()) command = "ODLET_ASSETS_DIR='" + assetsFolder + "' " + command;
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    // A read takes at most 511 characters; a longer line arrives in pieces that are joined again
    // in Output.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) outcome.Output += buffer.data();
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code has to be extracted from it.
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
    // The JSON stops where a value is due. The unnamed stream closes at the end of the statement,
    // so the text is on disk before the check starts.
    std::ofstream(copy / "config" / "GameConfigSO.json") << "{ \"NbPatternPerDeckItem\": ";
    // A second fault in another file: both names are expected below, so the check must not stop at
    // the first one.
    fs::remove(copy / "localization" / "terms.json");

    Outcome outcome = RunCheckData(copy.string());
    EXPECT_NE(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find("GameConfigSO.json"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("terms.json is missing"), std::string::npos) << outcome.Output;
}

// A copy of the shipped data to damage, and the check run on it.
Outcome CheckDamagedCopy(const std::string& name, const std::function<void(const std::filesystem::path&)>& damage) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder(name);
    fs::copy(ODLET_ASSETS_DIR, folder.FsPath(), fs::copy_options::recursive);
    damage(folder.FsPath());
    // The check runs while the folder is still in scope; the returned Outcome holds its own copy
    // of the text.
    return RunCheckData(folder.Path());
}

TEST(CheckData, ReadsTheMusicGeneratorSettingsToo) {
    // Each case swaps one text for another. The first breaks the JSON syntax with a bracket where
    // a colon is due. The other two still parse and are caught only by checking values: a clip
    // name that doesn't exist, and a minus sign that would turn a tempo of 80 into -80.
    struct Case {
        const char* what;
        std::string from, to; // a text of the shipped file and what replaces it
        std::vector<std::string> said;
    } cases[] = {
        {"a malformed file", "\"Instruments\"", "\"Instruments\" [", {"MusicGeneratorSettingsSO.json"}},
        {"a clip the game does not make",
         "\"Pluck\"",
         "\"Banjo\"",
         {"MusicGeneratorSettingsSO.json", "no clip named \"Banjo\""}},
        {"a tempo the sequencer would repair", "\"MinTempo\": ", "\"MinTempo\": -", {"MinTempo below 1"}},
    };
    for (const Case& c : cases) {
        Outcome outcome = CheckDamagedCopy("check-music", [&](const std::filesystem::path& copy) {
            std::filesystem::path file = copy / "config" / "MusicGeneratorSettingsSO.json";
            std::ifstream in(file);
            // The extra parentheses keep this from being read as a function declaration.
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            size_t at = text.find(c.from);
            // Guards against a settings file that no longer contains the text. ASSERT leaves only
            // the lambda, so the check still runs, on an unchanged copy, and the expectations
            // after it fail as well.
            ASSERT_NE(at, std::string::npos) << c.what;
            text.replace(at, c.from.size(), c.to);
            std::ofstream(file, std::ios::trunc) << text;
        });
        EXPECT_NE(outcome.ExitCode, 0) << c.what << "\n" << outcome.Output;
        for (const std::string& text : c.said)
            EXPECT_NE(outcome.Output.find(text), std::string::npos) << c.what << ": " << text << "\n" << outcome.Output;
    }
}

TEST(CheckData, FailsAndNamesThePlaceOfADamagedBoardCatalogue) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder("check-data-board");
    const fs::path& copy = folder.FsPath();
    fs::copy(ODLET_ASSETS_DIR, copy, fs::copy_options::recursive);
    fs::path patterns = copy / "config" / "PatternLibrarySO.json";
    std::string text;
    {
        // The inner block closes the reader before the same file is opened for writing.
        std::ifstream in(patterns);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The search is literal, spacing included, and takes the first match. The message expected
    // below names _patterns[0] and Layers[0], so the first "dots" in the shipped file has to
    // belong to the first layer of the first pattern.
    size_t motif = text.find("\"Motif\": \"dots\"");
    // Stops the test here, since replacing at npos would throw.
    ASSERT_NE(motif, std::string::npos);
    text.replace(motif, std::string("\"Motif\": \"dots\"").size(), "\"Motif\": \"dotz\"");
    std::ofstream(patterns) << text;

    Outcome outcome = RunCheckData(copy.string());
    EXPECT_NE(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(
        outcome.Output.find("PatternLibrarySO.json: _patterns[0].Material.Layers[0].Motif: unknown layer art \"dotz\""),
        std::string::npos)
        << outcome.Output;
}

// One file of each kind, damaged the way a cut download or a bad disk does.
struct Damage {
    // Used in the temporary folder's name and as the test's name, so it must be unique and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Relative to the root of the assets folder.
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
    // Keeps the first half, rounded down: 1001 bytes become 500.
    case Damage::Truncate: fs::resize_file(file, fs::file_size(file) / 2); break;
    case Damage::RandomBytes: {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // A fixed seed gives the same bytes on each run, so a failure can be repeated. The
        // unsigned arithmetic wraps around by definition, and the top eight bits are used because
        // the low bits of such a generator repeat quickly.
        uint32_t state = 20261229;
        for (int i = 0; i < 4096; ++i) {
            state = state * 1664525u + 1013904223u;
            out.put(char(state >> 24));
        }
        // Leaving the block closes the stream, so all 4096 bytes are written before the check
        // reads the file.
        break;
    }
    case Damage::Remove: fs::remove(file); break;
    }
    Outcome outcome = RunCheckData(copy.string());
    // Exactly 1 is asked for, not just any failure: a crash, a program that can't be started or
    // the -1 of RunCheckData doesn't count as a detected fault.
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Output;
    EXPECT_NE(outcome.Output.find("data check FAILED"), std::string::npos) << outcome.Output;
    // Only the file name is expected, without its folder: "config/AudioSO.json" has to appear as
    // "AudioSO.json".
    EXPECT_NE(outcome.Output.find(fs::path(GetParam().file).filename().string()), std::string::npos) << outcome.Output;
}

// Each entry runs as a test of its own, with its name as the suffix, as in
// CheckData/DamagedFile.FailsTheCheckAndIsNamed/Font. A new kind of file is covered by adding an
// entry here.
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
