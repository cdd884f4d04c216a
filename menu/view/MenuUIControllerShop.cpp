// The menu's shop button, the skipper strip and the virtual-money purchases.
#include "menu/view/MenuUIController.h"

namespace odlet {

void MenuUIController::OnShopButtonClick() { PassGate(MenuControlEnum::Shop); }
void MenuUIController::OnSkipperStockButtonClick() { PassGate(MenuControlEnum::SkipperStock); }
engine::Routine MenuUIController::DoOpenShop(ShopFilterEnum) { co_return; }
void MenuUIController::StartSkipperStripShow(float) {}
void MenuUIController::RefreshSkipperStrip() {}
bool MenuUIController::IsShopOpen() const { return false; }
void MenuUIController::BackFromShop() {}
void MenuUIController::SubscribeToPurchases() {}
void MenuUIController::UnsubscribeFromPurchases() {}
void MenuUIController::PurchaseController_OnVirtualMoneyItemPurchasedEvent(const VirtualMoneyPurchaseEventArgs&) {}

} // namespace odlet
