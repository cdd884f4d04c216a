// Buying with virtual money, without a window: how a buy button looks and
// whether it can be pressed, the price tiers, the special purchases, the
// checks made before paying and the answers to refusals; and the shipped
// catalogue names only purchases it holds.
#include "game/PurchaseRules.h"

#include "core/config/ConfigReader.h"
#include "progress/ProgressConfigEnumNames.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"

#include <gtest/gtest.h>

#include <optional>

namespace odlet {
namespace {

using namespace purchase_rules;

// --- the buy button's look ---------------------------------------------------------------

struct LookCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and made of
    // letters and digits, without spaces.
    const char* Name;
    // Empty stands for a button that has no item to sell.
    std::optional<VirtualMoneyPurchaseSO> Purchase;
    // Force lets a disabled button be pressed without changing its disabled look; it does not help
    // an owned, obsolete or absent item.
    bool Owned, Enabled, Force;
    BuyButtonLook Expected;
};

// The price is fixed at 10, because the looks below vary with the currency and the obsolete flag,
// not with the amount.
VirtualMoneyPurchaseSO Item(VirtualMoneyTypeEnum type, bool obsolete = false) {
    return VirtualMoneyPurchaseSO("item", type, 10, {}, obsolete);
}

class BuyButtonLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(BuyButtonLookTest, ShowsAndAllowsWhatItShould) {
    const LookCase& c = GetParam();
    // LookOf takes a pointer, null meaning no item. The address points into the test parameter,
    // which outlives this call.
    BuyButtonLook look = LookOf(c.Purchase ? &*c.Purchase : nullptr, c.Owned, c.Enabled, c.Force);
    EXPECT_EQ(look.ShowPrice, c.Expected.ShowPrice);
    EXPECT_EQ(look.ShowIcon, c.Expected.ShowIcon);
    EXPECT_EQ(look.ShowOwnedMark, c.Expected.ShowOwnedMark);
    EXPECT_EQ(look.Icon, c.Expected.Icon);
    EXPECT_EQ(look.PriceDisabled, c.Expected.PriceDisabled);
    EXPECT_EQ(look.Pressable, c.Expected.Pressable);
}

using I = BuyButtonIconEnum;
// Being owned hides price and icon and blocks the press even when the button is enabled. Coin is
// the currency whose icon follows the state, dark on sale and light when disabled; wood keeps one
// icon on sale, as gold does when obsolete. The obsolete row with Force set shows that
// obsolescence wins over Force. The lambda at the end names the tests after their rows.
INSTANTIATE_TEST_SUITE_P(
    Looks, BuyButtonLookTest,
    ::testing::Values(
        LookCase{
            "Owned", Item(VirtualMoneyTypeEnum::Coin), true, true, false, {false, false, true, I::None, false, false}},
        LookCase{"CoinOnSale",
                 Item(VirtualMoneyTypeEnum::Coin),
                 false,
                 true,
                 false,
                 {true, true, false, I::CoinDark, false, true}},
        LookCase{"CoinDisabled",
                 Item(VirtualMoneyTypeEnum::Coin),
                 false,
                 false,
                 false,
                 {true, true, false, I::CoinLight, true, false}},
        LookCase{"DisabledLookButPressable",
                 Item(VirtualMoneyTypeEnum::Coin),
                 false,
                 false,
                 true,
                 {true, true, false, I::CoinLight, true, true}},
        LookCase{"ObsoleteEvenForced",
                 Item(VirtualMoneyTypeEnum::Coin, true),
                 false,
                 true,
                 true,
                 {true, true, false, I::CoinLight, true, false}},
        LookCase{
            "Wood", Item(VirtualMoneyTypeEnum::Wood), false, true, false, {true, true, false, I::Wood, false, true}},
        LookCase{"GoldObsolete",
                 Item(VirtualMoneyTypeEnum::Gold, true),
                 false,
                 true,
                 false,
                 {true, true, false, I::Gold, true, false}},
        LookCase{"NoItem", std::nullopt, false, true, true, {false, false, false, I::None, false, false}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.Name); });

// --- tiers ------------------------------------------------------------------------------------

TEST(PurchaseTierTest, AnIndexPastTheEndTakesTheLastTierAndABelowZeroOneNone) {
    // Index is the tier asked for, counted from 0, and Expected the one given; -1 means there is
    // no tier to offer.
    struct Case {
        int Index, NbTiers, Expected;
    };
    // Past the end the index is clamped to the last tier: 12 of 10 gives 9, as does 10 of 10. With
    // no tiers there is no last one to fall back on, so even index 0 gives -1. A caller must
    // therefore check for a negative result before indexing a list.
    for (Case c : {Case{12, 10, 9}, Case{10, 10, 9}, Case{9, 10, 9}, Case{2, 10, 2}, Case{0, 10, 0}, Case{-1, 10, -1},
                   Case{0, 0, -1}, Case{5, 0, -1}})
        EXPECT_EQ(SelectTier(c.Index, c.NbTiers), c.Expected) << c.Index << " of " << c.NbTiers;
}

// Rank 3 gives index 2 and rank 1 gives index 0; rank 0 would give -1, which SelectTier treats as
// no tier, so it is held at 0. At platinum the rank no longer counts: 12 gives 10, and SelectTier
// then brings 10 down to 3 when there are four tiers.
TEST(PurchaseTierTest, TheTokenPanelAsksTheTierBelowTheRankTheTenthAtPlatinumAndTheFirstAtRankZero) {
    EXPECT_EQ(TierIndexForRank(3, false), 2);
    EXPECT_EQ(TierIndexForRank(1, false), 0);
    EXPECT_EQ(TierIndexForRank(0, false), 0) << "rank 0 has no tier below it: the first one";
    EXPECT_EQ(TierIndexForRank(12, true), 10);
    EXPECT_EQ(SelectTier(TierIndexForRank(12, true), 4), 3) << "platinum with fewer tiers takes the last";
}

// Normal gets Wood as well, so an answer of Wood does not by itself identify the UnlimitedFlip
// mode.
TEST(PurchaseMoneyTest, UnlimitedTimeTokensCostGoldAndUnlimitedFlipTokensWood) {
    EXPECT_EQ(MoneyTypeOfGameMode(GameModeEnum::UnlimitedTime), VirtualMoneyTypeEnum::Gold);
    EXPECT_EQ(MoneyTypeOfGameMode(GameModeEnum::UnlimitedFlip), VirtualMoneyTypeEnum::Wood);
    EXPECT_EQ(MoneyTypeOfGameMode(GameModeEnum::Normal), VirtualMoneyTypeEnum::Wood);
}

// --- special purchases, checks and answers ---------------------------------------------------

VirtualMoneyPurchaseLibrarySO Library() {
    VirtualMoneyPurchaseLibrarySO library;
    ConfigLoadResult result = ConfigReader::LoadText(R"({
        "_purchases": [
            {"_id": "refill", "_virtualMoneyType": "Coin", "_price": 15},
            {"_id": "reload", "_virtualMoneyType": "Coin", "_price": 5}],
        "_refillSkipper": "refill", "_reloadObjective": "reload",
        "_shopBoosterItems": ["refill", "missing"]})",
                                                     "library.json", library);
    // The unknown id does not make the load fail: the result is still Ok, and the id is reported
    // through UnknownIds.
    EXPECT_TRUE(result.Ok) << result.Error;
    return library;
}

