// The progress record: creation, the load step with its migration, queries and
// the transactions of one game.
#include "progress/GameCompletion.h"

#include "core/util/DebugHelper.h"
#include "core/util/MathHelper.h"
#include "progress/GameConfigSO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"
#include "services/AnalyticsManager.h"

#include <algorithm>

namespace odlet {

// A new record carries the current save version, so InitializeOnLoad finds nothing to migrate.
// Loading a file overwrites this number with the saved one.
GameCompletion::GameCompletion() : _versionNumber(progress_context::SaveDataVersion()) {}

void GameCompletion::Save() { progress_context::SaveGameCompletion(); }

// --- load ---------------------------------------------------------------------

GameCompletionInitializationStatusEnum GameCompletion::InitializeOnLoad(const SkipperStockDateTimes* skipperDates,
                                                                        const ChestDateTimes* chestDates) {
    _skipperStock.InitializeOnLoad(skipperDates);
    _gameModeTokenCollection.InitializeOnLoad();
    // The chests' contents must already be loaded at this point, because the waits are rebuilt
    // from both the dates and the contents.
    _chestCollection.InitializeOnLoad(chestDates);
    _levelCollection.CalculateGlobalRank();

    if (_versionNumber < progress_context::SaveDataVersion()) {
        // Version 0 is the one that needs its data converted. A later but still outdated record
        // just receives the new number and is saved.
        if (_versionNumber == 0) {
            DebugHelper::Log("MIGRATING from VERSION " + std::to_string(_versionNumber), true);
            // The qualified name is needed because inside this class the plain name means the
            // accessor method, not the type.
            _objectiveCollection = odlet::ObjectiveCollection();
            // A first-release player who never opened a second slot has too
            // little to carry over: start again.
            if (_unlockedDeckSlotIndex == 0) return GameCompletionInitializationStatusEnum::ResetAllAndReload;
            Migrate();
        }
        // The number is raised after Migrate and then saved, so the next load skips the migration.
        // The reset path above returns earlier, with the old number and without saving.
        _versionNumber = progress_context::SaveDataVersion();
        DebugHelper::Log("MIGRATING DONE, now SAVING " + std::to_string(_versionNumber), true);
        Save();
    }
    // The shuffled list is not part of the saved data, so it is rebuilt on each load that ends as
    // initialized, migrated or not.
    RebuildShuffledOwnedPatterns();
    return GameCompletionInitializationStatusEnum::Initialized;
}

void GameCompletion::Migrate() {
    // The first release had no objective chain and taught the menu differently:
    // mark those lessons as done so the player is not sent back through them.
    if (_unlockedDeckSlotIndex == 1 && _tuto.Step() == 5) {
        // Applies just to a player with exactly two slots open who stands at step 5; the lesson is
        // marked as learned before the tutorial moves past it.
        _tuto.HasLearnedToAddPackInDeck = true;
        _tuto.MoveToNextStep();
    }
    _tuto.HasGivenCollectGoldObjective = true;
    _tuto.HasRedeemedCollectGoldObjective = true;
    _tuto.HasLearnedToOpenGoldChest = true;
    _tuto.HasGivenCollectMissingShardsObjective = true;
    _tuto.HasRedeemedCollectMissingShardsObjective = true;
    _tuto.HasGivenUnlockDeckSlotObjective = true;
    _tuto.HasBeenRemindedOfFlip = true;

    // The two-slot level's five shards: done once a pack was bought past the
    // first; otherwise as far as the shards already collected, plus the pack
    // token the new first-pack lesson relies on.
    if (_nbNormalPatternPackBought > 1) {
        // Returning here also skips the pack token granted at the end, which is meant for players
        // with at most one pack bought.
        _tuto.Level2GivenShardCounter = 5;
        return;
    }
    // A pack already completed from shards counts as all five given. Otherwise the most advanced
    // pack decides: three collected shards give 3, and no pack in progress gives 0.
    if (!_shardCollection.UnlockedPatternPackIDs.empty()) {
        _tuto.Level2GivenShardCounter = 5;
    } else {
        const CollectingPatternPack* mostAdvanced = _shardCollection.MostAdvanced();
        _tuto.Level2GivenShardCounter = mostAdvanced ? static_cast<int>(mostAdvanced->CollectedShardIndexes.size()) : 0;
    }
    // Raises an empty stock to one without adding to an existing one, so a player with 2 tokens
    // keeps 2.
    if (_patternPackTokenStock == 0) _patternPackTokenStock = 1;
}

// --- queries --------------------------------------------------------------------

bool GameCompletion::HasEnoughVirtualMoney(VirtualMoneyTypeEnum moneyType, int amount) const {
    // A stock equal to the amount is enough: 50 wood covers a price of 50.
    switch (moneyType) {
    case VirtualMoneyTypeEnum::Wood: return _woodStock >= amount;
    case VirtualMoneyTypeEnum::Gold: return _goldStock >= amount;
    case VirtualMoneyTypeEnum::Coin: return _coinStock >= amount;
    }
    return false;
}

int GameCompletion::BoosterStock(BoosterTypeEnum boosterType) const {
    switch (boosterType) {
    case BoosterTypeEnum::TimeFreeze: return _timeFreezeBoostStock;
    case BoosterTypeEnum::Hint: return _hintBoostStock;
    case BoosterTypeEnum::OdletBomb: return _odletBombBoostStock;
    case BoosterTypeEnum::FlipBunch: return _flipBunchBoostStock;
    }
    return 0;
}

bool GameCompletion::HasEnoughBooster(BoosterTypeEnum boosterType) const { return BoosterStock(boosterType) > 0; }

// The index counts from zero and names the last open slot. With 4 slots, index 2 still leaves one
// locked, and index 3 leaves none.
bool GameCompletion::HasLockedSlot() const { return _unlockedDeckSlotIndex < progress_context::NbSlotInDeck() - 1; }

bool GameCompletion::OwnsPack(const std::string& packID) const {
    return std::find(_savedOwnedPatternPackIds.begin(), _savedOwnedPatternPackIds.end(), packID) !=
           _savedOwnedPatternPackIds.end();
}

int GameCompletion::ChestSize(VirtualMoneyTypeEnum type) const {
    // The chests do not know the player's rank, so it is passed in from the levels. The size
    // therefore follows the rank without being stored.
    return odlet::ChestCollection::ChestSize(type, _levelCollection.Rank());
}

void GameCompletion::RebuildShuffledOwnedPatterns() {
    // Emptying the list first keeps a second rebuild from adding each pattern twice.
    _shuffledOwnedPatternSOList.clear();
    const PatternPackLibrarySO& library = progress_context::PatternPackLibrary();
    for (const std::string& id : _savedOwnedPatternPackIds) {
        const PatternPackSO* pack = library.Get(id);
        // An ID the library does not know adds no patterns, but it stays in the saved list of
        // owned packs.
        if (!pack) continue;
        _shuffledOwnedPatternSOList.insert(_shuffledOwnedPatternSOList.end(), pack->Patterns().begin(),
                                           pack->Patterns().end());
    }
    MathHelper::ShuffleList(_shuffledOwnedPatternSOList);
}

std::string GameCompletion::GetNextShuffledOwnedPatternSO() {
    // This test also protects the modulo below from dividing by zero.
    if (_shuffledOwnedPatternSOList.empty()) return {};
    int position = _lastOwnedPatternSOPicked++;
    // The position keeps growing and wraps by the list size: with 5 patterns, position 7 picks
    // index 2. Each pattern is therefore shown once per round before any repeats, and a rebuild
    // does not reset the position.
    return _shuffledOwnedPatternSOList[static_cast<size_t>(position) % _shuffledOwnedPatternSOList.size()];
}

// --- transactions of one game ----------------------------------------------------

bool GameCompletion::AttemptConsumeBooster(int& stock, const char* eventValue) {
    // The stock is a reference to the record's own member, so the decrement below changes the
    // record directly. A refusal returns before anything is changed, saved or logged.
    if (stock <= 0) return false;
    --stock;
    Save();
    AnalyticsManager::LogComparableEvent("booster_used", eventValue);
    return true;
}

bool GameCompletion::AttemptTransacConsumeTimeFreezeBoost() {
    return AttemptConsumeBooster(_timeFreezeBoostStock, "time_freeze");
}

bool GameCompletion::AttemptTransacConsumeHintBoost() { return AttemptConsumeBooster(_hintBoostStock, "hint"); }

bool GameCompletion::AttemptTransacConsumeSkipOdletBoost() {
    // The event value differs from the name of the stock it spends, here and for the flips below;
    // the text goes to analytics and has no effect on which stock is used.
    return AttemptConsumeBooster(_odletBombBoostStock, "skip_odlet");
}

bool GameCompletion::AttemptTransacConsumeAddFlipsBoost() {
    return AttemptConsumeBooster(_flipBunchBoostStock, "add_flips");
}

void GameCompletion::ToggleAutoBooster(BoosterTypeEnum boosterType) {
    switch (boosterType) {
    case BoosterTypeEnum::TimeFreeze: _autoBoostTimeFreeze = !_autoBoostTimeFreeze; break;
    case BoosterTypeEnum::Hint: _autoBoostHint = !_autoBoostHint; break;
    // The record holds an automatic flag for time freeze and hint alone, so the two remaining
    // boosters log an error and change nothing.
    case BoosterTypeEnum::OdletBomb:
        DebugHelper::Log("ERROR: cannot Toggle the Auto Mode of a the Odlet Bomb Booster!");
        break;
    case BoosterTypeEnum::FlipBunch:
        DebugHelper::Log("ERROR: cannot Toggle the Auto Mode of a the Flip Bunch Booster!");
        break;
    }
}

void GameCompletion::TransacConsumeGameModeToken(GameModeEnum gameMode) {
    // Both unlimited modes are open for ever, so no token is spent; the first
    // unlimited-flip game only ends its tutorial card.
    if (gameMode == GameModeEnum::UnlimitedFlip && !_tuto.HasLearnedAboutCrazyFlip) {
        // Setting the flag makes the condition false from then on, so the user property and the
        // save happen once. Other modes pass through with no change and no save.
        _tuto.HasLearnedAboutCrazyFlip = true;
        AnalyticsManager::SetUserProperty("has_learned_crazy_flip", true);
        Save();
    }
}

bool GameCompletion::AttemptTransacConsumeCoins(int nbCoins) {
    // A negative price would hand out coins.
    if (nbCoins < 0 || _coinStock < nbCoins) return false;
    // The check above keeps the stock from going below zero: 12 coins at a price of 12 leaves 0. A
    // price of 0 is accepted and still saves.
    _coinStock -= nbCoins;
    Save();
    return true;
}

void GameCompletion::TransacUserHasBeenAskedForRating() {
    // The flag is never cleared here, so repeated calls return early and avoid writing the
    // progress file again.
    if (_userHasBeenAskedForRating) return;
    _userHasBeenAskedForRating = true;
    Save();
}

void GameCompletion::TransacUserHasBeenAskedToAllowNotifications() {
    // Same one-way flag as for the rating, kept separately so that asking for one does not count
    // as asking for the other.
    if (_userHasBeenAskedToAllowNotifications) return;
    _userHasBeenAskedToAllowNotifications = true;
    Save();
}

} // namespace odlet
