// The no-skipper panel's rules: the offers of a display, when waiting turns
// into a skip, the coin continue's price tiers, and what each continue does.
#include "game/ContinueRules.h"

#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "progress/SkipperStock.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using Readiness = ContinueReadinessEnum;

// The stock's size and refill period come from the registry's settings.
class ContinueRulesTest : public ::testing::Test {
protected:
    // The registry keeps a plain pointer to this fixture's member, so it must be set before a test
    // builds its first stock through StockOf.
    void SetUp() override {
        stockSettings.NbSkipperStockIncrease_2 = 6;
        ConfigRegistry::Settings = &stockSettings;
    }
    // The settings die with the fixture, which is rebuilt for each test; clearing the pointer here
    // keeps the registry from pointing at a destroyed object.
    void TearDown() override { ConfigRegistry::Settings = nullptr; }
    // Reaches the wanted count by spending the difference from a new stock's starting count, so a
    // test need not know that count. The wanted number must not exceed it, or the amount to
    // consume turns negative.
    static SkipperStock StockOf(int skippers) {
        SkipperStock stock;
        stock.ConsumeSkippers(stock.CurrentStock() - skippers);
        return stock;
    }
    SettingsSO stockSettings;
};

TEST_F(ContinueRulesTest, TheOffersOfADisplayFollowThisGamesCountersAndToday) {
    // These settings go to the rules as an argument and are separate from the fixture's
    // stockSettings, which the stock reads through the registry.
    SettingsSO settings;
    // With a limit of 3, a count of 2 videos still gets an offer and a count of 3 gets none.
    settings.MaxNumberOfRewardedVideoAdsWatchPerGame = 3;
    struct Case {
        int videos;
        bool askedToday;
        int coinContinues, nbTiers, skippers;
        bool video, friendOffered;
        int tier;
        Readiness readiness;
    } cases[] = {
        {0, false, 0, 3, 0, true, true, 0, Readiness::WaitingForSkipperRefill},
        {2, false, 1, 3, 1, true, true, 1, Readiness::WaitingForSkipperRefill},
        // The fourth display of a game offers no video; the price holds at its last tier.
        {3, false, 5, 3, 0, false, true, 2, Readiness::WaitingForSkipperRefill},
        {0, true, 0, 3, 0, true, false, 0, Readiness::WaitingForSkipperRefill},
        {0, false, 2, 0, 0, true, true, 0, Readiness::WaitingForSkipperRefill},
        // A stock that already holds two opens the panel ready to skip.
        {0, false, 0, 3, 2, true, true, 0, Readiness::SkipperRefilled},
    };
    // The tier is the number of coin continues so far, held at the last index: 1 of 3 gives tier
    // 1, while 5 of 3 gives 2. With no tiers at all it stays 0 rather than going to -1. The friend
    // offer depends only on whether one was asked today, so it survives the video limit.
    for (const Case& c : cases) {
        SkipperStock stock = StockOf(c.skippers);
        game_rules::NoSkipperOffers offers =
            game_rules::OffersAtDisplay(settings, c.videos, c.askedToday, c.coinContinues, c.nbTiers, stock);
        EXPECT_EQ(offers.VideoOffered, c.video) << c.videos;
        EXPECT_EQ(offers.FriendOffered, c.friendOffered) << c.askedToday;
        EXPECT_EQ(offers.CoinTier, c.tier) << c.coinContinues << " of " << c.nbTiers;
        EXPECT_EQ(offers.Readiness, c.readiness) << c.skippers;
    }
}

TEST_F(ContinueRulesTest, WaitingEndsAtTwoSkippersWhateverTheSkipCostAndAWayTakenStays) {
    // An unlimited-flip skip costs one, but the panel still waits for two.
    EXPECT_EQ(game_rules::RefreshReadiness(Readiness::WaitingForSkipperRefill, StockOf(1)),
              Readiness::WaitingForSkipperRefill);
    // One skipper keeps the panel waiting and two end the wait, which pins the threshold from both
    // sides.
    EXPECT_EQ(game_rules::RefreshReadiness(Readiness::WaitingForSkipperRefill, StockOf(2)), Readiness::SkipperRefilled);
    // The stock of 5 is well above the threshold, so a refresh that looked at the stock alone
    // would turn these into SkipperRefilled and lose the way the player chose.
    for (Readiness taken :
         {Readiness::HasJustAskedAFriend, Readiness::HasJustWatchedAnAds, Readiness::HasJustPaidCoins})
        EXPECT_EQ(game_rules::RefreshReadiness(taken, StockOf(5)), taken) << int(taken);
}

