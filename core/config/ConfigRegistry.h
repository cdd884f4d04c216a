// The one place through which game code reaches its configuration assets.
#pragma once

#include "core/config/ConfigReader.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace odlet {

struct SettingsSO;
class TemplateLibrarySO;
// Defined by the subsystems that own them.
class MaterialLibrarySO;
class SpriteLibrarySO;
class AudioSO;
class PatternPackLibrarySO;
class PatternLibrarySO;
class ThemeLibrarySO;
class GameConfigSO;
class VirtualMoneyPurchaseLibrarySO;
class AchievementsSO;
class ObjectiveLibrarySO;
struct LinksSO;

// Static record of the read-only assets (the eleven of the game and the
// board's pattern catalogue), empty until start-up fills it and unchanged
// afterwards. The registry owns the assets it loads; tests may
// also point an entry at an asset of their own. The template library is the
// one entry that is not const: the view code registers its factories into it.
class ConfigRegistry {
public:
    // The entries, in the order start-up fills them.
    static const SettingsSO* Settings;
    static const MaterialLibrarySO* MaterialLibrary;
    static TemplateLibrarySO* TemplateLibrary;
    static const SpriteLibrarySO* SpriteLibrary;
    static const AudioSO* Audio;
    static const PatternPackLibrarySO* PatternPackLibrary;
    // The patterns the packs name, by name (the board's catalogue).
    static const PatternLibrarySO* PatternLibrary;
    static const ThemeLibrarySO* ThemeLibrary;
    static const GameConfigSO* GameConfig;
    static const VirtualMoneyPurchaseLibrarySO* VirtualMoneyPurchaseLibrary;
    static const AchievementsSO* Achievements;
    static const ObjectiveLibrarySO* ObjectiveLibrary;
    // The outside addresses of the settings panel and the rating request.
    static const LinksSO* Links;

    // How start-up loads an asset that another subsystem defines: its file
    // name in the configuration folder and the entry it fills, e.g.
    //     ConfigRegistry::Loader("GameConfigSO.json", ConfigRegistry::GameConfig)
    struct AssetLoader {
        std::string FileName;
        std::function<ConfigLoadResult(const std::string& folder)> Load;
    };
    template <typename T>
    static AssetLoader Loader(std::string fileName, T*& entry);

    // Reads one asset file of the folder into a new asset owned by the
    // registry and points the entry at it. On failure the entry is left as
    // it was and the result's Error names the file and the place.
    template <typename T>
    static ConfigLoadResult LoadAsset(const std::string& folder, const std::string& fileName, T*& entry);

    // Start-up's load: the settings and the template library, then the
    // other assets in the order given. Stops at the first asset that is
    // missing or malformed; its message is the one start-up shows. Warnings
    // (unknown keys) of every loaded asset are gathered.
    static ConfigLoadResult LoadAll(const std::string& folder, const std::vector<AssetLoader>& otherAssets = {});

    // Empties every entry and frees the assets the registry loaded (tests).
    static void Clear();

private:
    static void Keep(std::shared_ptr<const void> asset);
};

template <typename T>
ConfigRegistry::AssetLoader ConfigRegistry::Loader(std::string fileName, T*& entry) {
    std::string name = fileName;
    return {std::move(fileName), [name, &entry](const std::string& folder) { return LoadAsset(folder, name, entry); }};
}

template <typename T>
ConfigLoadResult ConfigRegistry::LoadAsset(const std::string& folder, const std::string& fileName, T*& entry) {
    using Asset = std::remove_const_t<T>;
    static_assert(ConfigRecord<Asset>, "a configuration asset describes its fields with Read(ConfigReader&)");
    auto asset = std::make_shared<Asset>();
    ConfigLoadResult result = ConfigReader::LoadFile(folder + "/" + fileName, *asset);
    if (result) {
        entry = asset.get();
        Keep(std::move(asset));
    }
    return result;
}

} // namespace odlet
