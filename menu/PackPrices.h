// The pack browser's prices and the purchase decision, apart from any window.
// A normal pack's price follows its kind: a wood pack costs twice the base
// wood, a gold pack twice the base gold, a wood-and-gold pack both bases; a
// pack token stands in for the coin part, else the coin price of the current
// row is due. A special pack costs its own price in coins alone: no wood, no
// gold, no token, and the browser shows and checks that price.
#pragma once

#include "progress/ProgressEnums.h"
#include "progress/ShardCollection.h"

#include <string>

namespace odlet {

// What the player holds, as far as a pack purchase goes.
struct PackWallet {
    int Wood = 0;
    int Gold = 0;
    int Coins = 0;
    int Tokens = 0;
};

// The price line the browser shows for one pack kind (and, for a special
// pack, one pack), with the checks the purchase reads.
struct PackPriceQuote {
    PackTypeEnum Kind = PackTypeEnum::Wood;
    int PriceInWood = 0;
    int PriceInGold = 0;
    int PriceInCoin = 0;
    bool HasEnoughWood = true;
    bool HasEnoughGold = true;
    bool HasEnoughToken = false;
    bool ShowWood = false;
    bool ShowGold = false;
    // Exactly one of the two shows.
    bool ShowToken = false;
    bool ShowCoin = true;
    // "stock/price" for the shown blocks.
    std::string WoodText;
    std::string GoldText;
    std::string CoinText;
};

// baseWood and baseGold: the next normal pack's base prices; coinPrice: its
// coin price when no token is held; specialPrice: the pack's own price (special packs).
PackPriceQuote QuotePackPrice(PackTypeEnum kind, int baseWood, int baseGold, int coinPrice, int specialPrice,
                              const PackWallet& wallet);

enum class PackBuyDecisionEnum {
    Buy,
    RefuseIncomplete,    // nothing selected, or a pack still being collected
    RefuseAlreadyOwned,  // never paid twice
    RefuseNotEnoughWood, // gold is enough
    RefuseNotEnoughGold, // wood is enough
    RefuseNotEnoughWoodAndGold,
    RefuseNotEnoughCoin, // no token and too few coins
};

// The menu's checks in order: a complete pack selected, not owned, wood and gold, then the coins.
PackBuyDecisionEnum DecidePackBuy(const PackPriceQuote& quote, bool hasSelection,
                                  PatternPackCollectionItemState selectedState, bool alreadyOwned, int coinStock);
// The refusal's toast; none for Buy.
const char* ToastOf(PackBuyDecisionEnum decision);

} // namespace odlet
