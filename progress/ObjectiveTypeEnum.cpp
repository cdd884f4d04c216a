// Text form of the objective kinds.
#include "progress/ObjectiveTypeEnum.h"

namespace odlet {

// Uses the enumerator's value as the table index, so the strings must keep the enumeration's
// order; a value outside 0 to 8 gives "Unknown".
const char* ToString(ObjectiveTypeEnum type) {
    static const char* const names[NbObjectiveTypeEnum] = {
        "CollectVirtualMoney", "FinishAGame",       "CompleteAPack",       "BuyAPack", "ConsumeBooster", "DoFlip",
        "OpenAChest",          "FlawlessOdletRush", "CollectMissingShards"};
    int index = static_cast<int>(type);
    return index >= 0 && index < NbObjectiveTypeEnum ? names[index] : "Unknown";
}

} // namespace odlet