TEST(SpecialPurchaseTest, TheSpecialPurchasesAreKnownByTheirIdNotTheirObject) {
    VirtualMoneyPurchaseLibrarySO library = Library();
    // Currency and price differ from the catalogue's entry, Gold 99 against Coin 15, and the
    // object is a fresh one; the matching id is enough.
    EXPECT_EQ(SpecialOf(VirtualMoneyPurchaseSO("refill", VirtualMoneyTypeEnum::Gold, 99, {}), &library),
              SpecialPurchaseEnum::RefillSkippers);
    EXPECT_EQ(SpecialOf(VirtualMoneyPurchaseSO("reload", VirtualMoneyTypeEnum::Coin, 1, {}), &library),
              SpecialPurchaseEnum::ReloadObjective);
    // The whole id must match: "refill2" merely begins like the refill's id and is an ordinary
    // purchase.
    EXPECT_EQ(SpecialOf(VirtualMoneyPurchaseSO("refill2", VirtualMoneyTypeEnum::Coin, 1, {}), &library),
              SpecialPurchaseEnum::None);
    // Without a library nothing can be special, even under a known id.
    EXPECT_EQ(SpecialOf(VirtualMoneyPurchaseSO("refill", VirtualMoneyTypeEnum::Coin, 1, {}), nullptr),
              SpecialPurchaseEnum::None);
    EXPECT_EQ(library.UnknownIds(), std::vector<std::string>({"missing"}));
    // Fatal on a mismatch, because the next line reads the element at index 1.
    ASSERT_EQ(library.ShopBoosterItems().size(), 2u);
    EXPECT_EQ(library.ShopBoosterItems()[1], nullptr) << "an unknown id keeps its place, empty";
}

// The request's four flags are, in order: obsolete, a skipper refill, refill needed, and a payment
// already under way. The third matters for refills; the other requests here simply set it to true.
TEST(PurchaseCheckTest, NothingIsPaidTwiceNorForNothing) {
    struct Case {
        PurchaseRequest Request;
        PurchaseCheckEnum Expected;
        const char* Toast;
    };
    // The last row sets every ground for refusal at once and still gets AlreadyPaying, so that
    // check comes before the others. Its toast is empty just like that of Accepted, which means a
    // caller must look at the check itself, not at an empty toast, to know whether to go on.
    const Case cases[] = {
        {{false, false, true, false}, PurchaseCheckEnum::Accepted, ""},
        {{true, false, true, false}, PurchaseCheckEnum::Obsolete, "desc/refuse_buy_unavailable"},
        {{false, true, false, false}, PurchaseCheckEnum::RefillNotNeeded, "desc/refuse_refill_skippers_notneeded"},
        {{false, true, true, false}, PurchaseCheckEnum::Accepted, ""},
        // A request while another is applied is dropped without a word.
        {{true, true, false, true}, PurchaseCheckEnum::AlreadyPaying, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRequest(c.Request), c.Expected);
        EXPECT_EQ(AnswerOf(c.Expected).ToastKey, c.Toast);
    }
}

