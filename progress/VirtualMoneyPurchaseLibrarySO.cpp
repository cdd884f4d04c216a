// Reading the purchase catalogue and recognising the special purchases.
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include "progress/ProgressConfigEnumNames.h"

namespace odlet {

// Loads the purchase catalogue and turns ids into entries of it. Read fills the purchases and the
// ids that name the special ones, Get is the lookup by id, and the tier, coin-offer and checking
// methods all go through it. The pointers handed out point into _purchases, so they hold only
// until that vector changes, for example through another Read.
void VirtualMoneyPurchaseSO::Read(ConfigReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_virtualMoneyType", _virtualMoneyType);
    reader.Field("_price", _price);
    reader.Field("_payouts", _payouts);
    reader.Field("_obsolete", _obsolete);
}

// Linear scan for an exact match: of two entries with the same id, the first wins.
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

// Keeps one result per id in the same order, with null where Get finds nothing, so a position
// still works as a rank. Ids {a, x, b} with x unknown give {a, null, b}; test each pointer before
// use.
std::vector<const VirtualMoneyPurchaseSO*>
VirtualMoneyPurchaseLibrarySO::Resolve(const std::vector<std::string>& ids) const {
    std::vector<const VirtualMoneyPurchaseSO*> purchases;
    purchases.reserve(ids.size());
    for (const std::string& id : ids) purchases.push_back(Get(id));
    return purchases;
}

// Any mode other than UnlimitedTime gets the flip tiers, without an error. TokenForCoin branches
// the same way.
std::vector<const VirtualMoneyPurchaseSO*> VirtualMoneyPurchaseLibrarySO::TokenTiers(GameModeEnum mode) const {
    return Resolve(mode == GameModeEnum::UnlimitedTime ? _unlimitedTimeTokenTiers : _unlimitedFlipTokenTiers);
}

const VirtualMoneyPurchaseSO* VirtualMoneyPurchaseLibrarySO::TokenForCoin(GameModeEnum mode) const {
    return Get(mode == GameModeEnum::UnlimitedTime ? _unlimitedTimeTokenForCoin : _unlimitedFlipTokenForCoin);
}

// The continue prefix is not checked, since it is the start of an id and not an id. An unknown id
// named in two places is listed twice.
std::vector<std::string> VirtualMoneyPurchaseLibrarySO::UnknownIds() const {
    std::vector<std::string> unknown;
    // An id left empty names nothing: it is not unknown.
    auto check = [&](const std::string& id) {
        if (!id.empty() && !Get(id)) unknown.push_back(id);
    };
    for (const std::string& id :
         {_refillSkipper, _reloadObjective, _unlimitedTimeTokenForCoin, _unlimitedFlipTokenForCoin})
        check(id);
    for (const auto* list : {&_shopBoosterItems, &_unlimitedTimeTokenTiers, &_unlimitedFlipTokenTiers})
        for (const std::string& id : *list) check(id);
    return unknown;
}

void VirtualMoneyPurchaseLibrarySO::Read(ConfigReader& reader) {
    reader.Field("_purchases", _purchases);
    reader.Field("_refillSkipper", _refillSkipper);
    reader.Field("_reloadObjective", _reloadObjective);
    reader.Field("_continueWithCoin_ID_StartWith", _continueWithCoin_ID_StartWith);
    reader.Field("_shopBoosterItems", _shopBoosterItems);
    reader.Field("_unlimitedTimeTokenTiers", _unlimitedTimeTokenTiers);
    reader.Field("_unlimitedTimeTokenForCoin", _unlimitedTimeTokenForCoin);
    reader.Field("_unlimitedFlipTokenTiers", _unlimitedFlipTokenTiers);
    reader.Field("_unlimitedFlipTokenForCoin", _unlimitedFlipTokenForCoin);
}

} // namespace odlet
