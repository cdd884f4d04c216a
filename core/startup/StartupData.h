// The shipped data start-up cannot go on without: every configuration asset,
// loaded into ConfigRegistry, and the localization table. Main loads them at
// start-up; `odlet --check-data` loads them to report problems.
#pragma once

#include "core/config/ConfigReader.h"

#include <string>

namespace odlet {

class StartupData {
public:
    // assets/config of the shipped data.
    static std::string DefaultConfigFolder();
    // Every asset, the settings first. Stops at the first file that is
    // missing or malformed; its message names the file.
    static ConfigLoadResult LoadConfiguration(const std::string& folder);
    // The shipped term table into the main localization service; false with
    // the reason when it cannot be read.
    static bool LoadLocalization(std::string& error);
};

} // namespace odlet
