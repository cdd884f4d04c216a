// Each subsystem's configuration assets, and the data check.
#include "app/GameAssets.h"

#include "app/AchievementsSO.h"
#include "audio/AudioSO.h"
#include "audio/MusicGeneratorSettingsSO.h"
#include "board/MaterialLibrarySO.h"
#include "board/PatternLibrarySO.h"
#include "board/SpriteLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/LinksSO.h"
#include "core/startup/StartupChecks.h"
#include "core/startup/StartupData.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <string>

namespace odlet {

void GameAssets::Register() {
    StartupData::SetAssetLoaders({
        MaterialLibrarySO::Loader(),
        SpriteLibrarySO::Loader(),
        ConfigRegistry::Loader("AudioSO.json", ConfigRegistry::Audio),
        ConfigRegistry::Loader("PatternPackLibrarySO.json", ConfigRegistry::PatternPackLibrary),
        // Both check the names the packs use, so they come after them.
        PatternLibrarySO::Loader(),
        ThemeLibrarySO::Loader(),
        ConfigRegistry::Loader("GameConfigSO.json", ConfigRegistry::GameConfig),
        ConfigRegistry::Loader("VirtualMoneyPurchaseLibrarySO.json", ConfigRegistry::VirtualMoneyPurchaseLibrary),
        ConfigRegistry::Loader("ObjectiveLibrarySO.json", ConfigRegistry::ObjectiveLibrary),
        ConfigRegistry::Loader("AchievementsSO.json", ConfigRegistry::Achievements),
        ConfigRegistry::Loader("LinksSO.json", ConfigRegistry::Links),
    });
}

namespace {

bool Report(const ConfigLoadResult& result, std::ostream& out) {
    for (const std::string& warning : result.Warnings) out << "warning: " << warning << "\n";
    if (!result) out << "error: " << result.Error << "\n";
    return static_cast<bool>(result);
}

} // namespace

bool GameAssets::CheckData(std::ostream& out) {
    Register();
    const std::string folder = StartupData::DefaultConfigFolder();
    bool ok = Report(StartupData::LoadConfiguration(folder), out);
    std::string error;
    if (!StartupData::LoadLocalization(error)) {
        out << "error: " << error << "\n";
        ok = false;
    }
    // The music generator reads its own file when the sound starts; a problem
    // there would only show as silent or repaired music.
    ok = Report(MusicGeneratorSettingsSO::CheckFile(folder + "/" + MusicGeneratorSettingsSO::FileName), out) && ok;
    // Every font, shader and sprite, and the terms page.
    ok = StartupChecks::CheckShippedFiles(out) && ok;
    out << (ok ? "data check passed" : "data check FAILED") << "\n";
    return ok;
}

} // namespace odlet