// Filling, adding seconds, starting the gauge and counting are separate flags, since no one of
// them implies the others: asking a friend adds 5 seconds and starts the gauge but is not counted,
// while a video without a clock is counted and does nothing to the gauge.
TEST_F(ContinueRulesTest, EachContinueFillsAddsOrSkipsAndOnlyVideoAndCoinsCount) {
    SettingsSO settings;
    settings.NbSecondsOfferedWhenAskingFriend = 5;
    struct Case {
        Readiness readiness;
        GameModeEnum mode;
        bool fill;
        float add;
        bool starts, counts, skips, refused;
    } cases[] = {
        {Readiness::HasJustWatchedAnAds, GameModeEnum::Normal, true, 0, true, true, false, false},
        {Readiness::HasJustPaidCoins, GameModeEnum::UnlimitedFlip, true, 0, true, true, false, false},
        // No gauge to fill without a clock; the continue still counts.
        {Readiness::HasJustWatchedAnAds, GameModeEnum::UnlimitedTime, false, 0, false, true, false, false},
        {Readiness::HasJustAskedAFriend, GameModeEnum::Normal, false, 5, true, false, false, false},
        {Readiness::SkipperRefilled, GameModeEnum::Normal, false, 0, false, false, true, false},
        {Readiness::WaitingForSkipperRefill, GameModeEnum::Normal, false, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        game_rules::ContinueEffect effect = game_rules::ContinueAfterTimeOver(c.readiness, c.mode, settings);
        // Tags every failure below with the readiness number. The two video rows share that
        // number, so the flags that differ tell which mode failed.
        SCOPED_TRACE(int(c.readiness));
        EXPECT_EQ(effect.FillGauge, c.fill);
        EXPECT_FLOAT_EQ(effect.AddSeconds, c.add);
        EXPECT_EQ(effect.StartsGauge, c.starts);
        EXPECT_EQ(effect.CountsContinue, c.counts);
        EXPECT_EQ(effect.Skips, c.skips);
        EXPECT_EQ(effect.Refused, c.refused);
    }
}

// The entries are listed out of order, so keeping the catalogue's order would give 99, 40, 22
// instead of 22, 40, 99. Two more entries must drop out: vm.other lacks the configured prefix, and
// vm.continue.2 has it but is obsolete.
TEST_F(ContinueRulesTest, CoinTiersAreTheCataloguesContinuesInOrderOfTheirIds) {
    VirtualMoneyPurchaseLibrarySO library;
    const char* json = R"({
      "_purchases": [
        {"_id": "vm.continue.10", "_virtualMoneyType": "Coin", "_price": 99, "_payouts": [], "_obsolete": false},
        {"_id": "vm.continue.1", "_virtualMoneyType": "Coin", "_price": 40, "_payouts": [], "_obsolete": false},
        {"_id": "vm.other", "_virtualMoneyType": "Coin", "_price": 1, "_payouts": [], "_obsolete": false},
        {"_id": "vm.continue.0", "_virtualMoneyType": "Coin", "_price": 22, "_payouts": [], "_obsolete": false},
        {"_id": "vm.continue.2", "_virtualMoneyType": "Coin", "_price": 5, "_payouts": [], "_obsolete": true}
      ],
      "_refillSkipper": "vm.other", "_reloadObjective": "vm.other", "_continueWithCoin_ID_StartWith": "vm.continue."
    })";
    ConfigLoadResult result = ConfigReader::LoadText(json, "VirtualMoneyPurchaseLibrarySO.json", library);
    // Stops the test when the text does not load, since the lines below dereference purchases that
    // exist only in a filled library.
    ASSERT_TRUE(result.Ok) << result.Error;
    std::vector<int> prices;
    for (const VirtualMoneyPurchaseSO* tier : game_rules::CoinContinueTiers(library)) prices.push_back(tier->Price());
    EXPECT_EQ(prices, (std::vector<int>{22, 40, 99})) << "\"10\" after \"1\"; obsolete ones left out";
    EXPECT_EQ(game_rules::CoinContinuePurchase(library, 0)->Price(), 22);
    // Index 7 is past the three tiers, so the last one, index 2 at 99 coins, is returned.
    EXPECT_EQ(game_rules::CoinContinuePurchase(library, 7)->Price(), 99) << "held at the last tier";
    // With no tiers there is no last one to hold at, so the result is null and a caller must check
    // it before asking for a price.
    EXPECT_EQ(game_rules::CoinContinuePurchase(VirtualMoneyPurchaseLibrarySO{}, 0), nullptr);
}

} // namespace
} // namespace odlet
