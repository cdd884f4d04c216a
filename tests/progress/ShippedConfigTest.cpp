// The shipped rules, pack catalogue, objectives and purchase catalogue load
// without a warning and keep the authoring rules and balance targets that the
// game's code relies on.
#include "core/config/ConfigReader.h"
#include "core/config/SettingsSO.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

namespace odlet {
namespace {

// Loads the shipped JSON config once and holds it against the table sizes, value ranges and
// balance targets written in the tests below. The fixture fills static assets before its first
// test, and the tests then only read them, so their order does not matter. Several rules join two
// assets, such as hint radii with the settings' offsets. The balance tests turn the rules into a
// median player's income per game through the fixture's helpers, then compare that income with
// prices, chest sizes and XP bounds. Objectives also need the localization terms, which are read
// as plain JSON.
const std::string kConfigFolder = std::string(ODLET_ASSETS_DIR) + "/config/";
// Twelve slots of five patterns make 60 patterns and, by Pairs(), 59 pairs. The literal 59 and 60
// in the tests follow from this number and must change with it.
constexpr int kNbSlot = 12;
// Lists with one entry per rank are held to this length, whether they are chest sizes, objective
// counts or per-rank rewards.
constexpr int kNbRank = 12;

// A fatal assertion returns only from the function that holds it. A file that fails to load is
// therefore reported here, and the caller still goes on to the next file.
template <typename Asset>
void LoadShipped(const std::string& fileName, Asset& asset) {
    ConfigLoadResult result = ConfigReader::LoadFile(kConfigFolder + fileName, asset);
    ASSERT_TRUE(result.Ok) << result.Error;
    // Warnings are added as non-fatal failures, so one run lists them all instead of stopping at
    // the first.
    for (const std::string& warning : result.Warnings) ADD_FAILURE() << warning;
}

// Loaded once for every test of this file.
class ShippedConfigTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadShipped("SettingsSO.json", _settings);
        LoadShipped("GameConfigSO.json", _rules);
        LoadShipped("PatternPackLibrarySO.json", _packs);
        LoadShipped("ObjectiveLibrarySO.json", _objectives);
        LoadShipped("VirtualMoneyPurchaseLibrarySO.json", _purchases);
        std::ifstream terms(std::string(ODLET_ASSETS_DIR) + "/localization/terms.json");
        // The last argument turns parse exceptions off. A missing or broken file gives a discarded
        // value, which is not an object, so HasTerm() answers false instead of throwing.
        _terms = nlohmann::json::parse(terms, nullptr, false);
    }

    // One slot gives 4 pairs and twelve give 59. The 5 is a literal copy of NbPatternPerDeckItem,
    // which the first test pins to that value.
    static int Pairs(int nbSlot) { return 5 * nbSlot - 1; }
    // What a median player earns in one normal game at a deck size: three
    // quarters of the base XP, the starter flips used (two shapes of wood
    // each), nine Odlets in ten found, and the rush's gold cut once learned.
    static float MedianCoins(int nbSlot) {
        // Deck sizes count from 1 and level rows from 0, hence the - 1. With a base of 1000 XP per
        // item and a rate of 10, six slots earn 0.75 * 6 * 1000 / 10 = 450 coins.
        return 0.75f * nbSlot * _rules.BaseXPPerDeckItem / _rules.LevelConfigs[nbSlot - 1].XPToCoinRate;
    }
    static int MedianWood(int nbSlot) { return 2 * _rules.NbStarterFlips[nbSlot - 1]; }
    static int MedianGold(int nbSlot) {
        // Patterns used up by starter flips bring no gold. Twelve slots with 12 flips leave 48, of
        // which 0.9 gives 43.2, and the cast below drops the fraction to 43.
        float found = 0.9f * static_cast<float>(5 * nbSlot - _rules.NbStarterFlips[nbSlot - 1]);
        // A deck of n slots is played at level index n - 1, so the gold cut applies from the
        // unlock level itself onward.
        bool rushLearned = nbSlot - 1 >= _rules.OdletRushUnlock_LevelIndex;
        return static_cast<int>(found) - (rushLearned ? _rules.DefaultNbGoldSubstracted : 0);
    }
    // Games a median player needs to fill a level's XP.
    static float GamesAtLevel(int index) {
        // The deck at a level index has index + 1 slots. At index 1 with a base of 1000, a game
        // brings 1500 XP, so a bound of 18000 takes 12 games.
        return _rules.LevelConfigs[index].XPBound / ((index + 1) * _rules.BaseXPPerDeckItem * 0.75f);
    }
    static const VirtualMoneyPurchaseSO& Purchase(const std::string& id) {
        // Stands in for an id that is not found, so callers can chain Price() without a null
        // check. It is static because the function returns a reference to it.
        static const VirtualMoneyPurchaseSO none;
        const VirtualMoneyPurchaseSO* purchase = _purchases.Get(id);
        // A fatal assertion cannot be used in a function that returns a value, so the missing id
        // is recorded here and the fallback is returned.
        EXPECT_NE(purchase, nullptr) << id;
        return purchase ? *purchase : none;
    }

    // Static because SetUpTestSuite() runs without a fixture object, while gtest builds a new
    // fixture for each test.
    static SettingsSO _settings;
    static GameConfigSO _rules;
    static PatternPackLibrarySO _packs;
    static ObjectiveLibrarySO _objectives;
    static VirtualMoneyPurchaseLibrarySO _purchases;
    static nlohmann::json _terms;
};

SettingsSO ShippedConfigTest::_settings;
GameConfigSO ShippedConfigTest::_rules;
PatternPackLibrarySO ShippedConfigTest::_packs;
ObjectiveLibrarySO ShippedConfigTest::_objectives;
VirtualMoneyPurchaseLibrarySO ShippedConfigTest::_purchases;
nlohmann::json ShippedConfigTest::_terms;

