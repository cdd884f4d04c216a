// The board's view of the settings.
#include "board/BoardSettings.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"

namespace odlet {

const SettingsSO& BoardSettings() {
    static const SettingsSO defaults;
    return ConfigRegistry::Settings ? *ConfigRegistry::Settings : defaults;
}

} // namespace odlet