// A refusal is answered either by a toast or by the shop, never by both. The shop takes over for a
// coin shortage while it is open; the toast is then empty. Reaching the maximum gives the same
// toast in both rows, whatever the currency and the shop's state, and Success gives neither
// answer.
TEST(PurchaseRefusalTest, EachRefusalHasItsToastAndTheOpenShopAnswersCoinShortages) {
    struct Case {
        AttemptTransacResultEnum Result;
        VirtualMoneyTypeEnum Currency;
        bool ShopActive;
        const char* Toast;
        bool ShopAnswers;
    };
    using R = AttemptTransacResultEnum;
    using M = VirtualMoneyTypeEnum;
    const Case cases[] = {
        {R::Success, M::Coin, true, "", false},
        {R::ExceedMaximum, M::Coin, true, "desc/refuse_buy_maximumreached", false},
        {R::ExceedMaximum, M::Gold, false, "desc/refuse_buy_maximumreached", false},
        {R::NotEnoughVirtualMoney, M::Wood, true, "desc/refuse_buy_notenoughwood", false},
        {R::NotEnoughVirtualMoney, M::Gold, false, "desc/refuse_buy_notenoughgold", false},
        {R::NotEnoughVirtualMoney, M::Coin, true, "", true},
        // With the shop closed the player still hears why.
        {R::NotEnoughVirtualMoney, M::Coin, false, "desc/refuse_buy_notenoughcoin", false},
    };
    for (const Case& c : cases) {
        RefusalAnswer answer = AnswerOf(c.Result, c.Currency, c.ShopActive);
        EXPECT_EQ(answer.ToastKey, c.Toast) << int(c.Result) << " " << int(c.Currency) << " " << c.ShopActive;
        EXPECT_EQ(answer.ShopAnswers, c.ShopAnswers) << int(c.Result) << " " << int(c.Currency);
    }
}

// --- the shipped catalogue ----------------------------------------------------------------------

TEST(ShippedPurchaseCatalogueTest, TheShopAndTheTokenPanelSellOnlyPurchasesOfTheCatalogue) {
    VirtualMoneyPurchaseLibrarySO library;
    ConfigLoadResult result =
        ConfigReader::LoadFile(std::string(ODLET_ASSETS_DIR) + "/config/VirtualMoneyPurchaseLibrarySO.json", library);
    ASSERT_TRUE(result.Ok) << result.Error;
    // A warning does not clear result.Ok, so each one is turned into a failure here to keep the
    // shipped file free of them.
    for (const std::string& warning : result.Warnings) ADD_FAILURE() << warning;
    // The streamed message is evaluated when the check fails, and the list then holds at least one
    // id, so front() is never called on an empty list.
    EXPECT_TRUE(library.UnknownIds().empty()) << library.UnknownIds().front();
    std::vector<const VirtualMoneyPurchaseSO*> items = library.ShopBoosterItems();
    ASSERT_EQ(items.size(), 11u);
    for (size_t i = 0; i < items.size(); ++i) {
        // Unknown ids leave null entries in the list, so the pointer is checked before it is read.
        ASSERT_NE(items[i], nullptr);
        // The three packs show four payout rows, the others one.
        EXPECT_GE(items[i]->Payouts().size(), i < 3 ? 4u : 1u) << items[i]->ID();
        EXPECT_GT(items[i]->Price(), 0) << items[i]->ID();
    }
    // The tiers' currency in the file must agree with MoneyTypeOfGameMode in the code: gold for
    // UnlimitedTime and wood for UnlimitedFlip. Changing one side alone breaks this loop.
    for (GameModeEnum mode : {GameModeEnum::UnlimitedTime, GameModeEnum::UnlimitedFlip}) {
        std::vector<const VirtualMoneyPurchaseSO*> tiers = library.TokenTiers(mode);
        EXPECT_EQ(tiers.size(), 11u) << "one per rank below platinum, the last for platinum";
        for (const VirtualMoneyPurchaseSO* tier : tiers) {
            ASSERT_NE(tier, nullptr);
            EXPECT_EQ(tier->VirtualMoneyType(), MoneyTypeOfGameMode(mode)) << tier->ID();
        }
        // Beside its tiers each of the two modes has one token purchase paid in coins, whatever
        // the tiers' own currency.
        ASSERT_NE(library.TokenForCoin(mode), nullptr);
        EXPECT_EQ(library.TokenForCoin(mode)->VirtualMoneyType(), VirtualMoneyTypeEnum::Coin);
    }
    ASSERT_NE(library.RefillSkippers(), nullptr);
    EXPECT_TRUE(library.RefillSkippers()->Payouts().empty()) << "the refill is the purchase controller's to grant";
}

} // namespace
} // namespace odlet