// Equal neighbours pass, and so does an empty list. The test is for a value that drops, not for
// one that stays level.
bool NonDecreasing(const std::vector<int>& values) { return std::is_sorted(values.begin(), values.end()); }

// --- game rules --------------------------------------------------------------

TEST_F(ShippedConfigTest, RulesCoverEveryIndexTheGameAsks) {
    const GameConfigSO& r = _rules;
    // Pairs() and the median helpers write this 5 as a literal, so another value here would leave
    // the balance tests measuring the wrong deck.
    EXPECT_EQ(r.NbPatternPerDeckItem, 5);
    // The size checks are fatal because the rows are indexed by level, rank or purchase without a
    // bounds check elsewhere in these tests.
    ASSERT_EQ(r.NbStarterFlips.size(), size_t(kNbSlot));
    ASSERT_GE(r.LevelConfigs.size(), size_t(kNbSlot));
    ASSERT_EQ(r.RankConfigs.size(), size_t(kNbRank));
    ASSERT_EQ(r.LevelCompleteGifts.size(), size_t(kNbSlot));
    ASSERT_EQ(r.Level2XPToShardBounds.size(), 5u);
    // Row k is the price of purchase k, and the reach test reads rows from 1 up. Eleven rows cover
    // purchases 0 to 10.
    ASSERT_GE(r.PerPackBoughtConfigs.size(), 11u);
    ASSERT_GE(r.OdletRush_IndexToTimer.size(), 5u);
    // The soft list is read with the same index as the normal one, so it may be longer but not
    // shorter.
    ASSERT_GE(r.OdletRush_IndexToTimer_Soft.size(), r.OdletRush_IndexToTimer.size());
    // Every doublon count a one- or two-slot board can have (with the timer shift).
    ASSERT_GE(r.Normal_DoublonLeftToTimer_Level1.size(), 5u);
    ASSERT_GE(r.Normal_DoublonLeftToTimer_Level2.size(), 10u);
    // The big-deck curve is read from -1 (the next timer of the last pair) to 59.
    ASSERT_FALSE(r.Normal_DoublonLeftToTimerCurve.Keys.empty());
    // The first and last keys are taken as the lowest and highest x. Together they must span the
    // whole range the curve is asked for.
    EXPECT_LE(r.Normal_DoublonLeftToTimerCurve.Keys.front().x, -1.0f);
    EXPECT_GE(r.Normal_DoublonLeftToTimerCurve.Keys.back().x, 59.0f);
    // The list holds pointers, so the loop visits the curves in place instead of copying them.
    for (const ConfigCurve* curve :
         {&r.UnlimitedFlip_DoublonLeftToTimerCurve_01, &r.UnlimitedFlip_DoublonLeftToTimerCurve_02,
          &r.UnlimitedFlip_DoublonLeftToTimerCurve_03, &r.UnlimitedFlip_DoublonLeftToTimerCurve_04}) {
        // Fatal, because front() and back() on an empty key list are undefined.
        ASSERT_FALSE(curve->Keys.empty());
        EXPECT_LE(curve->Keys.front().x, 0.0f);
        EXPECT_GE(curve->Keys.back().x, 59.0f);
    }
}

TEST_F(ShippedConfigTest, TimersArePositiveAndSofterWhereTheyShouldBe) {
    const GameConfigSO& r = _rules;
    for (float t : r.Normal_DoublonLeftToTimer_Level1) EXPECT_GT(t, 0);
    for (float t : r.Normal_DoublonLeftToTimer_Level2) EXPECT_GT(t, 0);
    // Stepping through each whole count also catches a curve that dips to zero between two keys
    // that are themselves positive.
    for (int left = -1; left <= 59; ++left) {
        EXPECT_GT(r.Normal_DoublonLeftToTimerCurve.Evaluate(left), 0) << left;
        // Only the normal curve is asked for -1. The unlimited-flip curves are required to start
        // at 0 and are skipped here.
        if (left < 0) continue;
        for (int flips = 1; flips <= 4; ++flips) EXPECT_GT(r.GetUnlimitedFlipCurveTimer(flips, left), 0) << left;
    }
    for (size_t i = 0; i < r.OdletRush_IndexToTimer.size(); ++i) {
        EXPECT_GT(r.OdletRush_IndexToTimer[i], 0);
        // Soft timers may equal the normal ones but not be shorter. The index is valid for both
        // lists because the first test compares their sizes.
        EXPECT_GE(r.OdletRush_IndexToTimer_Soft[i], r.OdletRush_IndexToTimer[i]) << i;
    }
    for (int flips = 1; flips <= 4; ++flips) EXPECT_GE(r.GetUnlimitedFlipAddDurationOnFlip(flips), 0);
    EXPECT_GT(r.TemporaryFlip_WaitDuration, 0);
    // The source shape turns half a second after its twin.
    EXPECT_GT(r.TemporaryFlip_SpoilDuration, 0.5f);
    // With the upper bound below, the multiplier can shorten a timer or leave it as it is, but
    // cannot bring it to zero or lengthen it.
    EXPECT_GT(r.HardModeTimerMultiplier, 0);
    EXPECT_LE(r.HardModeTimerMultiplier, 1);
    EXPECT_GE(r.TimerPercentRefillOnFlip_Normal, 0);
    EXPECT_LE(r.TimerPercentRefillOnFlip_Normal, 1);
}

