// The progress record's objective transactions: the tutorial chain, the
// regular cycle and redeeming rewards.
#include "core/util/DebugHelper.h"
#include "progress/GameCompletion.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/ProgressContext.h"
#include "services/AnalyticsManager.h"

namespace odlet {

// Gives the player one objective at a time and pays out the finished ones.
// TransacCheckForNewObjective decides from the tutorial flags, the held objectives and the
// deck-slot index whether something new is due; it builds the tutorial objectives itself and
// leaves regular ones to TransacMoveToNextObjective, which walks _currentObjectiveIndex through
// the library. TransacRedeemObjectiveReward turns the completed objective's payouts into a waiting
// gift and marks it redeemed, which is what lets the next check go further. Each of these paths
// ends in Save once the record has changed.
void GameCompletion::HoldNewObjective(std::unique_ptr<IObjective> objective) {
    _objectiveCollection.AddObjective(std::move(objective));
}

// A call adds at most one objective, because a branch that gives one out either returns or is the
// last step. Once the first objective is given, a call that finds one still in progress, or a
// finished one not yet redeemed, changes nothing and can be repeated.
void GameCompletion::TransacCheckForNewObjective() {
    const ObjectiveLibrarySO& library = progress_context::ObjectiveLibrary();
    int row = _levelCollection.RankRow();

    // The tutorial chain: collect gold, then the missing shards, then the
    // deck-slot objective; the regular cycle follows.
    if (!_tuto.HasGivenCollectGoldObjective) {
        HoldNewObjective(IObjective::FromConfig(library.Tuto_CollectGoldObjective(), false, row));
        _tuto.HasGivenCollectGoldObjective = true;
        Save();
        return;
    }
    IObjective* completed = _objectiveCollection.CompletedObjective();
    if (!completed) {
        // Nothing held at all, past the tutorial objectives (a migrated record):
        // the cycle starts at its first position.
        if (_tuto.HasUnlockedRegularObjectives || _objectiveCollection.ActiveObjective() || _unlockedDeckSlotIndex < 2)
            return;
        // The move below increments before it looks up, so -1 makes it ask the library for
        // position 0.
        _currentObjectiveIndex = -1;
        _tuto.HasUnlockedRegularObjectives = true;
        TransacMoveToNextObjective();
        return;
    }
    if (!completed->IsRedeemed()) return;
    if (!_tuto.HasGivenCollectMissingShardsObjective) {
        const CollectingPatternPack* followed = _shardCollection.MostAdvanced();
        HoldNewObjective(std::make_unique<CollectMissingShardsObjective>(
            library.Tuto_CollectMissingShardsObjective(), followed ? &followed->PatternPackID : nullptr,
            followed ? static_cast<int>(followed->CollectedShardIndexes.size()) : 0, row));
        _tuto.HasGivenCollectMissingShardsObjective = true;
        Save();
        return;
    }
    if (!_tuto.HasGivenUnlockDeckSlotObjective) {
        HoldNewObjective(IObjective::FromConfig(library.Tuto_UnlockDeckSlotObjective(), false, row));
        _tuto.HasGivenUnlockDeckSlotObjective = true;
        Save();
        return;
    }
    // The first regular objective follows at once on the redeemed tutorial one. From then on the
    // flag is set, and the next one waits until the completed objective's IsOldEnough holds.
    if (!_tuto.HasUnlockedRegularObjectives) {
        _tuto.HasUnlockedRegularObjectives = true;
        TransacMoveToNextObjective();
    } else if (completed->IsOldEnough()) {
        TransacMoveToNextObjective();
    }
}

void GameCompletion::TransacMoveToNextObjective() {
    ++_currentObjectiveIndex;
    if (const ObjectiveBaseSO* config = progress_context::ObjectiveLibrary().GetObjective(_currentObjectiveIndex))
        HoldNewObjective(IObjective::FromConfig(*config, true, _levelCollection.RankRow()));
    Save();
}

// Maps one payout to one gift part. The result is null for a shard, which
// TransacRedeemObjectiveReward has to turn into a gift of its own, and for a type without a case,
// so callers test for null before adding the part.
std::shared_ptr<IGiftPart> GameCompletion::PayoutToGiftPart(const VirtualMoneyPayout& payout) const {
    int quantity = payout.Quantity();
    switch (payout.PayoutType()) {
    case VirtualMoneyPayoutType::Booster_TimeFreeze:
        return std::make_shared<BoosterGiftPart>(BoosterTypeEnum::TimeFreeze, quantity);
    case VirtualMoneyPayoutType::Booster_Hint:
        return std::make_shared<BoosterGiftPart>(BoosterTypeEnum::Hint, quantity);
    case VirtualMoneyPayoutType::Booster_OdletBomb:
        return std::make_shared<BoosterGiftPart>(BoosterTypeEnum::OdletBomb, quantity);
    case VirtualMoneyPayoutType::Booster_FlipBunch:
        return std::make_shared<BoosterGiftPart>(BoosterTypeEnum::FlipBunch, quantity);
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedTime:
        return std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedTime, quantity);
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip:
        return std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedFlip, quantity);
    case VirtualMoneyPayoutType::VirtualMoney_Wood:
        return std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, quantity, false);
    case VirtualMoneyPayoutType::VirtualMoney_Gold:
        return std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Gold, quantity, false);
    case VirtualMoneyPayoutType::VirtualMoney_Coin:
        return std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Coin, quantity, true);
    case VirtualMoneyPayoutType::PatternPackToken: return std::make_shared<PatternPackTokenGiftPart>();
    case VirtualMoneyPayoutType::Shard: DebugHelper::Log("ERROR : Payout should not be a Shard!!"); return nullptr;
    }
    return nullptr;
}

