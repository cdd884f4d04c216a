// The progress code's view of the configuration registry.
#include "progress/ProgressContext.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"

namespace odlet::progress_context {

// Forwards each configuration question to ConfigRegistry, so progress code need not include the
// registry itself. The pointers are dereferenced unchecked, so the registry must be filled before
// any of these calls. Settings are read afresh on each call, and nothing is cached here.
const GameConfigSO& GameConfig() { return *ConfigRegistry::GameConfig; }
const PatternPackLibrarySO& PatternPackLibrary() { return *ConfigRegistry::PatternPackLibrary; }
const ObjectiveLibrarySO& ObjectiveLibrary() { return *ConfigRegistry::ObjectiveLibrary; }

int NbSlotInDeck() { return ConfigRegistry::Settings->NbSlotInDeck; }
int NbSkipperStockSize() { return ConfigRegistry::Settings->NbSkipperStockIncrease_2; }
float NbSecondsToRefillOneSkipper() { return ConfigRegistry::Settings->NbSecondsToRefillOneSkipper; }
int MaximumNbBoostersAllowed() { return ConfigRegistry::Settings->MaximumNbBoostersAllowed; }
int SaveDataVersion() { return ConfigRegistry::Settings->SaveDataVersion; }

} // namespace odlet::progress_context