TEST_F(ShippedConfigTest, ScoringFactorsKeepTheResultsConsistent) {
    const GameConfigSO& r = _rules;
    EXPECT_GT(r.BaseXPPerDeckItem, 0);
    // At 1 the perfect title would show on a game whose XP did not grow.
    EXPECT_GT(r.XPPerfect_XPGainMultiplicator, 1);
    // Unlike the XP factor, these may be exactly 1, which leaves a perfect game's coins, gold and
    // wood as they were.
    EXPECT_GE(r.XPPerfect_CoinGainMultiplicator, 1);
    EXPECT_GE(r.XPPerfect_GoldGainMultiplicator, 1);
    EXPECT_GE(r.XPPerfect_WoodGainMultiplicator, 1);
    for (int nerf : {r.BoosterXPNerf_TimeFreeze, r.BoosterXPNerf_Hint, r.BoosterXPNerf_OdletBomb,
                     r.BoosterXPNerf_FlipBunch, r.XPNerf_Continue, r.XPNerf_Skip, r.XPNerf_SpoiledFalseOdlet,
                     r.XPNerf_SpoiledTrueOdlet, r.XPNerf_OdletRushSpoiledTrueOdlet})
        EXPECT_GE(nerf, 0);
    EXPECT_GE(r.NbFlipPerFlipBunch, 1);
    EXPECT_GE(r.DefaultNbGoldSubstracted, 0);
    // MedianGold() at the unlock level has already taken the cut off, so the cut must be under
    // half of what is found. With 17 found, a cut of 8 leaves 9 and passes, while a cut of 9
    // leaves 8 and fails.
    EXPECT_LT(r.DefaultNbGoldSubstracted, MedianGold(r.OdletRushUnlock_LevelIndex + 1));
    // Hint rings start at 2r - 2 min, and their centre is drawn 1..r from the Odlet.
    EXPECT_GE(r.HintCenter_Precision_InUnit, 1);
    // Strictly greater, because an equal radius and offset would start the ring at size 0. A
    // radius of 3 with an offset of 2 starts it at 2.
    EXPECT_GT(r.HintCenter_Precision_InUnit, _settings.HintMinOffsetInUnit);
    for (float radius :
         {r.StarterHintCenter_Precision_InUnit_Normal, r.StarterHintCenter_Precision_InUnit_UnlimitedFlip}) {
        EXPECT_GE(radius, 1);
        // Each starter radius is held against both starter offsets, since either one can be the
        // minimum taken from it.
        EXPECT_GT(radius, _settings.StarterHintMinOffsetInUnit);
        EXPECT_GT(radius, _settings.StarterHintLastMinOffsetInUnit);
    }
}

TEST_F(ShippedConfigTest, LevelRowsAreUsable) {
    const GameConfigSO& r = _rules;
    // The first game's fixed 5000 XP completes the first level.
    EXPECT_LE(r.LevelConfigs[0].XPBound, 5000);
    // Walks all the rows in the file, including those past the twelve deck sizes, because the size
    // check sets only a minimum.
    for (size_t i = 0; i < r.LevelConfigs.size(); ++i) {
        const LevelConfig& level = r.LevelConfigs[i];
        EXPECT_GT(level.XPBound, 0) << i;
        // Coin rates divide the XP; the unlimited ones multiply a ratio.
        EXPECT_GT(level.XPToCoinRate, 0) << i;
        EXPECT_GT(level.BoosterXPToCoinRate, 0) << i;
        EXPECT_GE(level.UnlimitedTime_XPToCoinRate, 0) << i;
        EXPECT_GE(level.UnlimitedFlip_XPToCoinRate, 0) << i;
        // The shard odds are a percentage from 0 to 100, unlike the token odds further down, which
        // are fractions below 1.
        EXPECT_GE(level.ShardGiftOdds, 0) << i;
        EXPECT_LE(level.ShardGiftOdds, 100) << i;
        EXPECT_GT(level.MaxCollecting, 0) << i;
    }
    for (int n = 1; n <= kNbSlot; ++n) EXPECT_GE(r.NbStarterFlips[n - 1], 0);
    std::vector<int> chest;
    for (const RankConfig& rank : r.RankConfigs) {
        EXPECT_GT(rank.WoodChestSize, 0);
        chest.push_back(rank.WoodChestSize);
    }
    // Going up a rank must not shrink the wood chest. Two ranks may share a size.
    EXPECT_TRUE(NonDecreasing(chest));
}

TEST_F(ShippedConfigTest, ShardRulesNeverStallOrReadPastTheirLists) {
    const GameConfigSO& r = _rules;
    ASSERT_FALSE(r.ShardGiftOdds_OrderedCollecting.empty());
    int total = 0;
    // A single weight may be 0, which leaves that entry out of the draw, but the sum must stay
    // positive so that something can be drawn.
    for (int weight : r.ShardGiftOdds_OrderedCollecting) {
        EXPECT_GE(weight, 0);
        total += weight;
    }
    EXPECT_GT(total, 0) << "the shard bag would be empty";
    EXPECT_GE(r.ShardGiftOdd_NewCollecting, 0);
    EXPECT_GE(r.Level2GameCounterForFirstShard, 0);
    EXPECT_LE(r.Level2GameCounterForFirstShard, 2);
    const std::vector<int>& bounds = r.Level2XPToShardBounds;
    // Starts at 2, so the pairs compared are 1-2, 2-3 and 3-4. The bound at index 0 takes no part,
    // and the check on index 1 below makes the rest positive too.
    for (size_t j = 2; j < bounds.size(); ++j) EXPECT_LT(bounds[j - 1], bounds[j]);
    EXPECT_GT(bounds[1], 0);
    // The five shards of the two-slot level arrive before it completes.
    EXPECT_LE(bounds[4], r.LevelConfigs[1].XPBound);
}

