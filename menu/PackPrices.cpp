// The pack browser's prices and the purchase decision.
#include "menu/PackPrices.h"

namespace odlet {

namespace {

// Turns a pack kind, the base prices and the wallet into a quote, then decides from that quote
// whether a purchase goes through. QuotePackPrice must run first, as DecidePackBuy trusts its
// HasEnough flags and compares only the coins itself. ToastOf then maps a refusal to its text key.
std::string StockOverPrice(int stock, int price) { return std::to_string(stock) + "/" + std::to_string(price); }

} // namespace

PackPriceQuote QuotePackPrice(PackTypeEnum kind, int baseWood, int baseGold, int coinPrice, int specialPrice,
                              const PackWallet& wallet) {
    PackPriceQuote quote;
    quote.Kind = kind;
    switch (kind) {
    case PackTypeEnum::Wood:
        quote.ShowWood = true;
        // A base of 30 asks for 60; with 45 in stock the text reads 45/60 and HasEnoughWood is
        // false.
        quote.PriceInWood = 2 * baseWood;
        break;
    case PackTypeEnum::WoodAndGold:
        quote.ShowWood = quote.ShowGold = true;
        quote.PriceInWood = baseWood;
        quote.PriceInGold = baseGold;
        break;
    case PackTypeEnum::Gold:
        quote.ShowGold = true;
        quote.PriceInGold = 2 * baseGold;
        break;
    case PackTypeEnum::Special: break;
    }
    // A resource the kind does not ask for counts as enough, so DecidePackBuy can test both flags
    // without knowing the kind.
    quote.HasEnoughWood = !quote.ShowWood || wallet.Wood >= quote.PriceInWood;
    quote.HasEnoughGold = !quote.ShowGold || wallet.Gold >= quote.PriceInGold;
    if (quote.ShowWood) quote.WoodText = StockOverPrice(wallet.Wood, quote.PriceInWood);
    if (quote.ShowGold) quote.GoldText = StockOverPrice(wallet.Gold, quote.PriceInGold);

    if (kind == PackTypeEnum::Special) {
        // Paid in coins alone, at the pack's own price: a token is never spent on it.
        quote.HasEnoughToken = false;
        quote.PriceInCoin = specialPrice > 0 ? specialPrice : 0;
    } else if (wallet.Tokens > 0) {
        // One token covers the whole coin part, whatever the coin price.
        quote.HasEnoughToken = true;
        quote.PriceInCoin = 0;
    } else {
        // HasEnoughToken keeps its default of false here, and a negative price becomes 0.
        quote.PriceInCoin = coinPrice > 0 ? coinPrice : 0;
    }
    quote.ShowToken = quote.HasEnoughToken;
    quote.ShowCoin = !quote.HasEnoughToken;
    if (quote.ShowCoin) quote.CoinText = std::to_string(quote.PriceInCoin);
    return quote;
}

PackBuyDecisionEnum DecidePackBuy(const PackPriceQuote& quote, bool hasSelection,
                                  PatternPackCollectionItemState selectedState, bool alreadyOwned, int coinStock) {
    // Comes first because without a selection the other arguments describe no pack.
    if (!hasSelection || selectedState != PatternPackCollectionItemState::Complete)
        return PackBuyDecisionEnum::RefuseIncomplete;
    if (alreadyOwned) return PackBuyDecisionEnum::RefuseAlreadyOwned;
    // Has to precede the single tests, or a lack of both would be reported as a lack of wood
    // alone.
    if (!quote.HasEnoughWood && !quote.HasEnoughGold) return PackBuyDecisionEnum::RefuseNotEnoughWoodAndGold;
    if (!quote.HasEnoughWood) return PackBuyDecisionEnum::RefuseNotEnoughWood;
    if (!quote.HasEnoughGold) return PackBuyDecisionEnum::RefuseNotEnoughGold;
    // The stock comes from the caller rather than the quote, and holding exactly the price is
    // enough.
    if (!quote.HasEnoughToken && coinStock < quote.PriceInCoin) return PackBuyDecisionEnum::RefuseNotEnoughCoin;
    return PackBuyDecisionEnum::Buy;
}

// Returns null for Buy, so the caller must test the result before using it as a string.
const char* ToastOf(PackBuyDecisionEnum decision) {
    switch (decision) {
    case PackBuyDecisionEnum::RefuseIncomplete: return "desc/refuse_buypatternpack_incomplete";
    case PackBuyDecisionEnum::RefuseAlreadyOwned: return "desc/refuse_buypatternpack_owned";
    case PackBuyDecisionEnum::RefuseNotEnoughWood: return "desc/refuse_buy_notenoughwood";
    case PackBuyDecisionEnum::RefuseNotEnoughGold: return "desc/refuse_buy_notenoughgold";
    case PackBuyDecisionEnum::RefuseNotEnoughWoodAndGold: return "desc/refuse_buy_notenoughwoodandgold";
    case PackBuyDecisionEnum::RefuseNotEnoughCoin: return "desc/refuse_buy_notenoughcoin";
    default: return nullptr;
    }
}

} // namespace odlet
