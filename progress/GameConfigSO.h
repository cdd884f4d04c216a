// The game rules: every tuned number of scoring, timers, chests, packs, modes
// and gifts, authored in assets/config/GameConfigSO.json and read-only once
// loaded (ConfigRegistry::GameConfig). The row types and the lookups that the
// rest of the game asks of it live here too.
#pragma once

#include "core/config/ConfigCurve.h"
#include "progress/ProgressEnums.h"
#include "progress/VirtualMoneyPayout.h"

#include <string>
#include <vector>

namespace odlet {

class ConfigReader;

// One row per level index (deck size - 1).
struct LevelConfig {
    int XPBound = 0;
    float XPToCoinRate = 0;
    float BoosterXPToCoinRate = 0;
    float UnlimitedTime_XPToCoinRate = 0;
    float UnlimitedFlip_XPToCoinRate = 0;
    int ShardGiftOdds = 0;
    float MaxCollecting = 0;
    void Read(ConfigReader& reader);
};

// One row per rank 0 to 11 (the platinum rank uses row 11).
struct RankConfig {
    int WoodChestSize = 0;
    void Read(ConfigReader& reader);
};

// The price of the next normal pack, by the number of normal packs bought.
struct PerPackBoughtConfig {
    int NbWoodPerPack = 0;
    int NbGoldPerPack = 0;
    int NbCoinPerPack = 0;
    void Read(ConfigReader& reader);
};

class GameConfigSO {
public:
    // Lookups.
    int GetMinDeckItemToPlay(GameModeEnum gameMode) const;
    float GetUnlimitedFlipAddDurationOnFlip(int nbFlipPerOdlet) const;
    float GetUnlimitedFlipCurveTimer(int nbFlipPerOdlet, int nbDoublonLeft) const;
    // The Odlet timer of a normal game, and the timer the next Odlet will have.
    float GetNormalTimer(int nbDeckItem, int nbDoublonLeft, float& nextOdletDuration) const;
    int GetAccelerateChestPriceInCoin(VirtualMoneyTypeEnum chestType, int nbMinuteLeft) const;
    // Prices of the next normal pack, after nbNormalPatternPackBought purchases.
    void GetPackPriceInWoodAndGold(int nbNormalPatternPackBought, int& nbWood, int& nbGold) const;
    int GetPackPriceInCoin(int nbNormalPatternPackBought) const;
    // The same for the loaded progress record.
    void GetPackPriceInWoodAndGold(int& nbWood, int& nbGold) const;
    int GetPackPriceInCoin() const;
    const std::vector<VirtualMoneyPayout>& GetLevelCompleteGifts(int levelIndex) const;
    float GetXpToCoinRate(int levelIndex, GameModeEnum gameMode) const;
    // Rows by index, clamped into the authored lists so a bad index cannot
    // read past them (the data test guarantees every index the game asks).
    const LevelConfig& GetLevelConfig(int levelIndex) const;
    const RankConfig& GetRankConfig(int rank) const;

    // Field names are the file's keys.
    void Read(ConfigReader& reader);

    int NbPatternPerDeckItem = 0;
    int NbFlipPerFlipBunch = 0;
    std::vector<int> NbStarterFlips;
    float TemporaryFlip_WaitDuration = 0;
    float TemporaryFlip_SpoilDuration = 0;
    int NbSecondsWoodChest = 0;
    int NbSecondsGoldChest = 0;
    ConfigCurve AccelerateChest_Wood_TimeLeftToNbCoin;
    ConfigCurve AccelerateChest_Gold_TimeLeftToNbCoin;
    int DefaultNbGoldSubstracted = 0;
    float HintCenter_Precision_InUnit = 0;
    float StarterHintCenter_Precision_InUnit_Normal = 0;
    float StarterHintCenter_Precision_InUnit_UnlimitedFlip = 0;
    int BaseXPPerDeckItem = 0;
    float XPPerfect_XPGainMultiplicator = 0;
    float XPPerfect_CoinGainMultiplicator = 0;
    float XPPerfect_GoldGainMultiplicator = 0;
    float XPPerfect_WoodGainMultiplicator = 0;
    int BoosterXPNerf_TimeFreeze = 0;
    int BoosterXPNerf_Hint = 0;
    int BoosterXPNerf_OdletBomb = 0;
    int BoosterXPNerf_FlipBunch = 0;
    int XPNerf_Continue = 0;
    int XPNerf_Skip = 0;
    int XPNerf_SpoiledFalseOdlet = 0;
    int XPNerf_SpoiledTrueOdlet = 0;
    int XPNerf_OdletRushSpoiledTrueOdlet = 0;
    std::vector<RankConfig> RankConfigs;
    std::vector<LevelConfig> LevelConfigs;
    std::vector<int> ShardGiftOdds_OrderedCollecting;
    int ShardGiftOdd_NewCollecting = 0;
    int Level2GameCounterForFirstShard = 0;
    std::vector<int> Level2XPToShardBounds;
    std::vector<PerPackBoughtConfig> PerPackBoughtConfigs;
    float TimerPercentRefillOnFlip_Normal = 0;
    std::vector<float> OdletRush_IndexToTimer;
    std::vector<float> OdletRush_IndexToTimer_Soft;
    float HardModeTimerMultiplier = 0;
    std::vector<float> Normal_DoublonLeftToTimer_Level1;
    std::vector<float> Normal_DoublonLeftToTimer_Level2;
    ConfigCurve Normal_DoublonLeftToTimerCurve;
    float UnlimitedFlip_AddDurationOnFlip_01 = 0;
    ConfigCurve UnlimitedFlip_DoublonLeftToTimerCurve_01;
    float UnlimitedFlip_AddDurationOnFlip_02 = 0;
    ConfigCurve UnlimitedFlip_DoublonLeftToTimerCurve_02;
    float UnlimitedFlip_AddDurationOnFlip_03 = 0;
    ConfigCurve UnlimitedFlip_DoublonLeftToTimerCurve_03;
    float UnlimitedFlip_AddDurationOnFlip_04 = 0;
    ConfigCurve UnlimitedFlip_DoublonLeftToTimerCurve_04;
    int OdletRushUnlock_LevelIndex = 0;
    float OdletRushUnlock_LevelXPPercent = 0;
    int HardModeUnlock_LevelIndex = 0;
    float HardModeUnlock_LevelXPPercent = 0;
    int HardModeFrequency = 0;
    int NbMinDeckItemToPlayUnlimitedTime = 0;
    int NbMinDeckItemToPlayUnlimitedFlip = 0;
    int NbMaxGameModeToken = 0;
    int UnlimitedTokenUnlimitedTimeExpandedGoldChestSize = 0;
    int UnlimitedTokenUnlimitedFlipOffsetWoodChestSize = 0;
    std::vector<VirtualMoneyPayout> TutorialFreeBoosters;
    float DailyUnlimitedTimeGameBonusLerpTo = 0;
    float DailyUnlimitedFlipGameBonusLerpTo = 0;
    float UnlimitedFlipTokenGiftOdd = 0;
    float UnlimitedFlipTokenGiftOdd_Nerfed = 0;
    float MaxDailyUnlimitedFlipTokenGift_BeforeNerf = 0;
    float MaxDailyUnlimitedFlipTokenGift_IfNoXPGranted = 0;
    std::vector<VirtualMoneyPayoutListWrapper> LevelCompleteGifts;
};

} // namespace odlet