TEST_F(ShippedConfigTest, PackPricesRiseAndTheGoldChestHoldsTheFirstOne) {
    const GameConfigSO& r = _rules;
    // Each currency goes in its own list because each price must hold or rise by itself. A rise in
    // wood does not excuse a drop in gold.
    std::vector<int> wood, gold, coin;
    for (const PerPackBoughtConfig& row : r.PerPackBoughtConfigs) {
        EXPECT_GE(row.NbWoodPerPack, 0);
        EXPECT_GE(row.NbGoldPerPack, 0);
        // Wood and gold may be 0 in a row, but coins may not, so no pack row is free.
        EXPECT_GT(row.NbCoinPerPack, 0);
        wood.push_back(row.NbWoodPerPack);
        gold.push_back(row.NbGoldPerPack);
        coin.push_back(row.NbCoinPerPack);
    }
    EXPECT_TRUE(NonDecreasing(wood));
    EXPECT_TRUE(NonDecreasing(gold));
    EXPECT_TRUE(NonDecreasing(coin));
    // The gold chest's whole capacity comes from the for-ever unlimited-time mode.
    EXPECT_GE(r.UnlimitedTokenUnlimitedTimeExpandedGoldChestSize, r.PerPackBoughtConfigs[1].NbGoldPerPack);
    EXPECT_GE(r.UnlimitedTokenUnlimitedFlipOffsetWoodChestSize, 0);
}

TEST_F(ShippedConfigTest, ModesChestsAndGiftsAreInRange) {
    const GameConfigSO& r = _rules;
    // A one-slot board would start the rush at the first event of the first tutorial game.
    EXPECT_TRUE(r.OdletRushUnlock_LevelIndex >= 1 || r.OdletRushUnlock_LevelXPPercent >= 0);
    // Level index 2 is a three-slot deck, so hard mode stays out of the one- and two-slot levels.
    EXPECT_GE(r.HardModeUnlock_LevelIndex, 2);
    // These are fractions of a level's XP, so 1 stands for the full bound.
    for (float fraction : {r.OdletRushUnlock_LevelXPPercent, r.HardModeUnlock_LevelXPPercent}) {
        EXPECT_GE(fraction, 0);
        EXPECT_LE(fraction, 1);
    }
    EXPECT_GE(r.HardModeFrequency, 3);
    EXPECT_LE(r.HardModeFrequency, 4);
    EXPECT_GE(r.NbMinDeckItemToPlayUnlimitedTime, 1);
    EXPECT_LE(r.NbMinDeckItemToPlayUnlimitedTime, kNbSlot);
    EXPECT_GE(r.NbMinDeckItemToPlayUnlimitedFlip, 2);
    EXPECT_LE(r.NbMinDeckItemToPlayUnlimitedFlip, kNbSlot);
    EXPECT_GE(r.NbMaxGameModeToken, 0);
    EXPECT_GE(r.DailyUnlimitedTimeGameBonusLerpTo, 1);
    EXPECT_GE(r.DailyUnlimitedFlipGameBonusLerpTo, 1);
    EXPECT_GE(r.UnlimitedFlipTokenGiftOdd_Nerfed, 0);
    // The odds that apply after the daily maximum may match the usual ones but not exceed them,
    // and the usual ones stay below certainty.
    EXPECT_LE(r.UnlimitedFlipTokenGiftOdd_Nerfed, r.UnlimitedFlipTokenGiftOdd);
    EXPECT_LT(r.UnlimitedFlipTokenGiftOdd, 1);
    EXPECT_GE(r.MaxDailyUnlimitedFlipTokenGift_BeforeNerf, 0);
    EXPECT_GE(r.MaxDailyUnlimitedFlipTokenGift_IfNoXPGranted, 0);
    // The chest countdown shows only its hour part: waits stay under a day.
    EXPECT_GE(r.NbSecondsWoodChest, 2 * 3600);
    EXPECT_LE(r.NbSecondsWoodChest, 4 * 3600);
    // Gold waits from four to eight hours, twice the wood range, and so also keeps under a day.
    EXPECT_GE(r.NbSecondsGoldChest, 4 * 3600);
    EXPECT_LE(r.NbSecondsGoldChest, 8 * 3600);
    // The tutorial's step-3 lesson needs one of each booster.
    std::set<VirtualMoneyPayoutType> kinds;
    for (const VirtualMoneyPayout& payout : r.TutorialFreeBoosters) {
        EXPECT_TRUE(IsBoosterPayout(payout.PayoutType()));
        // A payout of quantity 0 is not counted, and the set counts a repeated booster once.
        // Reaching four therefore needs four different boosters, each with at least one.
        if (payout.Quantity() >= 1) kinds.insert(payout.PayoutType());
    }
    EXPECT_EQ(kinds.size(), 4u);
    // Only boosters and tokens travel in a level gift, and an empty one would show part 0.
    for (int level = 0; level < kNbSlot; ++level) {
        // Level indexes start at 0, so the loop covers the gifts of the twelve deck sizes.
        const std::vector<VirtualMoneyPayout>& gift = r.GetLevelCompleteGifts(level);
        EXPECT_FALSE(gift.empty()) << level;
        for (const VirtualMoneyPayout& payout : gift) {
            // Compares positions in the enum. Boosters and tokens must stay ahead of the other
            // payout kinds in its order for this bound to keep the rest out.
            EXPECT_LE(static_cast<int>(payout.PayoutType()),
                      static_cast<int>(VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip))
                << level;
            EXPECT_GT(payout.Quantity(), 0) << level;
        }
    }
}

