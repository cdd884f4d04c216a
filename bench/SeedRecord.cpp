// seed_record FOLDER: writes into FOLDER the record of a player past the
// tutorial with three packs, the terms accepted and the games service's
// sign-in prompt answered, so that a start of the game on that folder stays
// on the menu (bench/measure-start measures the still menu that way).
#include "core/startup/LoadingScreen.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "tests/support/SeededRecord.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_record FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    engine::Log::SetConsoleEnabled(false);
    auto useFolder = [&] {
        engine::Paths::SetDataFolder(folder);
        engine::Paths::SetCacheFolder(folder + "/cache");
    };
    useFolder();
    std::string problem;
    if (!testing_support::SeedRecord({}, odlet::Tutorial::LastStep, 3, &problem)) {
        std::fprintf(stderr, "seed_record: %s\n", problem.c_str());
        return 1;
    }
    // The reset after seeding forgot the folder.
    useFolder();
    engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000000);
    engine::PreferenceStore::SetInt("Games_Auth_Preference", 0);
    if (!engine::PreferenceStore::Save()) {
        std::fprintf(stderr, "seed_record: the preferences could not be written\n");
        return 1;
    }
    return 0;
}
