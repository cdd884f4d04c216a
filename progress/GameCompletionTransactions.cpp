// The progress record's reward and collection transactions: applying deltas,
// opening gifts and chests, the end of a game, buying packs and items, the
// tutorial's boosters, deck slots and owned packs.
#include "core/util/DebugHelper.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"
#include "progress/VirtualMoneyPurchaseSO.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <limits>

namespace odlet {

namespace {

// Stocks have no cap, but a sum past the int range would wrap into debt.
void AddTo(int& stock, int offset) {
    // The addition is done in 64 bits because an int sum would overflow before the clamp could see
    // it. A stock of 2147483000 plus 1000 ends at 2147483647.
    int64_t sum = int64_t{stock} + offset;
    stock =
        static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// Applies one bundle of changes to the whole record. Offsets may be negative, which is how
// AttemptTransacPurchaseVirtualMoneyItem takes its price through here. No balance or booster cap
// is tested, and nothing is saved: both are left to the calling transaction.
void GameCompletion::ApplyCompletionOffset(const CompletionOffset& offset) {
    _chestCollection.FillChests(offset.WoodInChestOffset, offset.GoldInChestOffset, _levelCollection.Rank());
    AddTo(_woodStock, offset.WoodOffset);
    AddTo(_goldStock, offset.GoldOffset);
    AddTo(_coinStock, offset.CoinOffset);
    AddTo(_timeFreezeBoostStock, offset.TimeFreezeBoostOffset);
    AddTo(_hintBoostStock, offset.HintBoostOffset);
    AddTo(_odletBombBoostStock, offset.OdletBombBoostOffset);
    AddTo(_flipBunchBoostStock, offset.FlipBunchBoostOffset);
    _gameModeTokenCollection.OffsetTokenStock(GameModeTokenEnum::UnlimitedTime, offset.UnlimitedTimeOffset);
    _gameModeTokenCollection.OffsetTokenStock(GameModeTokenEnum::UnlimitedFlip, offset.UnlimitedFlipOffset);
    AddTo(_patternPackTokenStock, offset.PatternPackTokenOffset);
    if (offset.UnlockDeckSlot) UnlockNextSlot(false);
    // The pack is added before the shard is looked at, so a bundle that carries a pack and a shard
    // of the same pack ends with the pack owned and the shard ignored.
    if (!offset.PatternPackID.empty()) AddNewOwnedPack(offset.PatternPackID);
    if (offset.PatternPackShard) ApplyShard(*offset.PatternPackShard);
}

// A valid shard has one of three results: it starts a new collecting entry, it is added to an
// existing one, or it completes the pack. Empty ids, packs already owned or unlocked, unknown
// indexes and duplicates are logged and leave the record unchanged.
void GameCompletion::ApplyShard(const CollectedShard& shard) {
    if (shard.PatternPackID.empty()) {
        DebugHelper::Log("IGNORED ERROR: Pattern Pack Shard ID is null, probably because a Choseable Pattern Pack "
                         "Gift could not be opened (no more Pack To Discover?!)");
        return;
    }
    if (OwnsPack(shard.PatternPackID) || _shardCollection.IsUnlocked(shard.PatternPackID)) {
        DebugHelper::Log("IGNORED ERROR: Pattern Pack is already OWNED or UNLOCKED!");
        return;
    }
    int nbPatterns = progress_context::PatternPackLibrary().NbPatterns(shard.PatternPackID);
    // A shard the pack does not have (an unknown pack, or an index past its
    // patterns) would leave a pack that can never complete.
    if (shard.ShardIndex < 0 || shard.ShardIndex >= nbPatterns) {
        DebugHelper::LogError("IGNORED ERROR: Pattern Pack Shard " + std::to_string(shard.ShardIndex) +
                              " does not exist in pack " + shard.PatternPackID);
        return;
    }
    CollectingPatternPack* collecting = _shardCollection.FindCollecting(shard.PatternPackID);
    IObjective* active = _objectiveCollection.ActiveObjective();
    // The active objective may be absent or of another type; dynamic_cast gives null in both
    // cases, so the lambda can be called without a test beforehand.
    auto followsThisPack = [&] {
        auto* missing = dynamic_cast<CollectMissingShardsObjective*>(active);
        return missing && missing->MostAdvancedCollectingPackID() == shard.PatternPackID;
    };
    if (!collecting) {
        // A one-pattern pack is complete with its first shard.
        if (nbPatterns > 1) {
            _shardCollection.CollectingPatternPacks.emplace_back(shard.PatternPackID, shard.ShardIndex);
            return;
        }
    } else if (collecting->HasShard(shard.ShardIndex)) {
        DebugHelper::Log("IGNORED ERROR: Pattern Pack Shard is already in COLLECTING!");
        return;
    } else if (static_cast<int>(collecting->CollectedShardIndexes.size()) < nbPatterns - 1) {
        // The entry never gets its last index. In a pack of 9 patterns, a shard arriving with 7
        // collected passes the test 7 < 8 and is stored here; the next one finds 8 < 8 false and
        // falls through to the completion below.
        collecting->CollectedShardIndexes.push_back(shard.ShardIndex);
        if (followsThisPack()) active->OffsetCounter(1);
        return;
    }

    // The last missing shard: the pack is collected.
    _shardCollection.UnlockedPatternPackIDs.push_back(shard.PatternPackID);
    // The collecting pointer refers to an element of this vector, so it must not be used after the
    // erase.
    std::erase_if(_shardCollection.CollectingPatternPacks,
                  [&](const CollectingPatternPack& entry) { return entry.PatternPackID == shard.PatternPackID; });
    if (!active) return;
    // The shard that completes the followed pack is one of its missing shards
    // too, so the collect-missing-shards objective counts it and can finish.
    if (active->ObjectiveType() == ObjectiveTypeEnum::CompleteAPack || followsThisPack()) active->OffsetCounter(1);
}

// Opens the waiting gift. Its parts first add themselves up in one offset, which is then applied
// in a single step. The gift is removed even if ApplyShard ignores its shard, so a gift that
// cannot be used does not block the ones behind it.
void GameCompletion::TransacPopGift() {
    std::shared_ptr<IGift> gift = _giftCollection.GetAwaitingGift();
    if (!gift) {
        DebugHelper::LogWarning("(GameCompletion) No gift to open");
        return;
    }
    CompletionOffset offset;
    for (const auto& part : gift->GiftParts()) part->UpdateCompletionOffset(offset);
    ApplyCompletionOffset(offset);
    // The gift is removed before the save, so the stored record holds both the goods and the
    // removal. A save between the two steps could leave the goods granted and the gift still
    // waiting.
    _giftCollection.PopGift();
    Save();
}

// Has to run before TransacPopGift for a gift whose pack the player picks, since ApplyShard drops
// a shard that has an empty pack id.
void GameCompletion::TransacUpdateShardGiftWhenPlayerHasChosen(const IGift* gift,
                                                               const CollectedShard& collectedShard) {
    _giftCollection.UpdateShardGiftWhenPlayerHasChosen(gift, collectedShard);
    Save();
}

// Books a finished normal game in one save: tutorial step, objective, level progress, coins and
// gifts. The gains come in as floats, but the stock grows by the whole number of coins that the
// level collection returns. The same number goes back to the caller, so what it shows can match
// what was credited.
int GameCompletion::TransacEndOfNormalGame(float xp, float totalCoinGain,
                                           const std::vector<std::shared_ptr<IGift>>* gifts,
                                           bool countTowardActiveObjective, int activeObjectiveCounterOffset) {
    if (_tuto.Step() <= 3) _tuto.MoveToNextStep();
    if (countTowardActiveObjective) _objectiveCollection.OffsetActiveObjectiveCounter(activeObjectiveCounterOffset);
    int whole = _levelCollection.IncreaseCurrentDeckGameCounter(xp, totalCoinGain);
    AddTo(_coinStock, whole);
    _giftCollection.AddGifts(gifts);
    Save();
    return whole;
}

// The counterpart for games played with a token. It takes no XP and leaves the tutorial step
// alone; the coins, the objective and the gifts are handled as in TransacEndOfNormalGame.
int GameCompletion::TransacEndOfTokenGame(GameModeEnum tokenGameMode, float coinGain,
                                          const std::vector<std::shared_ptr<IGift>>* gifts,
                                          bool countTowardActiveObjective, int activeObjectiveCounterOffset) {
    if (countTowardActiveObjective) _objectiveCollection.OffsetActiveObjectiveCounter(activeObjectiveCounterOffset);
    int whole = _levelCollection.IncreaseCurrentDeckTokenGameCounter(tokenGameMode, coinGain);
    AddTo(_coinStock, whole);
    _giftCollection.AddGifts(gifts);
    Save();
    return whole;
}

// Gives the configured starter boosters once per record. The amounts are summed by kind, so two
// entries of 1 hint and 2 hints add 3. They go straight to ApplyCompletionOffset, so the cap
// applied to purchases does not limit them.
void GameCompletion::TansacGiveTutoBoosters() {
    if (_tuto.HasGivenFreeBoosters) return;
    CompletionOffset offset;
    for (const VirtualMoneyPayout& payout : progress_context::GameConfig().TutorialFreeBoosters) {
        switch (payout.PayoutType()) {
        case VirtualMoneyPayoutType::Booster_TimeFreeze: offset.TimeFreezeBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::Booster_Hint: offset.HintBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::Booster_OdletBomb: offset.OdletBombBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::Booster_FlipBunch: offset.FlipBunchBoostOffset += payout.Quantity(); break;
        default:
            DebugHelper::Log("ERROR: ConfigRegistry.GameConfig.TutorialFreeBoosters is not correctly configured, it's "
                             "trying to give something that is NOT a booster");
            break;
        }
    }
    ApplyCompletionOffset(offset);
    // The flag is stored by the same save as the boosters, so a reloaded record cannot have one
    // without the other.
    _tuto.HasGivenFreeBoosters = true;
    Save();
}

// The two chests are independent: a closed one keeps its content, and an objective for wood chests
// does not move when just the gold one is opened.
void GameCompletion::TransacOpenChests(bool openWoodChest, bool openGoldChest) {
    if (openWoodChest) AddTo(_woodStock, _chestCollection.NbWoodInChest());
    if (openGoldChest) AddTo(_goldStock, _chestCollection.NbGoldInChest());
    // One opening counts once, even when both chests open together.
    if (auto* chestObjective = dynamic_cast<OpenChestObjective*>(_objectiveCollection.ActiveObjective())) {
        VirtualMoneyTypeEnum type = chestObjective->ChestType();
        if ((type == VirtualMoneyTypeEnum::Wood && openWoodChest) ||
            (type == VirtualMoneyTypeEnum::Gold && openGoldChest))
            chestObjective->OffsetCounter(1);
    }
    // Emptying comes last because the amounts above are read from the chests; done earlier, it
    // would add nothing to the stocks.
    _chestCollection.EmptyChests(openWoodChest, openGoldChest);
    Save();
}

// Tests the balances before it takes anything, so a refused purchase leaves the record as it was.
// After payment, the active buy-a-pack objective is counted, the pack becomes owned and the record
// is saved. The caller supplies the wood, gold and coin prices; they are not looked up again here.
AttemptTransacResultEnum GameCompletion::AttemptTransacBuyPatternPack(const PatternPackSO& pack, int priceInWood,
                                                                      int priceInGold, int priceInCoin) {
    // Negative prices would pay the player.
    if (priceInWood < 0 || priceInGold < 0 || priceInCoin < 0 || pack.SpecialPrice() < 0)
        return AttemptTransacResultEnum::NotEnoughVirtualMoney;

    // A special pack costs coins alone, at its own price. The three price arguments, a held pack
    // token and the bought-pack counters play no part, so buying one does not move the price of
    // normal packs.
    if (pack.PackType() == PackTypeEnum::Special) {
        if (_coinStock < pack.SpecialPrice()) return AttemptTransacResultEnum::NotEnoughVirtualMoney;
        _coinStock -= pack.SpecialPrice();
        AnalyticsManager::LogEvent("buy_pattern_pack", "type", "special");
    } else {
        // Mixed packs pass both tests. At 100 wood, 40 gold and 5 coins, a wood pack takes 100
        // wood, a gold pack 40 gold and a mixed pack both; the coin part comes on top in all three
        // cases.
        bool needsWood = pack.PackType() != PackTypeEnum::Gold;
        bool needsGold = pack.PackType() != PackTypeEnum::Wood;
        if ((needsWood && _woodStock < priceInWood) || (needsGold && _goldStock < priceInGold))
            return AttemptTransacResultEnum::NotEnoughVirtualMoney;
        // A pack token stands in for the coin part of the price.
        bool payWithToken = _patternPackTokenStock > 0;
        if (!payWithToken && _coinStock < priceInCoin) return AttemptTransacResultEnum::NotEnoughVirtualMoney;

        // A held token is spent even when the player has enough coins. The purchase then leaves
        // the bought-with-coin counter alone but still raises the count of normal packs below.
        if (payWithToken) {
            --_patternPackTokenStock;
        } else {
            _coinStock -= priceInCoin;
            ++_nbNormalPatternPackBoughtWithCoin;
            AnalyticsManager::SetUserProperty("packs_bought_with_coin", _nbNormalPatternPackBoughtWithCoin);
        }
        if (needsWood) _woodStock -= priceInWood;
        if (needsGold) _goldStock -= priceInGold;
        // This count selects the price row in GameConfigSO, so raising it sets the price of the
        // next pack.
        ++_nbNormalPatternPackBought;
        const char* typeText = pack.PackType() == PackTypeEnum::Wood   ? "wood"
                               : pack.PackType() == PackTypeEnum::Gold ? "gold"
                                                                       : "wood_and_gold";
        AnalyticsManager::LogEvent("buy_pattern_pack", "type", typeText);
        AnalyticsManager::SetUserProperty("nb_normal_packs_bought", _nbNormalPatternPackBought);
    }
    if (IObjective* active = _objectiveCollection.ActiveObjective();
        active && active->ObjectiveType() == ObjectiveTypeEnum::BuyAPack)
        active->OffsetCounter(1);
    // This also takes the pack out of the unlocked and collecting lists, so no shard progress is
    // left for a pack the player now owns.
    AddNewOwnedPack(pack.ID());
    Save();
    AnalyticsManager::LogComparableEvent("pattern_pack_bought", pack.ID());
    return AttemptTransacResultEnum::Success;
}

// Gathers the price as a negative offset and the payouts as positive ones, then applies them
// together. Everything that can refuse the purchase comes before ApplyCompletionOffset, so neither
// result other than Success changes a stock.
AttemptTransacResultEnum GameCompletion::AttemptTransacPurchaseVirtualMoneyItem(const VirtualMoneyPurchaseSO& item) {
    // A negative price would pay the player.
    if (item.Price() < 0 || !HasEnoughVirtualMoney(item.VirtualMoneyType(), item.Price()))
        return AttemptTransacResultEnum::NotEnoughVirtualMoney;

    CompletionOffset offset;
    switch (item.VirtualMoneyType()) {
    case VirtualMoneyTypeEnum::Wood: offset.WoodOffset -= item.Price(); break;
    case VirtualMoneyTypeEnum::Gold: offset.GoldOffset -= item.Price(); break;
    case VirtualMoneyTypeEnum::Coin: offset.CoinOffset -= item.Price(); break;
    }
    for (const VirtualMoneyPayout& payout : item.Payouts()) {
        switch (payout.PayoutType()) {
        case VirtualMoneyPayoutType::Booster_TimeFreeze: offset.TimeFreezeBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::Booster_Hint: offset.HintBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::Booster_OdletBomb: offset.OdletBombBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::Booster_FlipBunch: offset.FlipBunchBoostOffset += payout.Quantity(); break;
        case VirtualMoneyPayoutType::GameModeToken_UnlimitedTime:
            offset.UnlimitedTimeOffset += payout.Quantity();
            break;
        case VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip:
            offset.UnlimitedFlipOffset += payout.Quantity();
            break;
        default:
            // The player pays for it and gets nothing: the catalogue must not
            // offer it, and the log says which item does.
            DebugHelper::LogError("(GameCompletion) Purchase " + item.ID() + " has a payout of type " +
                                  std::to_string(static_cast<int>(payout.PayoutType())) +
                                  " that a purchase cannot grant; it is ignored");
            break;
        }
    }
    // The cap is tested per booster kind and may be reached exactly. With a cap of 99 and 97 in
    // stock, buying 2 succeeds, while buying 3 refuses the whole item, including any other
    // payouts. Game mode tokens are not tested here.
    int cap = progress_context::MaximumNbBoostersAllowed();
    for (auto [stock, boost] : {std::pair{_timeFreezeBoostStock, offset.TimeFreezeBoostOffset},
                                {_hintBoostStock, offset.HintBoostOffset},
                                {_odletBombBoostStock, offset.OdletBombBoostOffset},
                                {_flipBunchBoostStock, offset.FlipBunchBoostOffset}}) {
        // Only the boosters this item adds count: gifts are not capped, and a
        // stock already past the cap must not block a skipper refill or a
        // continue that grants no booster at all.
        if (boost > 0 && int64_t{stock} + boost > cap) {
            DebugHelper::LogWarning("Maximum nb boosters exceeded");
            return AttemptTransacResultEnum::ExceedMaximum;
        }
    }
    ApplyCompletionOffset(offset);
    Save();
    AnalyticsManager::LogVirtualCurrencySpendEvent(item.ID(), static_cast<float>(item.Price()),
                                                   ToString(item.VirtualMoneyType()));
    return AttemptTransacResultEnum::Success;
}

// Opens the next deck slot and, if asked, adds a pack token that can pay the coin part of one
// normal pack. It does not save; the caller must, as TransacPopGift does after applying its
// offset.
void GameCompletion::UnlockNextSlot(bool forceGiveFreePatternPackToken) {
    if (!HasLockedSlot()) {
        DebugHelper::Log("IGNORED ERROR: no more Deck slot to Unlock");
        return;
    }
    // The level collection has the last word: if it refuses, the index, the token stock and the
    // daily counter stay untouched. The index therefore moves only after this succeeds and stays
    // in step with the levels.
    if (!_levelCollection.AttemptUnlockLevel(_unlockedDeckSlotIndex + 1)) return;
    progress_context::ResetDailyUnlimitedFlipTokenGiftCounter();
    ++_unlockedDeckSlotIndex;
    if (forceGiveFreePatternPackToken) ++_patternPackTokenStock;
    AnalyticsManager::LogEvent("unlock_slot", "slotIndex", _unlockedDeckSlotIndex);
    AnalyticsManager::SetUserProperty("unlocked_deck_slot_index", _unlockedDeckSlotIndex);
}

// Can be called again for a pack already owned: the id is not added twice and no achievement is
// reported, but the shard lists are still cleared of it. An empty id does nothing. Saving is left
// to the caller.
void GameCompletion::AddNewOwnedPack(const std::string& patternPackID) {
    if (patternPackID.empty()) return;
    if (!OwnsPack(patternPackID)) {
        _savedOwnedPatternPackIds.push_back(patternPackID);
        // The rebuild has to follow the push, so that it works from a list that includes the new
        // pack.
        RebuildShuffledOwnedPatterns();
        AchievementsManager::CompleteAchievementOwnPatternPacks(static_cast<int>(_savedOwnedPatternPackIds.size()));
    }
    // An owned pack is no longer collected nor being collected.
    std::erase(_shardCollection.UnlockedPatternPackIDs, patternPackID);
    std::erase_if(_shardCollection.CollectingPatternPacks,
                  [&](const CollectingPatternPack& entry) { return entry.PatternPackID == patternPackID; });
}

} // namespace odlet