void GameCompletion::TransacRedeemObjectiveReward() {
    IObjective* completed = _objectiveCollection.CompletedObjective();
    if (_objectiveCollection.ActiveObjective() || !completed) {
        DebugHelper::Log("Ignored ERROR: Cannot Retrieve an Active Objective !");
        return;
    }
    // A shard reward draws a shard gift, which then stands for the whole reward.
    bool shardGiftQueued = false;
    GiftPartList parts;
    const VirtualMoneyPayout* reward0 = completed->GetReward(0);
    if (reward0 && reward0->PayoutType() == VirtualMoneyPayoutType::Shard) {
        // There may be no shard to offer. The flag then stays false and the second reward is still
        // paid on its own.
        if (auto shardGift = GetNextAvailableGiftShardBasedOnCollectingOdds()) {
            _giftCollection.AddGift(std::move(shardGift));
            shardGiftQueued = true;
        }
    } else if (reward0) {
        if (auto part = PayoutToGiftPart(*reward0)) parts.push_back(part);
    }
    if (!shardGiftQueued) {
        if (const VirtualMoneyPayout* reward1 = completed->GetReward(1))
            if (auto part = PayoutToGiftPart(*reward1)) parts.push_back(part);
        // Both parts go into one gift, so a reward of 50 wood and 2 hints is opened by a single
        // TransacPopGift. Without a usable part no empty gift is queued.
        if (!parts.empty()) _giftCollection.AddGift(std::make_shared<DefaultGift>(parts));
    }

    completed->MarkAsRedeemed();
    // The objectives are told apart by order, not by type: the first redemption is taken for the
    // gold one and the second for the missing shards, matching the order in which
    // TransacCheckForNewObjective gives them out. Later redemptions change neither flag.
    if (!_tuto.HasRedeemedCollectGoldObjective) {
        _tuto.HasRedeemedCollectGoldObjective = true;
        AnalyticsManager::LogTutorialStepCompleteEvent(35, "");
    } else if (!_tuto.HasRedeemedCollectMissingShardsObjective) {
        _tuto.HasRedeemedCollectMissingShardsObjective = true;
    }
    Save();
}

} // namespace odlet
