// One item the player buys with wood, gold or coins. Authored data, loaded
// with the purchase library from assets/config/VirtualMoneyPurchaseLibrarySO.json.
#pragma once

#include "progress/ProgressEnums.h"
#include "progress/VirtualMoneyPayout.h"

#include <memory>
#include <string>
#include <vector>

namespace odlet {

class ConfigReader;

class VirtualMoneyPurchaseSO {
public:
    VirtualMoneyPurchaseSO() = default;
    VirtualMoneyPurchaseSO(std::string id, VirtualMoneyTypeEnum type, int price,
                           std::vector<VirtualMoneyPayout> payouts, bool obsolete = false)
        : _id(std::move(id)), _virtualMoneyType(type), _price(price), _payouts(std::move(payouts)),
          _obsolete(obsolete) {}

    // Purchases are compared by identifier, never by object identity.
    const std::string& ID() const { return _id; }
    VirtualMoneyTypeEnum VirtualMoneyType() const { return _virtualMoneyType; }
    int Price() const { return _price; }
    const std::vector<VirtualMoneyPayout>& Payouts() const { return _payouts; }
    // No longer on sale: shown disabled, cannot be bought.
    bool IsObsolete() const { return _obsolete; }

    // Authored as one entry of the purchase library.
    void Read(ConfigReader& reader);

private:
    std::string _id;
    VirtualMoneyTypeEnum _virtualMoneyType = VirtualMoneyTypeEnum::Coin;
    int _price = 0;
    std::vector<VirtualMoneyPayout> _payouts;
    bool _obsolete = false;
};

} // namespace odlet
