// The catalogue of virtual-money purchases and the ones with a special effect:
// the skipper refill, the objective reload and the continue-with-coins tiers.
// Authored in assets/config/VirtualMoneyPurchaseLibrarySO.json and read-only
// once loaded (ConfigRegistry::VirtualMoneyPurchaseLibrary). Our scenes are
// built in code, so they reach each purchase by its id here.
#pragma once

#include "progress/VirtualMoneyPurchaseSO.h"

#include <string>
#include <vector>

namespace odlet {

class ConfigReader;

class VirtualMoneyPurchaseLibrarySO {
public:
    // Every purchase of the catalogue, and one by id (none when unknown).
    const std::vector<VirtualMoneyPurchaseSO>& Purchases() const { return _purchases; }
    const VirtualMoneyPurchaseSO* Get(const std::string& id) const;

    // The special purchases, recognised by id.
    const VirtualMoneyPurchaseSO* RefillSkippers() const { return Get(_refillSkipper); }
    const VirtualMoneyPurchaseSO* ReloadObjective() const { return Get(_reloadObjective); }
    bool IsContinueWithCoinPurchase(const VirtualMoneyPurchaseSO& purchase) const;
    const std::string& ContinueWithCoinIdPrefix() const { return _continueWithCoin_ID_StartWith; }

    // What the screens sell, by id: the shop's eleven booster items in
    // their order, and the mode-token panel's offers of each unlimited mode
    // (its price tiers by rank, and its coin offer). An id the catalogue
    // does not hold gives none at its place.
    std::vector<const VirtualMoneyPurchaseSO*> ShopBoosterItems() const { return Resolve(_shopBoosterItems); }
    std::vector<const VirtualMoneyPurchaseSO*> TokenTiers(GameModeEnum mode) const;
    const VirtualMoneyPurchaseSO* TokenForCoin(GameModeEnum mode) const;
    // Every id named above that the catalogue does not hold.
    std::vector<std::string> UnknownIds() const;

    void Read(ConfigReader& reader);

private:
    std::vector<const VirtualMoneyPurchaseSO*> Resolve(const std::vector<std::string>& ids) const;

    std::vector<VirtualMoneyPurchaseSO> _purchases;
    std::string _refillSkipper;
    std::string _reloadObjective;
    std::string _continueWithCoin_ID_StartWith;
    std::vector<std::string> _shopBoosterItems;
    std::vector<std::string> _unlimitedTimeTokenTiers;
    std::string _unlimitedTimeTokenForCoin;
    std::vector<std::string> _unlimitedFlipTokenTiers;
    std::string _unlimitedFlipTokenForCoin;
};

} // namespace odlet
