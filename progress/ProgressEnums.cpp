// Text forms of the shared enumerations.
#include "progress/ProgressEnums.h"

namespace odlet {

const char* ToString(VirtualMoneyTypeEnum type) {
    switch (type) {
    case VirtualMoneyTypeEnum::Wood: return "Wood";
    case VirtualMoneyTypeEnum::Gold: return "Gold";
    case VirtualMoneyTypeEnum::Coin: return "Coin";
    }
    return "Unknown";
}

} // namespace odlet
