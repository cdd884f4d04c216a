// The player's progress record: money stocks, boosters, owned packs, the deck's
// unlock state, counters and flags, and the sub-records of levels, tutorial,
// gifts, skippers, chests, shards, game-mode tokens and the objective. The
// user-data store owns the one instance (UserDataManager::GameCompletion),
// creates or loads it at start-up and writes it to the progress file.
//
// Every change goes through an operation here. Transac... operations change
// the record and save it at once; AttemptTransac... ones may refuse, and then
// change and save nothing. The few operations that change without saving say
// so; their change reaches the file with the next saving transaction.
#pragma once

#include "progress/ChestCollection.h"
#include "progress/CompletionOffset.h"
#include "progress/GameModeTokenCollection.h"
#include "progress/GiftCollection.h"
#include "progress/LevelCollection.h"
#include "progress/ObjectiveCollection.h"
#include "progress/ProgressEnums.h"
#include "progress/SaveFormat.h"
#include "progress/ShardCollection.h"
#include "progress/SkipperStock.h"
#include "progress/Tutorial.h"

#include <memory>
#include <string>
#include <vector>

namespace odlet {

class PatternPackSO;
class VirtualMoneyPurchaseSO;

class GameCompletion {
public:
    // A new record: one level, tutorial at step 0, empty queues and chests,
    // a full skipper stock, both automatic boosters on.
    GameCompletion();

    // --- creation and load ---------------------------------------------------
    // Completes a loaded or new record: rebuilds the timed stocks from their end
    // dates (either may be missing), the rank and the shuffled patterns, and
    // migrates an older record. Asks for a reset when a record cannot migrate.
    GameCompletionInitializationStatusEnum InitializeOnLoad(const SkipperStockDateTimes* skipperStockDateTimes,
                                                            const ChestDateTimes* chestDateTimes);

    // --- sub-records -----------------------------------------------------------
    odlet::LevelCollection& LevelCollection() { return _levelCollection; }
    const odlet::LevelCollection& LevelCollection() const { return _levelCollection; }
    Tutorial& Tuto() { return _tuto; }
    const Tutorial& Tuto() const { return _tuto; }
    odlet::GiftCollection& GiftCollection() { return _giftCollection; }
    const odlet::GiftCollection& GiftCollection() const { return _giftCollection; }
    odlet::SkipperStock& SkipperStock() { return _skipperStock; }
    const odlet::SkipperStock& SkipperStock() const { return _skipperStock; }
    odlet::ChestCollection& ChestCollection() { return _chestCollection; }
    const odlet::ChestCollection& ChestCollection() const { return _chestCollection; }
    const odlet::ShardCollection& ShardCollection() const { return _shardCollection; }
    const odlet::GameModeTokenCollection& GameModeTokenCollection() const { return _gameModeTokenCollection; }
    odlet::ObjectiveCollection& ObjectiveCollection() { return _objectiveCollection; }
    const odlet::ObjectiveCollection& ObjectiveCollection() const { return _objectiveCollection; }

    // --- stocks, counters and flags (read-only) -------------------------------
    int VersionNumber() const { return _versionNumber; }
    int CoinStock() const { return _coinStock; }
    int PatternPackTokenStock() const { return _patternPackTokenStock; }
    int TimeFreezeBoostStock() const { return _timeFreezeBoostStock; }
    int HintBoostStock() const { return _hintBoostStock; }
    int OdletBombBoostStock() const { return _odletBombBoostStock; }
    int FlipBunchBoostStock() const { return _flipBunchBoostStock; }
    bool AutoBoostTimeFreeze() const { return _autoBoostTimeFreeze; }
    bool AutoBoostHint() const { return _autoBoostHint; }
    int WoodStock() const { return _woodStock; }
    int GoldStock() const { return _goldStock; }
    int UnlockedDeckSlotIndex() const { return _unlockedDeckSlotIndex; }
    const std::vector<std::string>& SavedOwnedPatternPackIds() const { return _savedOwnedPatternPackIds; }
    int NbNormalPatternPackBought() const { return _nbNormalPatternPackBought; }
    int NbNormalPatternPackBoughtWithCoin() const { return _nbNormalPatternPackBoughtWithCoin; }
    bool UserHasBeenAskedForRating() const { return _userHasBeenAskedForRating; }
    bool UserHasBeenAskedToAllowNotifications() const { return _userHasBeenAskedToAllowNotifications; }
    int CurrentObjectiveIndex() const { return _currentObjectiveIndex; }

    // --- queries -----------------------------------------------------------------
    bool HasEnoughVirtualMoney(VirtualMoneyTypeEnum moneyType, int amount) const;
    bool HasEnoughBooster(BoosterTypeEnum boosterType) const;
    bool HasLockedSlot() const;
    bool OwnsPack(const std::string& packID) const;
    int BoosterStock(BoosterTypeEnum boosterType) const;
    // The capacity of a chest at the current rank.
    int ChestSize(VirtualMoneyTypeEnum type) const;
    // The next of the owned packs' patterns, shuffled, for the menu's
    // background; empty when no pack is owned.
    std::string GetNextShuffledOwnedPatternSO();

    // --- pack and shard pickers (change nothing) --------------------------------
    std::string GetRandomMysteriousStarterPack() const;
    std::vector<const PatternPackSO*> GetXRandomPackToDiscover(int nb, PackToDiscoverFilterEnum collectionFilter) const;
    int CollectedPackCounter() const { return static_cast<int>(_shardCollection.UnlockedPatternPackIDs.size()); }
    int CollectingPackCounter() const { return static_cast<int>(_shardCollection.CollectingPatternPacks.size()); }
    int MysteriousPackCounter() const;
    std::vector<CollectedShard> GetNextAvailableGiftShardsInMostAdvancedPack(int nb) const;
    std::shared_ptr<IGift> GetNextAvailableGiftShardBasedOnCollectingOdds() const;
    // Neither owned, collected nor being collected.
    bool IsPackMysterious(const std::string& packID) const;

