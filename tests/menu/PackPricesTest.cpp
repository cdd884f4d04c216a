// The browser's prices per pack kind and its purchase refusals: a wood pack
// costs twice the base wood, a gold pack twice the base gold, a wood-and-gold
// pack both bases; a token replaces the coins; a special pack costs its own
// price in coins alone. The purchase is refused for an incomplete or owned
// pack, for missing wood or gold, and for missing coins without a token.
#include "menu/PackPrices.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace odlet {
namespace {

using K = PackTypeEnum;
using D = PackBuyDecisionEnum;

// The four amounts differ from one another, so a quote that mixes up two of them shows in the
// results. A wood pack comes to 2 x 100 = 200 wood, a gold pack to 2 x 40 = 80 gold, and a
// wood-and-gold pack to 100 wood and 40 gold.
constexpr int BaseWood = 100, BaseGold = 40, CoinPrice = 250, SpecialPrice = 150;

// One row of the price table: a pack kind and a wallet go in, the remaining fields are the quote
// expected back. The wallet's numbers are wood, gold, coins and tokens, in that order.
struct PriceCase {
    K Kind;
    PackWallet Wallet;
    int Wood, Gold, Coin;
    // A resource the pack does not ask for counts as enough, since a stock of 0 covers a price of
    // 0. The token flag is different: it stays false for a special pack even with tokens in the
    // wallet.
    bool EnoughWood, EnoughGold, EnoughToken;
    bool ShowWood, ShowGold, ShowToken;
    // Written as stock/price, for example "150/200"; empty when the kind does not ask for that
    // resource.
    const char* WoodText;
    const char* GoldText;
};

class PackPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PackPriceTest, QuotesTheKindsPrice) {
    const PriceCase& c = GetParam();
    PackPriceQuote q = QuotePackPrice(c.Kind, BaseWood, BaseGold, CoinPrice, SpecialPrice, c.Wallet);
    EXPECT_EQ(q.PriceInWood, c.Wood);
    EXPECT_EQ(q.PriceInGold, c.Gold);
    EXPECT_EQ(q.PriceInCoin, c.Coin);
    EXPECT_EQ(q.HasEnoughWood, c.EnoughWood);
    EXPECT_EQ(q.HasEnoughGold, c.EnoughGold);
    EXPECT_EQ(q.HasEnoughToken, c.EnoughToken);
    EXPECT_EQ(q.ShowWood, c.ShowWood);
    EXPECT_EQ(q.ShowGold, c.ShowGold);
    EXPECT_EQ(q.ShowToken, c.ShowToken);
    // Both are bools, so being unequal means exactly one of them is true.
    EXPECT_NE(q.ShowToken, q.ShowCoin) << "the token or the coins, never both";
    EXPECT_EQ(q.WoodText, c.WoodText);
    EXPECT_EQ(q.GoldText, c.GoldText);
}

// The stocks sit on the boundary: 200 wood against a price of 200 is enough, while 39 gold against
// 40 and 79 against 80 are not. A token turns the coin price to 0 for the ordinary kinds; the
// special row holds 3 tokens and is still quoted 150 coins.
INSTANTIATE_TEST_SUITE_P(
    Table, PackPriceTest,
    ::testing::Values(
        // Wood: twice the base wood, no gold.
        PriceCase{K::Wood, {150, 0, 0, 0}, 200, 0, CoinPrice, false, true, false, true, false, false, "150/200", ""},
        PriceCase{K::Wood, {200, 0, 0, 1}, 200, 0, 0, true, true, true, true, false, true, "200/200", ""},
        // Wood and gold: both bases.
        PriceCase{K::WoodAndGold,
                  {100, 39, 0, 0},
                  100,
                  40,
                  CoinPrice,
                  true,
                  false,
                  false,
                  true,
                  true,
                  false,
                  "100/100",
                  "39/40"},
        // Gold: twice the base gold, no wood.
        PriceCase{K::Gold, {0, 80, 0, 2}, 0, 80, 0, true, true, true, false, true, true, "", "80/80"},
        PriceCase{K::Gold, {999, 79, 0, 0}, 0, 80, CoinPrice, true, false, false, false, true, false, "", "79/80"},
        // Special: its own price in coins; a token is neither shown nor spent.
        PriceCase{K::Special, {0, 0, 0, 3}, 0, 0, SpecialPrice, true, true, false, false, false, false, "", ""}));

// The last two arguments before the wallet are the ordinary coin price and the special one; the
// kind decides which is read, so the special pack shows 300 and ignores 1250. With a token the
// line is empty rather than "0".
TEST(PackPriceTest, TheCoinLineShowsThePriceInDecimal) {
    EXPECT_EQ(QuotePackPrice(K::Wood, BaseWood, BaseGold, 1250, 0, {}).CoinText, "1250");
    EXPECT_EQ(QuotePackPrice(K::Special, BaseWood, BaseGold, 1250, 300, {}).CoinText, "300");
    EXPECT_EQ(QuotePackPrice(K::Wood, BaseWood, BaseGold, 1250, 0, {0, 0, 0, 1}).CoinText, "");
}

