// Reading the game rules from their file, and the lookups over them.
#include "progress/GameConfigSO.h"

#include "progress/GameCompletion.h"
#include "progress/ProgressConfigEnumNames.h"
#include "progress/ProgressContext.h"

#include <algorithm>
#include <cmath>

namespace odlet {

namespace {

// A list entry at an index clamped into the list; the data test makes sure
// the game never needs the clamp, which only keeps a bad file from crashing.
template <typename T>
const T& ClampedAt(const std::vector<T>& list, int index) {
    // The function returns a reference, so the fallback must outlive the call. Being static, there
    // is one default value for each type T, shared by all lookups on empty lists.
    static const T none{};
    // This test must come before the clamp: an empty list would give an upper bound of -1, below
    // the lower bound 0, which std::clamp does not allow.
    if (list.empty()) return none;
    // In a list of 12, index -1 gives entry 0 and index 15 gives entry 11.
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

// The type decides what the quantity counts: boosters, tokens or money. The same pair serves the
// tutorial boosters and the level gifts, and each consumer has its own switch, so a new type must
// be added to every switch that should accept it.
void VirtualMoneyPayout::Read(ConfigReader& reader) {
    reader.Field("_payoutType", _payoutType);
    reader.Field("_quantity", _quantity);
}

// Gives a list of lists a named inner field: LevelCompleteGifts holds one wrapper per level index,
// and GetLevelCompleteGifts unwraps it.
void VirtualMoneyPayoutListWrapper::Read(ConfigReader& reader) { reader.Field("InnerList", InnerList); }

// One row per level index. GetXpToCoinRate chooses among the normal, unlimited-time and
// unlimited-flip rates; the booster rate is a separate value that it does not return.
void LevelConfig::Read(ConfigReader& reader) {
    reader.Field("XPBound", XPBound);
    reader.Field("XPToCoinRate", XPToCoinRate);
    reader.Field("BoosterXPToCoinRate", BoosterXPToCoinRate);
    reader.Field("UnlimitedTime_XPToCoinRate", UnlimitedTime_XPToCoinRate);
    reader.Field("UnlimitedFlip_XPToCoinRate", UnlimitedFlip_XPToCoinRate);
    reader.Field("ShardGiftOdds", ShardGiftOdds);
    reader.Field("MaxCollecting", MaxCollecting);
}

void RankConfig::Read(ConfigReader& reader) { reader.Field("WoodChestSize", WoodChestSize); }

// One row per number of normal packs already bought, so row 0 prices the first pack and row 1 the
// second.
void PerPackBoughtConfig::Read(ConfigReader& reader) {
    reader.Field("NbWoodPerPack", NbWoodPerPack);
    reader.Field("NbGoldPerPack", NbGoldPerPack);
    reader.Field("NbCoinPerPack", NbCoinPerPack);
}

// The quoted names are the keys used in the rules file. They have to agree with that file letter
// for letter, odd spellings included, so renaming a member here does not mean its key can change
// too.
void GameConfigSO::Read(ConfigReader& reader) {
    reader.Field("NbPatternPerDeckItem", NbPatternPerDeckItem);
    reader.Field("NbFlipPerFlipBunch", NbFlipPerFlipBunch);
    reader.Field("NbStarterFlips", NbStarterFlips);
    reader.Field("TemporaryFlip_WaitDuration", TemporaryFlip_WaitDuration);
    reader.Field("TemporaryFlip_SpoilDuration", TemporaryFlip_SpoilDuration);
    reader.Field("NbSecondsWoodChest", NbSecondsWoodChest);
    reader.Field("NbSecondsGoldChest", NbSecondsGoldChest);
    reader.Field("AccelerateChest_Wood_TimeLeftToNbCoin", AccelerateChest_Wood_TimeLeftToNbCoin);
    reader.Field("AccelerateChest_Gold_TimeLeftToNbCoin", AccelerateChest_Gold_TimeLeftToNbCoin);
    reader.Field("DefaultNbGoldSubstracted", DefaultNbGoldSubstracted);
    reader.Field("HintCenter_Precision_InUnit", HintCenter_Precision_InUnit);
    reader.Field("StarterHintCenter_Precision_InUnit_Normal", StarterHintCenter_Precision_InUnit_Normal);
    reader.Field("StarterHintCenter_Precision_InUnit_UnlimitedFlip", StarterHintCenter_Precision_InUnit_UnlimitedFlip);
    reader.Field("BaseXPPerDeckItem", BaseXPPerDeckItem);
    reader.Field("XPPerfect_XPGainMultiplicator", XPPerfect_XPGainMultiplicator);
    reader.Field("XPPerfect_CoinGainMultiplicator", XPPerfect_CoinGainMultiplicator);
    reader.Field("XPPerfect_GoldGainMultiplicator", XPPerfect_GoldGainMultiplicator);
    reader.Field("XPPerfect_WoodGainMultiplicator", XPPerfect_WoodGainMultiplicator);
    reader.Field("BoosterXPNerf_TimeFreeze", BoosterXPNerf_TimeFreeze);
    reader.Field("BoosterXPNerf_Hint", BoosterXPNerf_Hint);
    reader.Field("BoosterXPNerf_OdletBomb", BoosterXPNerf_OdletBomb);
    reader.Field("BoosterXPNerf_FlipBunch", BoosterXPNerf_FlipBunch);
    reader.Field("XPNerf_Continue", XPNerf_Continue);
    reader.Field("XPNerf_Skip", XPNerf_Skip);
    reader.Field("XPNerf_SpoiledFalseOdlet", XPNerf_SpoiledFalseOdlet);
    reader.Field("XPNerf_SpoiledTrueOdlet", XPNerf_SpoiledTrueOdlet);
    reader.Field("XPNerf_OdletRushSpoiledTrueOdlet", XPNerf_OdletRushSpoiledTrueOdlet);
    reader.Field("RankConfigs", RankConfigs);
    // The position in this list is the level index, so inserting a row shifts the rules of the
    // levels after it.
    reader.Field("LevelConfigs", LevelConfigs);
    // The order matters: the first weight belongs to the most advanced pack. The last weight also
    // covers all further packs, and an empty list leaves just the new-pack entries in the draw.
    reader.Field("ShardGiftOdds_OrderedCollecting", ShardGiftOdds_OrderedCollecting);
    // Counted in the same unit as the ordered weights, as entries in the shard draw. Zero or a
    // negative value adds none, so a shard gift then goes to a pack already being collected, if
    // there is one.
    reader.Field("ShardGiftOdd_NewCollecting", ShardGiftOdd_NewCollecting);
    reader.Field("Level2GameCounterForFirstShard", Level2GameCounterForFirstShard);
    reader.Field("Level2XPToShardBounds", Level2XPToShardBounds);
    reader.Field("PerPackBoughtConfigs", PerPackBoughtConfigs);
    reader.Field("TimerPercentRefillOnFlip_Normal", TimerPercentRefillOnFlip_Normal);
    reader.Field("OdletRush_IndexToTimer", OdletRush_IndexToTimer);
    reader.Field("OdletRush_IndexToTimer_Soft", OdletRush_IndexToTimer_Soft);
    reader.Field("HardModeTimerMultiplier", HardModeTimerMultiplier);
    // The two lists are indexed by the number of pairs left, entry 0 standing for none. They serve
    // decks of up to two items, and the curve below takes over from three.
    reader.Field("Normal_DoublonLeftToTimer_Level1", Normal_DoublonLeftToTimer_Level1);
    reader.Field("Normal_DoublonLeftToTimer_Level2", Normal_DoublonLeftToTimer_Level2);
    reader.Field("Normal_DoublonLeftToTimerCurve", Normal_DoublonLeftToTimerCurve);
    reader.Field("UnlimitedFlip_AddDurationOnFlip_01", UnlimitedFlip_AddDurationOnFlip_01);
    reader.Field("UnlimitedFlip_DoublonLeftToTimerCurve_01", UnlimitedFlip_DoublonLeftToTimerCurve_01);
    reader.Field("UnlimitedFlip_AddDurationOnFlip_02", UnlimitedFlip_AddDurationOnFlip_02);
    reader.Field("UnlimitedFlip_DoublonLeftToTimerCurve_02", UnlimitedFlip_DoublonLeftToTimerCurve_02);
    reader.Field("UnlimitedFlip_AddDurationOnFlip_03", UnlimitedFlip_AddDurationOnFlip_03);
    reader.Field("UnlimitedFlip_DoublonLeftToTimerCurve_03", UnlimitedFlip_DoublonLeftToTimerCurve_03);
    reader.Field("UnlimitedFlip_AddDurationOnFlip_04", UnlimitedFlip_AddDurationOnFlip_04);
    reader.Field("UnlimitedFlip_DoublonLeftToTimerCurve_04", UnlimitedFlip_DoublonLeftToTimerCurve_04);
    reader.Field("OdletRushUnlock_LevelIndex", OdletRushUnlock_LevelIndex);
    reader.Field("OdletRushUnlock_LevelXPPercent", OdletRushUnlock_LevelXPPercent);
    reader.Field("HardModeUnlock_LevelIndex", HardModeUnlock_LevelIndex);
    reader.Field("HardModeUnlock_LevelXPPercent", HardModeUnlock_LevelXPPercent);
    reader.Field("HardModeFrequency", HardModeFrequency);
    reader.Field("NbMinDeckItemToPlayUnlimitedTime", NbMinDeckItemToPlayUnlimitedTime);
    reader.Field("NbMinDeckItemToPlayUnlimitedFlip", NbMinDeckItemToPlayUnlimitedFlip);
    reader.Field("NbMaxGameModeToken", NbMaxGameModeToken);
    reader.Field("UnlimitedTokenUnlimitedTimeExpandedGoldChestSize", UnlimitedTokenUnlimitedTimeExpandedGoldChestSize);
    reader.Field("UnlimitedTokenUnlimitedFlipOffsetWoodChestSize", UnlimitedTokenUnlimitedFlipOffsetWoodChestSize);
    // Entries other than boosters are logged and skipped by TansacGiveTutoBoosters.
    reader.Field("TutorialFreeBoosters", TutorialFreeBoosters);
    reader.Field("DailyUnlimitedTimeGameBonusLerpTo", DailyUnlimitedTimeGameBonusLerpTo);
    reader.Field("DailyUnlimitedFlipGameBonusLerpTo", DailyUnlimitedFlipGameBonusLerpTo);
    reader.Field("UnlimitedFlipTokenGiftOdd", UnlimitedFlipTokenGiftOdd);
    reader.Field("UnlimitedFlipTokenGiftOdd_Nerfed", UnlimitedFlipTokenGiftOdd_Nerfed);
    reader.Field("MaxDailyUnlimitedFlipTokenGift_BeforeNerf", MaxDailyUnlimitedFlipTokenGift_BeforeNerf);
    reader.Field("MaxDailyUnlimitedFlipTokenGift_IfNoXPGranted", MaxDailyUnlimitedFlipTokenGift_IfNoXPGranted);
    reader.Field("LevelCompleteGifts", LevelCompleteGifts);
}

// Modes without a minimum of their own need one deck item.
int GameConfigSO::GetMinDeckItemToPlay(GameModeEnum gameMode) const {
    switch (gameMode) {
    case GameModeEnum::UnlimitedFlip: return NbMinDeckItemToPlayUnlimitedFlip;
    case GameModeEnum::UnlimitedTime: return NbMinDeckItemToPlayUnlimitedTime;
    default: return 1;
    }
}

// Four settings cover all flip counts: 1 or less uses the first, and 4 or more the last.
// GetUnlimitedFlipCurveTimer splits the counts in the same way, so the two must be changed
// together to keep timer and bonus matched.
float GameConfigSO::GetUnlimitedFlipAddDurationOnFlip(int nbFlipPerOdlet) const {
    if (nbFlipPerOdlet <= 1) return UnlimitedFlip_AddDurationOnFlip_01;
    if (nbFlipPerOdlet == 2) return UnlimitedFlip_AddDurationOnFlip_02;
    if (nbFlipPerOdlet == 3) return UnlimitedFlip_AddDurationOnFlip_03;
    return UnlimitedFlip_AddDurationOnFlip_04;
}

float GameConfigSO::GetUnlimitedFlipCurveTimer(int nbFlipPerOdlet, int nbDoublonLeft) const {
    // Bound by reference, so choosing the curve does not copy it. All four operands are members of
    // the same type, which keeps the conditional from creating a temporary.
    const ConfigCurve& curve = nbFlipPerOdlet <= 1   ? UnlimitedFlip_DoublonLeftToTimerCurve_01
                               : nbFlipPerOdlet == 2 ? UnlimitedFlip_DoublonLeftToTimerCurve_02
                               : nbFlipPerOdlet == 3 ? UnlimitedFlip_DoublonLeftToTimerCurve_03
                                                     : UnlimitedFlip_DoublonLeftToTimerCurve_04;
    return curve.Evaluate(static_cast<float>(nbDoublonLeft));
}

// Returns the time for the current number of pairs left and sets nextOdletDuration to the time
// once one more pair is found. A two-item deck with 4 pairs left returns entry 4 of its list and
// sets the next duration from entry 3.
float GameConfigSO::GetNormalTimer(int nbDeckItem, int nbDoublonLeft, float& nextOdletDuration) const {
    if (nbDeckItem >= 3) {
        nextOdletDuration = Normal_DoublonLeftToTimerCurve.Evaluate(static_cast<float>(nbDoublonLeft - 1));
        return Normal_DoublonLeftToTimerCurve.Evaluate(static_cast<float>(nbDoublonLeft));
    }
    // Small decks read hand-tuned lists; after the last pair there is no next
    // Odlet to time, so a short nominal value stands in.
    const std::vector<float>& timers =
        nbDeckItem == 2 ? Normal_DoublonLeftToTimer_Level2 : Normal_DoublonLeftToTimer_Level1;
    // Without this test, 0 pairs left would ask for index -1, which the clamp turns into entry 0,
    // and the current duration would be repeated as the next one. More pairs than the list has
    // entries use its last entry.
    nextOdletDuration = nbDoublonLeft >= 1 ? ClampedAt(timers, nbDoublonLeft - 1) : 2.0f;
    return ClampedAt(timers, nbDoublonLeft);
}

// The price follows the minutes left along a curve for each chest type. Fractions are dropped, not
// rounded, so a curve value of 7.9 costs 7 coins.
int GameConfigSO::GetAccelerateChestPriceInCoin(VirtualMoneyTypeEnum chestType, int nbMinuteLeft) const {
    switch (chestType) {
    case VirtualMoneyTypeEnum::Wood:
        return static_cast<int>(
            std::trunc(AccelerateChest_Wood_TimeLeftToNbCoin.Evaluate(static_cast<float>(nbMinuteLeft))));
    case VirtualMoneyTypeEnum::Gold:
        return static_cast<int>(
            std::trunc(AccelerateChest_Gold_TimeLeftToNbCoin.Evaluate(static_cast<float>(nbMinuteLeft))));
    default: return 2;
    }
}

// Past the end of the table the price stays at the last row: with 30 rows, a player who has bought
// 45 packs pays the price in row 29. An empty table gives the values of a default row.
void GameConfigSO::GetPackPriceInWoodAndGold(int nbNormalPatternPackBought, int& nbWood, int& nbGold) const {
    const PerPackBoughtConfig& row = ClampedAt(PerPackBoughtConfigs, nbNormalPatternPackBought);
    nbWood = row.NbWoodPerPack;
    nbGold = row.NbGoldPerPack;
}

int GameConfigSO::GetPackPriceInCoin(int nbNormalPatternPackBought) const {
    return ClampedAt(PerPackBoughtConfigs, nbNormalPatternPackBought).NbCoinPerPack;
}

// Prices the next pack from the loaded record, so a record must be loaded.
// AttemptTransacBuyPatternPack raises the count it reads; a price that is to be charged or shown
// for a purchase must be fetched before that call.
void GameConfigSO::GetPackPriceInWoodAndGold(int& nbWood, int& nbGold) const {
    GetPackPriceInWoodAndGold(progress_context::LoadedGameCompletion().NbNormalPatternPackBought(), nbWood, nbGold);
}

// Reads the same counter as the wood and gold price, so all three parts of a price come from one
// row.
int GameConfigSO::GetPackPriceInCoin() const {
    return GetPackPriceInCoin(progress_context::LoadedGameCompletion().NbNormalPatternPackBought());
}

// A level index past the list gets the gifts of the last entry. The reference points into this
// config, or to the shared empty default, and is not a copy.
const std::vector<VirtualMoneyPayout>& GameConfigSO::GetLevelCompleteGifts(int levelIndex) const {
    return ClampedAt(LevelCompleteGifts, levelIndex).InnerList;
}

// Game modes without a case of their own use the normal rate.
float GameConfigSO::GetXpToCoinRate(int levelIndex, GameModeEnum gameMode) const {
    const LevelConfig& level = GetLevelConfig(levelIndex);
    switch (gameMode) {
    case GameModeEnum::UnlimitedTime: return level.UnlimitedTime_XPToCoinRate;
    case GameModeEnum::UnlimitedFlip: return level.UnlimitedFlip_XPToCoinRate;
    default: return level.XPToCoinRate;
    }
}

// Callers may pass an index one below the first level, as the shard draw does with an empty deck;
// they get the first row.
const LevelConfig& GameConfigSO::GetLevelConfig(int levelIndex) const { return ClampedAt(LevelConfigs, levelIndex); }

// With twelve rows, rank 11 and rank 12 both read row 11. With fewer rows the clamp gives the last
// one, and a negative rank reads row 0.
const RankConfig& GameConfigSO::GetRankConfig(int rank) const {
    // The platinum rank (12) has no row of its own and uses the last one.
    return ClampedAt(RankConfigs, std::min(rank, 11));
}

} // namespace odlet
