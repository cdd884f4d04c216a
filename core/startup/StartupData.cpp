// Loading the shipped configuration and texts.
#include "core/startup/StartupData.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/ProcessState.h"
#include "engine/localization/Localization.h"

namespace odlet {

namespace {

std::vector<ConfigRegistry::AssetLoader>& Loaders() {
    static std::vector<ConfigRegistry::AssetLoader> loaders;
    return loaders;
}

[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::StartupData", [] { Loaders().clear(); });

} // namespace

std::string StartupData::DefaultConfigFolder() { return engine::Paths::AssetsPath() + "/config"; }

void StartupData::SetAssetLoaders(std::vector<ConfigRegistry::AssetLoader> loaders) { Loaders() = std::move(loaders); }

const std::vector<ConfigRegistry::AssetLoader>& StartupData::AssetLoaders() { return Loaders(); }

ConfigLoadResult StartupData::LoadConfiguration(const std::string& folder) {
    // The settings and the template library come first (LoadAll), then the
    // assets of the other subsystems, each in the entry it fills.
    return ConfigRegistry::LoadAll(folder, Loaders());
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