// Prices of -5 and -20 both come out as 0, so the clamp holds for the ordinary coin price and for
// the special price alike.
TEST(PackPriceTest, ANegativePriceIsNeverQuoted) {
    PackPriceQuote normal = QuotePackPrice(K::Wood, BaseWood, BaseGold, -5, 0, {});
    EXPECT_EQ(normal.PriceInCoin, 0);
    PackPriceQuote special = QuotePackPrice(K::Special, BaseWood, BaseGold, CoinPrice, -20, {});
    EXPECT_EQ(special.PriceInCoin, 0);
}

// One row of the decision table. The wallet serves twice: it is quoted first, then its coins are
// handed to the decision separately.
struct BuyCase {
    const char* Name;
    K Kind;
    PackWallet Wallet;
    bool HasSelection;
    PatternPackCollectionItemState State;
    bool Owned;
    D Decision;
};

class PackBuyTest : public ::testing::TestWithParam<BuyCase> {};

TEST_P(PackBuyTest, DecidesInTheMenusOrder) {
    const BuyCase& c = GetParam();
    PackPriceQuote q = QuotePackPrice(c.Kind, BaseWood, BaseGold, CoinPrice, SpecialPrice, c.Wallet);
    // The quote tells whether wood, gold and token suffice, but the coins held must be passed
    // beside it to be compared with the coin price.
    EXPECT_EQ(DecidePackBuy(q, c.HasSelection, c.State, c.Owned, c.Wallet.Coins), c.Decision) << c.Name;
}

using St = PatternPackCollectionItemState;
// Covers any price in this table with coins alone; holding no token, it makes the coin path the
// one that pays.
const PackWallet Rich{1000, 1000, 1000, 0};

// Shortages are one unit deep where the limit matters: 99 wood against 100, 39 gold against 40,
// 249 coins against 250, 149 against 150. Wood and gold missing together give a refusal of their
// own instead of the first one found.
INSTANTIATE_TEST_SUITE_P(
    Table, PackBuyTest,
    ::testing::Values(
        BuyCase{"rich, complete", K::WoodAndGold, Rich, true, St::Complete, false, D::Buy},
        BuyCase{"nothing selected", K::Wood, Rich, false, St::Complete, false, D::RefuseIncomplete},
        BuyCase{"collecting", K::Wood, Rich, true, St::Collecting, false, D::RefuseIncomplete},
        BuyCase{"mysterious", K::Gold, Rich, true, St::Mysterious, false, D::RefuseIncomplete},
        BuyCase{"already owned", K::Gold, Rich, true, St::Complete, true, D::RefuseAlreadyOwned},
        BuyCase{"wood short", K::WoodAndGold, {99, 40, 1000, 0}, true, St::Complete, false, D::RefuseNotEnoughWood},
        BuyCase{"gold short", K::WoodAndGold, {100, 39, 1000, 0}, true, St::Complete, false, D::RefuseNotEnoughGold},
        BuyCase{
            "both short", K::WoodAndGold, {0, 0, 1000, 1}, true, St::Complete, false, D::RefuseNotEnoughWoodAndGold},
        BuyCase{"wood pack, gold is not asked", K::Wood, {200, 0, 1000, 0}, true, St::Complete, false, D::Buy},
        BuyCase{"no token, coins short",
                K::Wood,
                {200, 0, CoinPrice - 1, 0},
                true,
                St::Complete,
                false,
                D::RefuseNotEnoughCoin},
        BuyCase{"a token, no coins", K::Wood, {200, 0, 0, 1}, true, St::Complete, false, D::Buy},
        BuyCase{"special, enough coins", K::Special, {0, 0, SpecialPrice, 0}, true, St::Complete, false, D::Buy},
        BuyCase{"special, a token does not pay",
                K::Special,
                {0, 0, SpecialPrice - 1, 5},
                true,
                St::Complete,
                false,
                D::RefuseNotEnoughCoin}));

// Buy has no toast and yields a null pointer, so a caller must check for null before using the key
// as text.
TEST(PackBuyTest, EveryRefusalHasItsToast) {
    EXPECT_EQ(ToastOf(D::Buy), nullptr);
    EXPECT_STREQ(ToastOf(D::RefuseIncomplete), "desc/refuse_buypatternpack_incomplete");
    EXPECT_STREQ(ToastOf(D::RefuseNotEnoughWood), "desc/refuse_buy_notenoughwood");
    EXPECT_STREQ(ToastOf(D::RefuseNotEnoughGold), "desc/refuse_buy_notenoughgold");
    EXPECT_STREQ(ToastOf(D::RefuseNotEnoughWoodAndGold), "desc/refuse_buy_notenoughwoodandgold");
    EXPECT_STREQ(ToastOf(D::RefuseNotEnoughCoin), "desc/refuse_buy_notenoughcoin");
    EXPECT_STREQ(ToastOf(D::RefuseAlreadyOwned), "desc/refuse_buypatternpack_owned");
}

} // namespace
} // namespace odlet
