// Buys virtual-money items and opens and closes the shop, for every screen,
// from "Global Controllers". A buy button hands it an item; it applies the
// purchase through the progress record, carries out the two special items
// (the skipper refill, the objective change), answers refusals with toasts,
// updates the open shop and tells the screens of each success.
#pragma once

#include "core/widgets/IGlobalComponent.h"
#include "engine/scene/Component.h"
#include "game/view/IPurchaseController.h"

namespace odlet {

class GameCompletion;
class ShopUIController;

class PurchaseController : public engine::Component, public IPurchaseController, public IGlobalComponent {
public:
    // The record bought from; the player's when none is given.
    explicit PurchaseController(ShopUIController* shop, GameCompletion* record = nullptr);

    // IPurchaseController.
    void AttemptPurchaseVirtualMoneyItem(const VirtualMoneyPurchaseSO& item) override;
    engine::Routine DoDisplayShop(ShopFilterEnum filter) override;
    void CloseShop() override;
    bool IsShopActive() const override;
    engine::Event<VirtualMoneyPurchaseEventArgs>& OnVirtualMoneyItemPurchasedEvent() override { return _purchased; }

    void OnVirtualMoneyBuyButtonClick(const VirtualMoneyPurchaseSO& item) { AttemptPurchaseVirtualMoneyItem(item); }
    void OnBackFromShopPanelButtonClick() { CloseShop(); }
    ShopUIController* Shop() const { return _shopUIController; }

    // A scene change: the shop goes at once.
    void Cleanup() override;

private:
    GameCompletion& Record() const;
    void Toast(const std::string& key) const;

    ShopUIController* _shopUIController;
    GameCompletion* _record;
    engine::Event<VirtualMoneyPurchaseEventArgs> _purchased;
    bool _isPaying = false;
};

} // namespace odlet
