// What the screens ask of the purchase controller on "Global Controllers":
// buy one virtual-money item, open and close the shop, and hear of every
// purchase that succeeds. The game screen's panels reach it through this
// interface; the menu's shop implements it.
#pragma once

#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "progress/AnimateMenuPanelEventArgs.h"
#include "progress/ProgressEnums.h"

namespace odlet {

class VirtualMoneyPurchaseSO;

class IPurchaseController {
public:
    virtual ~IPurchaseController() = default;

    // Pays for the item and grants it, or answers the refusal with a toast.
    virtual void AttemptPurchaseVirtualMoneyItem(const VirtualMoneyPurchaseSO& item) = 0;
    // Opens the shop in a view; ends when it has opened.
    virtual engine::Routine DoDisplayShop(ShopFilterEnum filter) = 0;
    virtual void CloseShop() = 0;
    // The shop is open and not closing.
    virtual bool IsShopActive() const = 0;
    // Raised once after each purchase that succeeded.
    virtual engine::Event<VirtualMoneyPurchaseEventArgs>& OnVirtualMoneyItemPurchasedEvent() = 0;

    // The one on "Global Controllers", or none (before start-up, in tests).
    static IPurchaseController* Find();
};

} // namespace odlet