TEST_F(ShippedConfigTest, ChestOpeningPricesFollowTheTimeLeft) {
    struct Chest {
        VirtualMoneyTypeEnum type;
        int seconds;
    } chests[] = {{VirtualMoneyTypeEnum::Wood, _rules.NbSecondsWoodChest},
                  {VirtualMoneyTypeEnum::Gold, _rules.NbSecondsGoldChest}};
    // Six slots is the middle of the deck range, and one price scale serves all deck sizes, so the
    // target is set there.
    float gameCoins = MedianCoins(6);
    for (const Chest& chest : chests) {
        int previous = 0;
        // Asks for the price at each whole minute left, from the last minute up to the full wait.
        for (int minute = 1; minute <= chest.seconds / 60; ++minute) {
            int price = _rules.GetAccelerateChestPriceInCoin(chest.type, minute);
            EXPECT_GE(price, 1) << minute;
            EXPECT_GE(price, previous) << minute;
            // After the loop this holds the price of the full wait, which the rate below divides
            // by the number of half hours.
            previous = price;
        }
        // About one game's coins per half hour left.
        float perHalfHour = previous / (chest.seconds / 1800.0f);
        // A two-hour wait has four half hours, so a full price of 1800 is 450 for each. If a game
        // brings 450 coins, anything from 315 to 585 passes.
        EXPECT_NEAR(perHalfHour, gameCoins, gameCoins * 0.3f) << static_cast<int>(chest.type);
    }
}

// --- balance targets -----------------------------------------------------------

TEST_F(ShippedConfigTest, ProgressionTakesTheTargetNumberOfGames) {
    float total = 1; // the first game completes level 0
    for (int i = 1; i < kNbSlot; ++i) {
        float games = GamesAtLevel(i);
        EXPECT_GE(games, 6.0f) << i;
        EXPECT_LE(games, 21.0f) << i;
        // Level 1 has no earlier level to compare with, because level 0 is completed by the first
        // game's fixed XP and not by median play.
        if (i > 1) {
            EXPECT_LE(games, 1.5f * GamesAtLevel(i - 1)) << i;
        }
        // Perfect play shortens a level by at most 40%.
        EXPECT_LE(1 - 1 / _rules.XPPerfect_XPGainMultiplicator, 0.4f);
        total += games;
    }
    // The limits per level would allow from 67 games (1 + 11 * 6) up to 232 (1 + 11 * 21). The
    // total narrows this, so levels cannot all sit at one end of their range.
    EXPECT_GE(total, 130);
    EXPECT_LE(total, 180);
}

TEST_F(ShippedConfigTest, StarterFlipsAreAFifthToAQuarterOfThePairs) {
    for (int n = 1; n <= kNbSlot; ++n) {
        float pairs = static_cast<float>(Pairs(n));
        // Rounding outward leaves room for whole numbers on small decks. Four pairs allow 0 or 1
        // flip, and 59 pairs allow 11 to 15.
        EXPECT_GE(_rules.NbStarterFlips[n - 1], std::floor(0.2f * pairs)) << n;
        EXPECT_LE(_rules.NbStarterFlips[n - 1], std::ceil(0.25f * pairs)) << n;
    }
}

TEST_F(ShippedConfigTest, ChestsHoldThreeGamesAndPacksStayWithinReach) {
    int goldChest = _rules.UnlimitedTokenUnlimitedTimeExpandedGoldChestSize;
    // The gold chest has one size for all ranks, so it is measured against the full deck.
    EXPECT_GE(goldChest, 3 * MedianGold(kNbSlot));
    for (int rank = 0; rank < kNbRank; ++rank) {
        // A rank is matched with the deck of the same step, so rank 0 is measured on one slot and
        // rank 11 on twelve.
        int n = std::min(rank + 1, kNbSlot);
        // The capacity is the rank's own size plus the offset from the for-ever unlimited-flip
        // mode, and both parts count toward the three games.
        EXPECT_GE(_rules.RankConfigs[rank].WoodChestSize + _rules.UnlimitedTokenUnlimitedFlipOffsetWoodChestSize,
                  3 * MedianWood(n))
            << rank;
    }
    // Purchase k opens the deck slot after a k + 1 slot level: five games of
    // that deck's income, capped by what the chests hold, pay for it.
    for (int k = 1; k < static_cast<int>(_rules.PerPackBoughtConfigs.size()) && k + 1 <= kNbSlot; ++k) {
        int n = k + 1;
        int woodChest = _rules.RankConfigs[std::min(k, kNbRank - 1)].WoodChestSize +
                        _rules.UnlimitedTokenUnlimitedFlipOffsetWoodChestSize;
        // Wood beyond the chest's capacity cannot be saved up. With 12 wood a game, five games
        // make 60, but a chest of 50 caps it there, and the price may then reach 1.5 * 50 = 75.
        float woodIncome = static_cast<float>(std::min(5 * MedianWood(n), woodChest));
        float goldIncome = static_cast<float>(std::min(5 * MedianGold(n), goldChest));
        const PerPackBoughtConfig& row = _rules.PerPackBoughtConfigs[k];
        EXPECT_LE(row.NbWoodPerPack, 1.5f * woodIncome) << k;
        EXPECT_LE(row.NbGoldPerPack, 1.5f * goldIncome) << k;
        // No chest holds coins, so they have no cap, and the price gets no 1.5 margin either.
        EXPECT_LE(row.NbCoinPerPack, 5 * MedianCoins(n)) << k;
    }
}

TEST_F(ShippedConfigTest, CoinsBuyABoosterEveryTwoToThreeGames) {
    const char* singles[] = {"vm.timefreeze.1", "vm.hint.1", "vm.odletbomb.1", "vm.flipbunch.1"};
    // The first continue tier is the prefix followed by 0, the numbering that the last test
    // checks.
    int continuePrice = Purchase(_purchases.ContinueWithCoinIdPrefix() + "0").Price();
    for (int n = 2; n <= kNbSlot; ++n) {
        // One price has to fit all deck sizes from two slots up, which ties the coin rates
        // together. A booster at 900 needs 300 to 450 coins a game throughout. The continue range
        // is tighter: at 1800 it needs 360 to 450. Raising one level's income alone can break
        // both.
        float coins = MedianCoins(n);
        for (const char* id : singles) {
            float games = Purchase(id).Price() / coins;
            EXPECT_GE(games, 2.0f) << id << " at " << n;
            EXPECT_LE(games, 3.0f) << id << " at " << n;
        }
        EXPECT_GE(continuePrice / coins, 4.0f) << n;
        EXPECT_LE(continuePrice / coins, 5.0f) << n;
    }
}

