// The buy button of one virtual-money purchase: its price and currency, or
// the owned mark, and a press that asks the purchase controller to buy. The
// shop's items, the game screen's panels and the objective panels reuse it;
// the tiered variant picks its purchase among price tiers by an index.
#pragma once

#include "core/widgets/UIBuilder.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Transform;
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class VirtualMoneyPurchaseSO;

class ShopVirtualMoneyBuyButtonUIController : public engine::Component {
public:
    struct Views {
        engine::Button* BuyButton = nullptr;
        engine::Image* VirtualMoneyImage = nullptr;
        engine::TextLabel* PriceText = nullptr;
        engine::Image* StatusImage = nullptr;
    };

    ShopVirtualMoneyBuyButtonUIController(const Views& views, const VirtualMoneyPurchaseSO* purchase);
    // A button with its currency picture, its price and its owned mark, placed in the parent.
    static ShopVirtualMoneyBuyButtonUIController* Create(engine::Transform* parent, const std::string& name,
                                                         const UIPlacement& placement,
                                                         const VirtualMoneyPurchaseSO* purchase);
    static Views CreateViews(engine::Transform* parent, const std::string& name, const UIPlacement& placement);

    const VirtualMoneyPurchaseSO* VirtualMoneyPurchase() const { return _virtualMoneyPurchase; }
    void RefreshView(bool isOwned, bool isEnabled, bool forceDisableInteractable);
    // Bound to the button.
    void OnBuyButtonClick();
    // A panel that is closing refuses its buttons' presses, so an item is
    // never paid twice while the panel slides out.
    void SetAcceptsPresses(std::function<bool()> acceptsPresses) { _acceptsPresses = std::move(acceptsPresses); }
    const Views& GetViews() const { return _views; }
    // The item sold, for a button made before the catalogue was loaded.
    void SetPurchase(const VirtualMoneyPurchaseSO* purchase) { _virtualMoneyPurchase = purchase; }

private:
    Views _views;
    const VirtualMoneyPurchaseSO* _virtualMoneyPurchase;
    std::function<bool()> _acceptsPresses;
};

class ShopMultiVirtualMoneyBuyButtonUIController : public ShopVirtualMoneyBuyButtonUIController {
public:
    ShopMultiVirtualMoneyBuyButtonUIController(const Views& views, std::vector<const VirtualMoneyPurchaseSO*> upgrades);
    static ShopMultiVirtualMoneyBuyButtonUIController* Create(engine::Transform* parent, const std::string& name,
                                                              const UIPlacement& placement,
                                                              std::vector<const VirtualMoneyPurchaseSO*> upgrades);

    // Selects a tier (the last one past the end, none below 0); callers refresh afterwards.
    void SetPurchaseIndex(int index);
    int PurchaseIndex() const { return _index; }
    int NbTiers() const { return int(_upgrades.size()); }

private:
    std::vector<const VirtualMoneyPurchaseSO*> _upgrades;
    int _index = -1;
};

} // namespace odlet
