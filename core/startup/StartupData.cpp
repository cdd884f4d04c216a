// Loading the shipped configuration and texts.
#include "core/startup/StartupData.h"

#include "audio/AudioSO.h"
#include "board/MaterialLibrarySO.h"
#include "board/PatternLibrarySO.h"
#include "board/SpriteLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/localization/Localization.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

namespace odlet {

std::string StartupData::DefaultConfigFolder() { return engine::Paths::AssetsPath() + "/config"; }

ConfigLoadResult StartupData::LoadConfiguration(const std::string& folder) {
    // The settings and the template library come first (LoadAll), then the
    // assets of the other subsystems, each in the entry it fills.
    return ConfigRegistry::LoadAll(
        folder, {
                    MaterialLibrarySO::Loader(),
                    SpriteLibrarySO::Loader(),
                    ConfigRegistry::Loader("AudioSO.json", ConfigRegistry::Audio),
                    ConfigRegistry::Loader("PatternPackLibrarySO.json", ConfigRegistry::PatternPackLibrary),
                    // Both check the names the packs use, so they come after them.
                    PatternLibrarySO::Loader(),
                    ThemeLibrarySO::Loader(),
                    ConfigRegistry::Loader("GameConfigSO.json", ConfigRegistry::GameConfig),
                    ConfigRegistry::Loader("VirtualMoneyPurchaseLibrarySO.json",
                                           ConfigRegistry::VirtualMoneyPurchaseLibrary),
                    ConfigRegistry::Loader("ObjectiveLibrarySO.json", ConfigRegistry::ObjectiveLibrary),
                });
}

bool StartupData::LoadLocalization(std::string& error) {
    std::string path = engine::Localization::ShippedTablePath();
    if (!engine::Localization::Main().StartUp()) {
        error = engine::Files::Exists(path) ? path + " could not be read" : path + " is missing";
        return false;
    }
    return true;
}

} // namespace odlet