TEST_F(ShippedConfigTest, TheTutorialReachesTheBuyLessonWithTheFirstPrice) {
    // The first shard pack is a gold pack (the first pick-a-pack shard offers
    // gold packs only), priced twice row 1's gold; the collect-gold objective
    // of rank 1 and its chest reward bring at least that much.
    const ObjectiveBaseSO& collectGold = _objectives.Tuto_CollectGoldObjective();
    // Fatal, because the count for rank 1 is read by index just below.
    ASSERT_EQ(collectGold.CountPerRank.size(), size_t(kNbRank));
    // Adds up what the player holds at the buy lesson: the gold collected for the objective plus
    // its gold rewards. A count of 20 and a reward of 10 make 30, which pays for a row 1 gold
    // price of up to 15.
    int gold = collectGold.CountPerRank[1];
    for (const VirtualMoneyPayout& payout : collectGold.Rewards)
        if (payout.PayoutType() == VirtualMoneyPayoutType::VirtualMoney_Gold) gold += payout.Quantity();
    EXPECT_GE(gold, 2 * _rules.PerPackBoughtConfigs[1].NbGoldPerPack);
    EXPECT_LE(gold, _rules.UnlimitedTokenUnlimitedTimeExpandedGoldChestSize) << "the chest holds it all";
    // The five shards of the two-slot level come to a median player within the level.
    float xpPerGame = 0.75f * 2 * _rules.BaseXPPerDeckItem;
    // The + 1 keeps a whole game in hand. With a base of 1000 a game brings 1500 XP, so a last
    // shard at 12000 counts as 9 games, and the level must then need at least 13500 XP.
    EXPECT_LE(_rules.Level2XPToShardBounds[4] / xpPerGame + 1, GamesAtLevel(1));
}

// --- packs -------------------------------------------------------------------

TEST_F(ShippedConfigTest, EveryPackHasFivePatternsAndAStableId) {
    std::set<std::string> ids, patterns;
    size_t nbPattern = 0;
    for (const PatternPackSO& pack : _packs.Packs()) {
        // insert() reports false in second when the value was already there, so duplicates are
        // found while the set is filled.
        EXPECT_TRUE(ids.insert(pack.ID()).second) << "duplicate " << pack.ID();
        EXPECT_TRUE(pack.ID().starts_with("pack.")) << pack.ID();
        EXPECT_EQ(static_cast<int>(pack.Patterns().size()), _rules.NbPatternPerDeckItem) << pack.ID();
        EXPECT_FALSE(pack.PreviewSprite().empty()) << pack.ID();
        EXPECT_FALSE(pack.PreferredTheme().empty()) << pack.ID();
        // Compares two conditions, so it works both ways: a special pack must have a special
        // price, and another pack must not have one.
        EXPECT_EQ(pack.SpecialPrice() > 0, pack.PackType() == PackTypeEnum::Special) << pack.ID();
        for (const std::string& pattern : pack.Patterns()) {
            // The set is shared by all packs, so a pattern repeated inside one pack fails as well
            // as one found in two packs.
            EXPECT_TRUE(patterns.insert(pattern).second) << "pattern " << pattern << " in two packs";
            ++nbPattern;
        }
    }
    EXPECT_GE(nbPattern, 60u); // a full deck shows 60 patterns at once
}

TEST_F(ShippedConfigTest, TheCatalogueFillsADeckAndFeedsEveryShardGift) {
    int ownable = 0, starters = 0, byShards = 0;
    std::set<PackTypeEnum> collectibleKinds;
    int collectibleGold = 0;
    for (const PatternPackSO& pack : _packs.Packs()) {
        // Obsolete packs do not count toward any total here, although the test above still checks
        // their ids and patterns.
        if (pack.IsObsolete()) continue;
        if (pack.PackType() != PackTypeEnum::Special) ++ownable;
        if (pack.CanBeStarterPack()) ++starters;
        // Only complete packs can be bought: every other pack must be collectible.
        EXPECT_TRUE(pack.CanBeStarterPack() || pack.UnlockableWithShard()) << pack.ID();
        // A complete pack that shards cannot unlock has been counted as ownable or starter by now,
        // and takes no part in the shard totals below.
        if (!pack.UnlockableWithShard()) continue;
        ++byShards;
        // Special packs count among those unlocked by shards but not as a kind, so two ordinary
        // kinds are needed.
        if (pack.PackType() != PackTypeEnum::Special) collectibleKinds.insert(pack.PackType());
        if (pack.PackType() == PackTypeEnum::Gold) ++collectibleGold;
    }
    // A full deck takes one pack for each slot, and special packs are left out of this count.
    EXPECT_GE(ownable, kNbSlot);
    EXPECT_GE(starters, 2);
    EXPECT_GE(byShards, 10);
    // The first pick-a-pack shard offers three gold packs.
    EXPECT_GE(collectibleGold, 3);
    EXPECT_GE(collectibleKinds.size(), 2u);
}

// --- objectives ----------------------------------------------------------------

bool HasTerm(const nlohmann::json& terms, const std::string& key) {
    // The order matters. A failed parse is not an object, and reading a missing key from a const
    // JSON value is undefined, so each level is checked before it is entered.
    return terms.is_object() && terms.contains("terms") && terms["terms"].contains(key);
}

