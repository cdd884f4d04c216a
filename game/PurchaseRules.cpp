// The rules of buying with virtual money.
#include "game/PurchaseRules.h"

#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"

namespace odlet::purchase_rules {

BuyButtonLook LookOf(const VirtualMoneyPurchaseSO* purchase, bool isOwned, bool isEnabled,
                     bool forceDisableInteractable) {
    BuyButtonLook look;
    // Ownership is tested before the null check, so an owned item shows its mark even without a
    // purchase.
    if (isOwned) {
        look.ShowOwnedMark = true;
        return look;
    }
    if (!purchase) return look;
    // Drives the look only; whether the button can be pressed is worked out separately below.
    bool disabled = purchase->IsObsolete() || !isEnabled;
    switch (purchase->VirtualMoneyType()) {
    case VirtualMoneyTypeEnum::Wood: look.Icon = BuyButtonIconEnum::Wood; break;
    case VirtualMoneyTypeEnum::Gold: look.Icon = BuyButtonIconEnum::Gold; break;
    case VirtualMoneyTypeEnum::Coin:
        look.Icon = disabled ? BuyButtonIconEnum::CoinLight : BuyButtonIconEnum::CoinDark;
        break;
    }
    look.ShowIcon = true;
    look.ShowPrice = true;
    look.PriceDisabled = disabled;
    // With isEnabled false and forceDisableInteractable true, the price looks disabled yet the
    // button can be pressed. An obsolete purchase never can.
    look.Pressable = (isEnabled || forceDisableInteractable) && !purchase->IsObsolete();
    return look;
}

int SelectTier(int index, int nbTiers) {
    // -1 means no tier. Too high an index is clamped instead: with 3 tiers, 5 gives 2.
    if (nbTiers <= 0 || index < 0) return -1;
    return index >= nbTiers ? nbTiers - 1 : index;
}

int TierIndexForRank(int rank, bool isPlatinum) {
    if (isPlatinum) return 10;
    // Ranks count from 1 and indexes from 0, so rank 4 gives 3; rank 0 or below shares index 0
    // with rank 1. There is no upper bound here, unlike in SelectTier.
    return rank > 0 ? rank - 1 : 0;
}

SpecialPurchaseEnum SpecialOf(const VirtualMoneyPurchaseSO& purchase, const VirtualMoneyPurchaseLibrarySO* library) {
    // Without the empty test, two purchases lacking an ID would compare as equal.
    if (!library || purchase.ID().empty()) return SpecialPurchaseEnum::None;
    // Compares IDs, not addresses, so another object with the same ID matches too.
    if (const VirtualMoneyPurchaseSO* refill = library->RefillSkippers(); refill && refill->ID() == purchase.ID())
        return SpecialPurchaseEnum::RefillSkippers;
    if (const VirtualMoneyPurchaseSO* reload = library->ReloadObjective(); reload && reload->ID() == purchase.ID())
        return SpecialPurchaseEnum::ReloadObjective;
    return SpecialPurchaseEnum::None;
}

PurchaseCheckEnum CheckRequest(const PurchaseRequest& request) {
    // The first check that fails gives the answer: an obsolete purchase asked for during a payment
    // gets AlreadyPaying, not Obsolete.
    if (request.IsBusy) return PurchaseCheckEnum::AlreadyPaying;
    if (request.IsObsolete) return PurchaseCheckEnum::Obsolete;
    if (request.IsRefill && !request.SkipperStockAcceptsRefill) return PurchaseCheckEnum::RefillNotNeeded;
    return PurchaseCheckEnum::Accepted;
}

RefusalAnswer AnswerOf(AttemptTransacResultEnum result, VirtualMoneyTypeEnum currency, bool isShopActive) {
    switch (result) {
    case AttemptTransacResultEnum::Success: return {};
    case AttemptTransacResultEnum::ExceedMaximum: return {"desc/refuse_buy_maximumreached", false};
    case AttemptTransacResultEnum::NotEnoughVirtualMoney:
        // The currency matters for this result only; the other results ignore it.
        switch (currency) {
        case VirtualMoneyTypeEnum::Coin:
            // The open shop answers in its own way; a closed one leaves the
            // player a toast all the same.
            if (isShopActive) return {"", true};
            return {"desc/refuse_buy_notenoughcoin", false};
        case VirtualMoneyTypeEnum::Wood: return {"desc/refuse_buy_notenoughwood", false};
        case VirtualMoneyTypeEnum::Gold: return {"desc/refuse_buy_notenoughgold", false};
        }
    }
    // Catches a result or currency outside the cases, with the same default answer as Success.
    return {};
}

RefusalAnswer AnswerOf(PurchaseCheckEnum check) {
    switch (check) {
    case PurchaseCheckEnum::Accepted:
    // Shares the default answer of Accepted, so a second press during a payment brings no message
    // of its own.
    case PurchaseCheckEnum::AlreadyPaying: return {};
    case PurchaseCheckEnum::Obsolete: return {"desc/refuse_buy_unavailable", false};
    case PurchaseCheckEnum::RefillNotNeeded: return {"desc/refuse_refill_skippers_notneeded", false};
    }
    return {};
}

} // namespace odlet::purchase_rules
