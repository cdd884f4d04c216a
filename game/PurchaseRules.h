// The rules of buying with virtual money that need no window: how a buy
// button looks and whether it can be pressed, which price tier a rank
// selects, which special purchase an item is, and how a refused purchase is
// answered. The shop, the purchase controller and the game screen's panels
// all follow them.
#pragma once

#include "progress/ProgressEnums.h"

#include <string>

namespace odlet {

class VirtualMoneyPurchaseSO;
class VirtualMoneyPurchaseLibrarySO;

namespace purchase_rules {

// The currency picture a buy button shows.
enum class BuyButtonIconEnum { None, Wood, Gold, CoinDark, CoinLight };

struct BuyButtonLook {
    bool ShowPrice = false;
    bool ShowIcon = false;
    bool ShowOwnedMark = false;
    BuyButtonIconEnum Icon = BuyButtonIconEnum::None;
    // The price in the disabled text colour.
    bool PriceDisabled = false;
    bool Pressable = false;
};

// An owned item shows its mark and cannot be pressed. Otherwise the price and
// its currency show, disabled when the item is obsolete or not enabled; the
// button can be pressed when enabled (or forced pressable with a disabled
// look) and the item is still on sale. With no item at all nothing shows and
// nothing can be pressed.
BuyButtonLook LookOf(const VirtualMoneyPurchaseSO* purchase, bool isOwned, bool isEnabled,
                     bool forceDisableInteractable);

// A tiered button: an index at or past the last tier selects the last one;
// a negative index, or a button without tiers, selects none (-1).
int SelectTier(int index, int nbTiers);
// The tier the mode-token panel asks for: the tenth at platinum, else the
// one below the rank; rank 0 has none below it and takes the first.
int TierIndexForRank(int rank, bool isPlatinum);

// The special purchases, recognised by identifier, never by object.
enum class SpecialPurchaseEnum { None, RefillSkippers, ReloadObjective };
SpecialPurchaseEnum SpecialOf(const VirtualMoneyPurchaseSO& purchase, const VirtualMoneyPurchaseLibrarySO* library);

// Why a purchase is refused before it reaches the record.
enum class PurchaseCheckEnum {
    Accepted,
    // No longer on sale.
    Obsolete,
    // A skipper refill while the stock still holds two or more: paying would buy nothing.
    RefillNotNeeded,
    // A second request while one is being applied, or from a shop that is closing.
    AlreadyPaying,
};
struct PurchaseRequest {
    bool IsObsolete = false;
    bool IsRefill = false;
    bool SkipperStockAcceptsRefill = true;
    bool IsBusy = false;
};
PurchaseCheckEnum CheckRequest(const PurchaseRequest& request);

// How a refusal is answered: a toast of that term, or the open shop's own
// answer to a coin shortage (its toast, a little later, and its list back at
// the top). Empty key and no shop answer: nothing to say (a success).
struct RefusalAnswer {
    std::string ToastKey;
    bool ShopAnswers = false;
};
RefusalAnswer AnswerOf(AttemptTransacResultEnum result, VirtualMoneyTypeEnum currency, bool isShopActive);
RefusalAnswer AnswerOf(PurchaseCheckEnum check);

// Which of the two unlimited modes' currencies buys its tokens by tier.
constexpr VirtualMoneyTypeEnum MoneyTypeOfGameMode(GameModeEnum mode) {
    return mode == GameModeEnum::UnlimitedTime ? VirtualMoneyTypeEnum::Gold : VirtualMoneyTypeEnum::Wood;
}

} // namespace purchase_rules
} // namespace odlet