// The picture each kind of objective shows.
bool SpriteFits(const ObjectiveBaseSO& o) {
    using S = SpriteIDEnum;
    // Each listed kind returns from its own case, so a kind added to the enum without a case here
    // falls through to false and fails the picture check.
    switch (o.ObjectiveType) {
    case ObjectiveTypeEnum::CollectVirtualMoney:
        // Any currency other than gold is expected to show the wood picture. Coins are refused
        // separately in the cycle test.
        return o.SpriteIDEnum == (o.VirtualMoneyType == VirtualMoneyTypeEnum::Gold
                                      ? S::Objective_CollectVirtualMoney_Gold
                                      : S::Objective_CollectVirtualMoney_Wood);
    case ObjectiveTypeEnum::FinishAGame:
        return o.SpriteIDEnum == (o.GameMode == GameModeEnum::UnlimitedTime   ? S::Objective_FinishAGame_UnlimitedTime
                                  : o.GameMode == GameModeEnum::UnlimitedFlip ? S::Objective_FinishAGame_UnlimitedFlip
                                                                              : S::Objective_FinishAGame_Normal);
    case ObjectiveTypeEnum::CompleteAPack:
    case ObjectiveTypeEnum::CollectMissingShards: return o.SpriteIDEnum == S::Objective_CompleteAPack;
    case ObjectiveTypeEnum::BuyAPack: return o.SpriteIDEnum == S::Objective_BuyAPack;
    case ObjectiveTypeEnum::ConsumeBooster:
        // The four booster pictures are found by offset from the first, so they must follow one
        // another in the order of the booster types. A booster type of value 2 expects the picture
        // two places after the first.
        return static_cast<int>(o.SpriteIDEnum) ==
               static_cast<int>(S::Objective_ConsumeBooster_TimeFreeze) + static_cast<int>(o.BoosterType);
    case ObjectiveTypeEnum::DoFlip: return o.SpriteIDEnum == S::Objective_DoFlip;
    case ObjectiveTypeEnum::OpenAChest:
        return o.SpriteIDEnum == (o.ChestType == VirtualMoneyTypeEnum::Gold ? S::Objective_OpenAChest_Gold
                                                                            : S::Objective_OpenAChest_Wood);
    case ObjectiveTypeEnum::FlawlessOdletRush: return o.SpriteIDEnum == S::Objective_FlawlessOdletRush;
    }
    return false;
}

void ExpectWellFormed(const ObjectiveBaseSO& o, const nlohmann::json& terms, const std::string& name) {
    // Puts the objective's name and key on each failure below, since the same checks run for many
    // objectives.
    SCOPED_TRACE(name + " " + o.DescriptionKey);
    EXPECT_TRUE(HasTerm(terms, o.DescriptionKey));
    EXPECT_TRUE(SpriteFits(o));
    // A per-rank list holds one reward for each rank and the player's rank picks among them.
    // Otherwise the one or two rewards belong together.
    if (o.RewardIsPerRank) {
        EXPECT_EQ(o.Rewards.size(), size_t(kNbRank));
    } else {
        EXPECT_GE(o.Rewards.size(), 1u);
        EXPECT_LE(o.Rewards.size(), 2u);
    }
    for (size_t i = 0; i < o.Rewards.size(); ++i) {
        EXPECT_GT(o.Rewards[i].Quantity(), 0) << i;
        // A shard reward stands alone in its row of the card.
        if (!o.RewardIsPerRank && i > 0) {
            // Only the first reward of a shared card may be a shard. In a per-rank list the
            // position is a rank, so the rule does not apply there.
            EXPECT_NE(o.Rewards[i].PayoutType(), VirtualMoneyPayoutType::Shard);
        }
    }
    // Objectives fall into three groups: a target for each rank, one fixed count, or neither. Pack
    // buying, pack completion and missing shards are in the last group, and no count is checked
    // for them.
    bool perRankTarget =
        o.ObjectiveType == ObjectiveTypeEnum::CollectVirtualMoney || o.ObjectiveType == ObjectiveTypeEnum::DoFlip;
    bool fixedTarget =
        o.ObjectiveType == ObjectiveTypeEnum::FinishAGame || o.ObjectiveType == ObjectiveTypeEnum::ConsumeBooster ||
        o.ObjectiveType == ObjectiveTypeEnum::OpenAChest || o.ObjectiveType == ObjectiveTypeEnum::FlawlessOdletRush;
    if (perRankTarget) {
        EXPECT_EQ(o.CountPerRank.size(), size_t(kNbRank));
        for (int count : o.CountPerRank) EXPECT_GT(count, 0);
    }
    if (fixedTarget) {
        EXPECT_GT(o.Count, 0);
    }
}

TEST_F(ShippedConfigTest, TutorialObjectivesLeadIntoTheirLessons) {
    const ObjectiveBaseSO& gold = _objectives.Tuto_CollectGoldObjective();
    const ObjectiveBaseSO& shards = _objectives.Tuto_CollectMissingShardsObjective();
    const ObjectiveBaseSO& slot = _objectives.Tuto_UnlockDeckSlotObjective();
    ExpectWellFormed(gold, _terms, "collect gold");
    ExpectWellFormed(shards, _terms, "missing shards");
    ExpectWellFormed(slot, _terms, "unlock slot");
    EXPECT_EQ(gold.ObjectiveType, ObjectiveTypeEnum::CollectVirtualMoney);
    EXPECT_EQ(gold.VirtualMoneyType, VirtualMoneyTypeEnum::Gold);
    // Its reward fills the gold chest, so the gold-chest lesson always finds some.
    ASSERT_FALSE(gold.Rewards.empty());
    EXPECT_EQ(gold.Rewards[0].PayoutType(), VirtualMoneyPayoutType::VirtualMoney_Gold);
    // The first-pack lesson that follows explains the free pack token.
    EXPECT_EQ(shards.ObjectiveType, ObjectiveTypeEnum::CollectMissingShards);
    ASSERT_EQ(shards.Rewards.size(), 1u);
    // The whole reward is compared, so both the kind and the quantity of 1 are fixed.
    EXPECT_EQ(shards.Rewards[0], VirtualMoneyPayout(VirtualMoneyPayoutType::PatternPackToken, 1));
    EXPECT_EQ(slot.ObjectiveType, ObjectiveTypeEnum::FinishAGame);
    EXPECT_EQ(slot.GameMode, GameModeEnum::Normal);
    // Any of these conditions would make the objective harder than simply finishing a normal game.
    EXPECT_FALSE(slot.HardMode || slot.NoError || slot.NoBooster);
}

