// Storage of the registry's entries and the start-up load of every asset.
#include "core/config/ConfigRegistry.h"

#include "core/config/SettingsSO.h"
#include "core/config/TemplateLibrarySO.h"
#include "core/util/DebugHelper.h"
#include "engine/base/ProcessState.h"

namespace odlet {

// Loads the configuration assets at start-up and holds them until a reset. The entries are plain
// pointers that own nothing; the shared pointers in OwnedAssets keep the objects alive. LoadAll
// runs the loaders in turn, each filling its entry and handing the asset to Keep, and Clear undoes
// both halves. A reset hook registered during static initialisation calls Clear, so a load after
// the reset starts from empty entries.
const SettingsSO* ConfigRegistry::Settings = nullptr;
const MaterialLibrarySO* ConfigRegistry::MaterialLibrary = nullptr;
TemplateLibrarySO* ConfigRegistry::TemplateLibrary = nullptr;
const SpriteLibrarySO* ConfigRegistry::SpriteLibrary = nullptr;
const AudioSO* ConfigRegistry::Audio = nullptr;
const PatternPackLibrarySO* ConfigRegistry::PatternPackLibrary = nullptr;
const PatternLibrarySO* ConfigRegistry::PatternLibrary = nullptr;
const ThemeLibrarySO* ConfigRegistry::ThemeLibrary = nullptr;
const GameConfigSO* ConfigRegistry::GameConfig = nullptr;
const VirtualMoneyPurchaseLibrarySO* ConfigRegistry::VirtualMoneyPurchaseLibrary = nullptr;
const AchievementsSO* ConfigRegistry::Achievements = nullptr;
const ObjectiveLibrarySO* ConfigRegistry::ObjectiveLibrary = nullptr;
const LinksSO* ConfigRegistry::Links = nullptr;

namespace {

// A function-local static is built on first use, so it depends on no order among static
// initialisers. A shared pointer to const void still destroys its asset correctly, because it
// keeps the deleter of the type it was made with.
std::vector<std::shared_ptr<const void>>& OwnedAssets() {
    static std::vector<std::shared_ptr<const void>> assets;
    return assets;
}

} // namespace

void ConfigRegistry::Keep(std::shared_ptr<const void> asset) { OwnedAssets().push_back(std::move(asset)); }

ConfigLoadResult ConfigRegistry::LoadAll(const std::string& folder, const std::vector<AssetLoader>& otherAssets) {
    std::vector<AssetLoader> loaders{Loader("SettingsSO.json", Settings),
                                     Loader("TemplateLibrarySO.json", TemplateLibrary)};
    loaders.insert(loaders.end(), otherAssets.begin(), otherAssets.end());

    ConfigLoadResult all;
    for (const AssetLoader& loader : loaders) {
        ConfigLoadResult result = loader.Load(folder);
        // Merged before the check below, so the warnings of a failing asset are reported too.
        all.Warnings.insert(all.Warnings.end(), result.Warnings.begin(), result.Warnings.end());
        if (!result) {
            all.Ok = false;
            all.Error = result.Error;
            // Assets loaded before the failure stay owned and their entries stay set until Clear.
            return all;
        }
    }
    DebugHelper::Log("(ConfigRegistry) Loaded " + std::to_string(loaders.size()) + " configuration assets from " +
                     folder);
    return all;
}

void ConfigRegistry::Clear() {
    Settings = nullptr;
    MaterialLibrary = nullptr;
    TemplateLibrary = nullptr;
    SpriteLibrary = nullptr;
    Audio = nullptr;
    PatternPackLibrary = nullptr;
    PatternLibrary = nullptr;
    ThemeLibrary = nullptr;
    GameConfig = nullptr;
    VirtualMoneyPurchaseLibrary = nullptr;
    Achievements = nullptr;
    ObjectiveLibrary = nullptr;
    Links = nullptr;
    // Freed last, so that no entry points at a destroyed asset in between.
    OwnedAssets().clear();
}

namespace {

[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::ConfigRegistry", [] { ConfigRegistry::Clear(); });

} // namespace

} // namespace odlet
