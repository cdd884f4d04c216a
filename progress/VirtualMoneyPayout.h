// One reward line (a kind and a quantity), as authored in purchases, objective
// rewards, the tutorial's free boosters and the level-completion gifts.
#pragma once

#include <vector>

namespace odlet {

class ConfigReader;

enum class VirtualMoneyPayoutType {
    Booster_TimeFreeze = 0,
    Booster_Hint = 1,
    Booster_OdletBomb = 2,
    Booster_FlipBunch = 3,
    GameModeToken_UnlimitedTime = 4,
    GameModeToken_UnlimitedFlip = 5,
    VirtualMoney_Wood = 6,
    VirtualMoney_Gold = 7,
    VirtualMoney_Coin = 8,
    Shard = 9,
    PatternPackToken = 10,
};
constexpr int NbVirtualMoneyPayoutType = 11;

// Authored data: read-only once loaded.
class VirtualMoneyPayout {
public:
    VirtualMoneyPayout() = default;
    VirtualMoneyPayout(VirtualMoneyPayoutType type, int quantity) : _payoutType(type), _quantity(quantity) {}

    VirtualMoneyPayoutType PayoutType() const { return _payoutType; }
    int Quantity() const { return _quantity; }
    bool operator==(const VirtualMoneyPayout&) const = default;

    // Saved inside objectives as part of the progress record.
    template <class Archive>
    void serialize(Archive& ar);
    // Authored with the keys "_payoutType" and "_quantity".
    void Read(ConfigReader& reader);

private:
    VirtualMoneyPayoutType _payoutType = VirtualMoneyPayoutType::Booster_TimeFreeze;
    int _quantity = 0;
};

// A holder of one payout list, so that a configuration can hold a list of lists.
struct VirtualMoneyPayoutListWrapper {
    std::vector<VirtualMoneyPayout> InnerList;
    void Read(ConfigReader& reader);
};

// True for the four booster kinds.
constexpr bool IsBoosterPayout(VirtualMoneyPayoutType type) {
    return type >= VirtualMoneyPayoutType::Booster_TimeFreeze && type <= VirtualMoneyPayoutType::Booster_FlipBunch;
}

} // namespace odlet

#include "progress/SaveFormat.h"

namespace odlet {

template <class Archive>
void VirtualMoneyPayout::serialize(Archive& ar) {
    save_format::Enum32(ar, _payoutType, NbVirtualMoneyPayoutType);
    ar(_quantity);
}

} // namespace odlet