TEST_F(ShippedConfigTest, TheRegularCycleOffersEveryKindInAPlayableOrder) {
    const std::vector<ObjectiveBaseSO>& cycle = _objectives.Objectives();
    ASSERT_FALSE(cycle.empty());
    std::set<ObjectiveTypeEnum> kinds;
    for (size_t i = 0; i < cycle.size(); ++i) {
        const ObjectiveBaseSO& o = cycle[i];
        ExpectWellFormed(o, _terms, "cycle " + std::to_string(i));
        kinds.insert(o.ObjectiveType);
        // Collecting missing shards belongs to the tutorial and must stay out of the repeating
        // cycle.
        EXPECT_NE(o.ObjectiveType, ObjectiveTypeEnum::CollectMissingShards) << i;
        // Coins are never counted toward an objective.
        if (o.ObjectiveType == ObjectiveTypeEnum::CollectVirtualMoney) {
            EXPECT_NE(o.VirtualMoneyType, VirtualMoneyTypeEnum::Coin) << i;
        }
        // What needs hard mode, the rush or unlimited flips waits for the second half.
        bool late = (o.ObjectiveType == ObjectiveTypeEnum::FinishAGame &&
                     (o.HardMode || o.GameMode == GameModeEnum::UnlimitedFlip)) ||
                    o.ObjectiveType == ObjectiveTypeEnum::FlawlessOdletRush;
        if (late) {
            // Half is a whole-number division. In a cycle of 15 the late kinds may start at index
            // 7, and in one of 20 at index 10.
            EXPECT_GE(i, cycle.size() / 2) << i;
        }
    }
    // SpriteFits() knows nine kinds and the loop has ruled out missing shards, so each of the
    // other eight must appear at least once.
    EXPECT_EQ(kinds.size(), 8u);
}

// --- purchases -------------------------------------------------------------------

TEST_F(ShippedConfigTest, EveryPurchaseGrantsWhatItCharges) {
    const std::vector<VirtualMoneyPurchaseSO>& all = _purchases.Purchases();
    EXPECT_GE(all.size(), 40u);
    std::set<std::string> ids;
    int shopItems = 0;
    for (const VirtualMoneyPurchaseSO& p : all) {
        SCOPED_TRACE(p.ID());
        EXPECT_TRUE(ids.insert(p.ID()).second) << "duplicate id";
        EXPECT_TRUE(p.ID().starts_with("vm."));
        EXPECT_GT(p.Price(), 0);
        // One total for each booster, indexed by the payout kind's own value. This needs the four
        // booster kinds to be values 0 to 3 of the enum.
        std::vector<int> perBooster(4, 0);
        bool hasBooster = false;
        for (const VirtualMoneyPayout& payout : p.Payouts()) {
            // Kinds past the tokens would be charged and never granted.
            EXPECT_LE(static_cast<int>(payout.PayoutType()),
                      static_cast<int>(VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip));
            EXPECT_GT(payout.Quantity(), 0);
            if (IsBoosterPayout(payout.PayoutType())) {
                // Adds up instead of replacing, so two payouts of the same booster in one purchase
                // are measured against the allowed maximum together.
                perBooster[static_cast<size_t>(payout.PayoutType())] += payout.Quantity();
                hasBooster = true;
            }
        }
        for (int quantity : perBooster) EXPECT_LE(quantity, _settings.MaximumNbBoostersAllowed);
        if (hasBooster && !p.IsObsolete()) ++shopItems;
        // The first payout decides whether an offer is a token offer. The empty check comes first
        // because it is read by index.
        bool isToken = !p.Payouts().empty() && !IsBoosterPayout(p.Payouts()[0].PayoutType());
        // Both unlimited modes are open for ever: their token offers are kept but closed.
        if (isToken) {
            EXPECT_TRUE(p.IsObsolete());
        }
    }
    EXPECT_GE(shopItems, 11);
}

TEST_F(ShippedConfigTest, SpecialPurchasesAreFoundByIdAndContinuesShareThePrefix) {
    // Both are fatal because the pointers are dereferenced below.
    ASSERT_NE(_purchases.RefillSkippers(), nullptr);
    ASSERT_NE(_purchases.ReloadObjective(), nullptr);
    EXPECT_FALSE(_purchases.RefillSkippers()->IsObsolete());
    EXPECT_FALSE(_purchases.ReloadObjective()->IsObsolete());
    const std::string& prefix = _purchases.ContinueWithCoinIdPrefix();
    ASSERT_FALSE(prefix.empty());
    int tiers = 0;
    for (const VirtualMoneyPurchaseSO& p : _purchases.Purchases()) {
        if (!_purchases.IsContinueWithCoinPurchase(p)) continue;
        // The running count is also the expected number, so the ids must read prefix0, prefix1,
        // prefix2 in catalogue order. A gap or a swap fails at the first tier out of place.
        EXPECT_EQ(p.ID(), prefix + std::to_string(tiers)) << "tiers are numbered in the order a game uses them";
        EXPECT_EQ(p.VirtualMoneyType(), VirtualMoneyTypeEnum::Coin);
        ++tiers;
    }
    EXPECT_GE(tiers, 3);
    // These two are found by their own ids, so the prefix must not match them or they would be
    // taken for continue tiers.
    EXPECT_FALSE(_purchases.IsContinueWithCoinPurchase(*_purchases.RefillSkippers()));
    EXPECT_FALSE(_purchases.IsContinueWithCoinPurchase(*_purchases.ReloadObjective()));
}

} // namespace
} // namespace odlet