    // --- transactions of one game ----------------------------------------------
    bool AttemptTransacConsumeTimeFreezeBoost();
    bool AttemptTransacConsumeHintBoost();
    bool AttemptTransacConsumeSkipOdletBoost();
    bool AttemptTransacConsumeAddFlipsBoost();
    // Not saved.
    void ToggleAutoBooster(BoosterTypeEnum boosterType);
    void TransacConsumeGameModeToken(GameModeEnum gameMode);
    bool AttemptTransacConsumeCoins(int nbCoins);
    void TransacUserHasBeenAskedForRating();
    void TransacUserHasBeenAskedToAllowNotifications();

    // --- objectives ------------------------------------------------------------------
    void TransacCheckForNewObjective();
    void TransacMoveToNextObjective();
    void TransacRedeemObjectiveReward();

    // --- rewards and collection ----------------------------------------------------
    // Apply deltas in their fixed order; no save.
    void ApplyCompletionOffset(const CompletionOffset& offset);
    void TransacPopGift();
    void TransacUpdateShardGiftWhenPlayerHasChosen(const IGift* gift, const CollectedShard& collectedShard);
    int TransacEndOfNormalGame(float xp, float totalCoinGain, const std::vector<std::shared_ptr<IGift>>* gifts,
                               bool countTowardActiveObjective, int activeObjectiveCounterOffset);
    int TransacEndOfTokenGame(GameModeEnum tokenGameMode, float coinGain,
                              const std::vector<std::shared_ptr<IGift>>* gifts, bool countTowardActiveObjective,
                              int activeObjectiveCounterOffset);
    void TansacGiveTutoBoosters();
    void TransacOpenChests(bool openWoodChest, bool openGoldChest);
    AttemptTransacResultEnum AttemptTransacBuyPatternPack(const PatternPackSO& pack, int priceInWood, int priceInGold,
                                                          int priceInCoin);
    AttemptTransacResultEnum AttemptTransacPurchaseVirtualMoneyItem(const VirtualMoneyPurchaseSO& virtualMoneyPurchase);
    // Inner operations, no save: used inside transactions and by the deck filling.
    void UnlockNextSlot(bool forceGiveFreePatternPackToken);
    void AddNewOwnedPack(const std::string& patternPackID);
    void ForceNbNormalPatternPackBought(int nb) { _nbNormalPatternPackBought = nb; }

    template <class Archive>
    void serialize(Archive& ar);

private:
    friend class GameCompletionTestAccess;

    void Save();
    bool AttemptConsumeBooster(int& stock, const char* eventValue);
    void ApplyShard(const CollectedShard& shard);
    void RebuildShuffledOwnedPatterns();
    void Migrate();
    std::shared_ptr<IGiftPart> PayoutToGiftPart(const VirtualMoneyPayout& payout) const;
    void HoldNewObjective(std::unique_ptr<IObjective> objective);
    std::vector<const PatternPackSO*> DiscoverableCandidates() const;

    int _versionNumber;
    odlet::LevelCollection _levelCollection;
    Tutorial _tuto;
    odlet::GiftCollection _giftCollection;
    odlet::SkipperStock _skipperStock;
    odlet::ChestCollection _chestCollection;
    odlet::ShardCollection _shardCollection;
    odlet::GameModeTokenCollection _gameModeTokenCollection;
    odlet::ObjectiveCollection _objectiveCollection;
    int _coinStock = 0;
    int _patternPackTokenStock = 0;
    int _timeFreezeBoostStock = 0;
    int _hintBoostStock = 0;
    int _odletBombBoostStock = 0;
    int _flipBunchBoostStock = 0;
    bool _autoBoostTimeFreeze = true;
    bool _autoBoostHint = true;
    int _woodStock = 0;
    int _goldStock = 0;
    int _unlockedDeckSlotIndex = 0;
    std::vector<std::string> _savedOwnedPatternPackIds;
    int _nbNormalPatternPackBought = 0;
    int _nbNormalPatternPackBoughtWithCoin = 0;
    bool _userHasBeenAskedForRating = false;
    bool _userHasBeenAskedToAllowNotifications = false;
    int _currentObjectiveIndex = 0;
    // Rebuilt on load, never saved.
    std::vector<std::string> _shuffledOwnedPatternSOList;
    int _lastOwnedPatternSOPicked = 0;
};

template <class Archive>
void GameCompletion::serialize(Archive& ar) {
    ar(_versionNumber, _levelCollection, _tuto, _giftCollection, _skipperStock, _chestCollection, _shardCollection,
       _gameModeTokenCollection, _objectiveCollection, _coinStock, _patternPackTokenStock, _timeFreezeBoostStock,
       _hintBoostStock, _odletBombBoostStock, _flipBunchBoostStock, _autoBoostTimeFreeze, _autoBoostHint, _woodStock,
       _goldStock, _unlockedDeckSlotIndex);
    save_format::StringList(ar, _savedOwnedPatternPackIds);
    ar(_nbNormalPatternPackBought, _nbNormalPatternPackBoughtWithCoin, _userHasBeenAskedForRating,
       _userHasBeenAskedToAllowNotifications, _currentObjectiveIndex);
    // A slot index that does not match the levels would break every deck rule.
    if constexpr (save_format::IsLoading<Archive>) {
        if (_unlockedDeckSlotIndex < 0 ||
            _unlockedDeckSlotIndex + 1 != static_cast<int>(_levelCollection.Levels().size()))
            throw cereal::Exception("Deck slot index does not match the levels");
    }
}

} // namespace odlet
