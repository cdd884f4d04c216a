// The menu's shop button, the skipper strip and the virtual-money purchases.
#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/PurchaseRules.h"
#include "game/view/IPurchaseController.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "menu/view/MenuUIController.h"
#include "progress/GameCompletion.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"

namespace odlet {

// Opening the shop goes through DoOpenShop, which looks up the purchase controller afresh and does
// nothing if there is none or the shop is already active. Purchases come back as events:
// SubscribeToPurchases connects the handler, which refreshes the counters and may close the reload
// panel. UnsubscribeFromPurchases has to end that connection before the menu goes away, since the
// handler captures this.
void MenuUIController::OnShopButtonClick() {
    if (!PassGate(MenuControlEnum::Shop)) return;
    StartRoutine(DoOpenShop(ShopFilterEnum::NoFilter));
}

void MenuUIController::OnSkipperStockButtonClick() {
    if (!PassGate(MenuControlEnum::SkipperStock)) return;
    if (!UserDataManager::GameCompletion().SkipperStock().AcceptRefill()) {
        // Nothing to refill: the strip only shrugs.
        if (SkipperStockPanelUIController* strip = _parts.SkipperStock) {
            engine::Transform* t = strip->GetTransform();
            // A punch still running on this transform is ended before the next begins, or both
            // would write its scale. SetTarget(t) below is what lets KillTarget find it.
            engine::TweenManager::KillTarget(t, true);
            engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                        {0.06f, 0.06f, 0}, 0.3f)
                ->SetTarget(t);
        }
        return;
    }
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    StartRoutine(DoOpenShop(ShopFilterEnum::SkippersOnly));
}

engine::Routine MenuUIController::DoOpenShop(ShopFilterEnum shopFilter) {
    IPurchaseController* purchases = IPurchaseController::Find();
    if (!purchases || purchases->IsShopActive()) co_return;
    co_await purchases->DoDisplayShop(shopFilter);
}

void MenuUIController::StartSkipperStripShow(float duration) {
    if (_parts.SkipperStock) StartRoutine(_parts.SkipperStock->DoWaitShow(duration));
}

void MenuUIController::RefreshSkipperStrip() {
    if (_parts.SkipperStock) _parts.SkipperStock->RefreshView();
}

bool MenuUIController::IsShopOpen() const {
    IPurchaseController* purchases = IPurchaseController::Find();
    return purchases && purchases->IsShopActive();
}

void MenuUIController::BackFromShop() {
    if (IPurchaseController* purchases = IPurchaseController::Find()) purchases->CloseShop();
}

void MenuUIController::SubscribeToPurchases() {
    IPurchaseController* purchases = IPurchaseController::Find();
    // Zero means not subscribed. A second call keeps the existing subscription rather than having
    // each purchase handled twice, and a call made with no controller leaves zero, so a later one
    // can still connect.
    if (!purchases || _purchaseSubscription) return;
    _purchaseSubscription = purchases->OnVirtualMoneyItemPurchasedEvent().Subscribe(
        [this](const void*, const VirtualMoneyPurchaseEventArgs& e) {
            PurchaseController_OnVirtualMoneyItemPurchasedEvent(e);
        });
}

void MenuUIController::UnsubscribeFromPurchases() {
    if (!_purchaseSubscription) return;
    if (IPurchaseController* purchases = IPurchaseController::Find())
        purchases->OnVirtualMoneyItemPurchasedEvent().Unsubscribe(_purchaseSubscription);
    // Cleared even when the controller is gone, or SubscribeToPurchases would refuse to connect
    // again.
    _purchaseSubscription = 0;
}

void MenuUIController::PurchaseController_OnVirtualMoneyItemPurchasedEvent(const VirtualMoneyPurchaseEventArgs& e) {
    RefreshMoneyCounters();
    // Counters are refreshed for an event without an item too; only the reload check needs the
    // item.
    if (!e.VirtualMoneyPurchase) return;
    if (purchase_rules::SpecialOf(*e.VirtualMoneyPurchase, ConfigRegistry::VirtualMoneyPurchaseLibrary) ==
        purchase_rules::SpecialPurchaseEnum::ReloadObjective)
        StartRoutine(DoShowReloadObjectivePanel(false));
}

} // namespace odlet
