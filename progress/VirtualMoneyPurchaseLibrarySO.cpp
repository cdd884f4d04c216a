// Reading the purchase catalogue and recognising the special purchases.
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include "progress/ProgressConfigEnumNames.h"

namespace odlet {

void VirtualMoneyPurchaseSO::Read(ConfigReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_virtualMoneyType", _virtualMoneyType);
    reader.Field("_price", _price);
    reader.Field("_payouts", _payouts);
    reader.Field("_obsolete", _obsolete);
}

const VirtualMoneyPurchaseSO* VirtualMoneyPurchaseLibrarySO::Get(const std::string& id) const {
    for (const VirtualMoneyPurchaseSO& purchase : _purchases)
        if (purchase.ID() == id) return &purchase;
    return nullptr;
}

bool VirtualMoneyPurchaseLibrarySO::IsContinueWithCoinPurchase(const VirtualMoneyPurchaseSO& purchase) const {
    // Every id starts with an empty prefix: a library without one would take
    // every purchase of the game screen for a continue.
    return !_continueWithCoin_ID_StartWith.empty() && purchase.ID().starts_with(_continueWithCoin_ID_StartWith);
}

void VirtualMoneyPurchaseLibrarySO::Read(ConfigReader& reader) {
    reader.Field("_purchases", _purchases);
    reader.Field("_refillSkipper", _refillSkipper);
    reader.Field("_reloadObjective", _reloadObjective);
    reader.Field("_continueWithCoin_ID_StartWith", _continueWithCoin_ID_StartWith);
}

} // namespace odlet
