// Buying with virtual money, and the shop's opening and closing.
#include "menu/view/PurchaseController.h"

#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/PurchaseRules.h"
#include "menu/view/ShopUIController.h"
#include "progress/GameCompletion.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"

namespace odlet {

namespace {

constexpr float ToastDuration = 3.2f;

} // namespace

// Both pointers may be null: without a shop the display and close calls do nothing, and without a
// record purchases go to the player's.
PurchaseController::PurchaseController(ShopUIController* shop, GameCompletion* record)
    : _shopUIController(shop), _record(record) {}

// Looked up at each call and not cached, so the player's record is the one that UserDataManager
// holds at that moment.
GameCompletion& PurchaseController::Record() const { return _record ? *_record : UserDataManager::GameCompletion(); }

// An empty key means there is nothing to say. A key that translates to nothing, or a missing
// message box, also ends silently.
void PurchaseController::Toast(const std::string& key) const {
    if (key.empty()) return;
    std::string text = engine::Localization::Main().Translate(key);
    if (text.empty()) return;
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0, ToastDuration);
}

bool PurchaseController::IsShopActive() const { return _shopUIController && _shopUIController->IsActive(); }

// Runs in fixed steps: check the request, pay through the record, carry out the special effect,
// update the shop, then raise the event. A refusal at either of the first two steps returns before
// any later one.
void PurchaseController::AttemptPurchaseVirtualMoneyItem(const VirtualMoneyPurchaseSO& item) {
    using namespace purchase_rules;
    GameCompletion& record = Record();
    SpecialPurchaseEnum special = SpecialOf(item, ConfigRegistry::VirtualMoneyPurchaseLibrary);

    // A purchase is paid once: none while another is being applied (a
    // handler of the event buying again) and none from a shop sliding out.
    PurchaseRequest request;
    request.IsObsolete = item.IsObsolete();
    request.IsRefill = special == SpecialPurchaseEnum::RefillSkippers;
    request.SkipperStockAcceptsRefill = record.SkipperStock().AcceptRefill();
    // A shop that is still sliding out counts as busy, as does a payment already under way further
    // up the call stack.
    request.IsBusy = _isPaying || (_shopUIController && _shopUIController->IsHiding());
    if (PurchaseCheckEnum check = CheckRequest(request); check != PurchaseCheckEnum::Accepted) {
        DebugHelper::Log("(PurchaseController) " + item.ID() + " refused before payment (" +
                         std::to_string(static_cast<int>(check)) + ")");
        Toast(AnswerOf(check).ToastKey);
        return;
    }

    // Set before the record is touched, because the transaction may call back into this method.
    // Both ways out below clear it; a new early return must do so too, or later purchases would be
    // refused as busy.
    _isPaying = true;
    AttemptTransacResultEnum result = record.AttemptTransacPurchaseVirtualMoneyItem(item);
    if (result != AttemptTransacResultEnum::Success) {
        _isPaying = false;
        // The answer depends on whether the shop is open. The shop pointer is used unchecked when
        // ShopAnswers is set, so AnswerOf must set it only when told that the shop is active.
        RefusalAnswer answer = AnswerOf(result, item.VirtualMoneyType(), IsShopActive());
        if (answer.ShopAnswers)
            _shopUIController->PurchaseController_OnVirtualMoneyItemPurchaseFailed(item);
        else
            Toast(answer.ToastKey);
        return;
    }

    // Reached only after a successful payment. An ordinary item needs nothing here, as the
    // transaction has already applied it.
    if (special == SpecialPurchaseEnum::RefillSkippers) {
        record.SkipperStock().RefillSkippers();
        // The payment is saved already: the full stock is written at once
        // too, so a run that ends now does not lose what was paid for.
        if (&record == &UserDataManager::GameCompletion()) UserDataManager::SaveSkipperStockDateTimes();
    } else if (special == SpecialPurchaseEnum::ReloadObjective) {
        record.TransacMoveToNextObjective();
    }
    // In the skippers-only view a success closes the shop; otherwise the shop stays open and is
    // told which item was bought.
    if (IsShopActive()) {
        if (_shopUIController->Filter() == ShopFilterEnum::SkippersOnly)
            CloseShop();
        else
            _shopUIController->PurchaseController_OnVirtualMoneyItemPurchased(item);
    }
    // Cleared before the event goes out: by now the payment, its effect and the shop update are
    // done, so a listener may start another purchase.
    _isPaying = false;
    _purchased.Raise(this, VirtualMoneyPurchaseEventArgs(&item));
}

engine::Routine PurchaseController::DoDisplayShop(ShopFilterEnum filter) {
    if (!_shopUIController) co_return;
    co_await _shopUIController->DoDisplayPanel(filter);
}

void PurchaseController::CloseShop() {
    // The shop's hide plays the button sound.
    if (_shopUIController) _shopUIController->HidePanel();
}

// Tests the object's own active flag rather than IsShopActive, and hides at once instead of
// through HidePanel, which CloseShop uses.
void PurchaseController::Cleanup() {
    if (_shopUIController && _shopUIController->GetGameObject()->ActiveSelf()) _shopUIController->HideAtOnce();
}

} // namespace odlet
