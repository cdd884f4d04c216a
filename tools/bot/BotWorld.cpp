// The bot's player.
#include "tools/bot/BotWorld.h"

#include "board/MaterialLibrarySO.h"
#include "board/PatternLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Paths.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <algorithm>

namespace odlet::bot {

// The daily record is optional for a bare store. BotWorld sets it in its constructor.
void BotStore::ResetDailyUnlimitedFlipTokenGiftCounter() {
    if (Daily) Daily->SetUnlimitedFlipTokenGiftCounter(0);
}

// From here on the rules reach this world's store through the shared port. The store has no record
// until Prepare runs, and LoadedGameCompletion dereferences it, so Prepare must come before any
// game.
BotWorld::BotWorld() {
    _store.Daily = &_daily;
    progress_context::SetUserDataPort(&_store);
}

// The port points into this object, so it is cleared before the store goes away.
BotWorld::~BotWorld() { progress_context::SetUserDataPort(nullptr); }

bool BotWorld::LoadShippedRules(std::string& error) {
    // The loaders run against the shipped config folder, and error is written only when loading
    // fails.
    ConfigLoadResult result = ConfigRegistry::LoadAll(
        engine::Paths::AssetsPath() + "/config",
        {MaterialLibrarySO::Loader(),
         ConfigRegistry::Loader("PatternPackLibrarySO.json", ConfigRegistry::PatternPackLibrary),
         // Both check the names the packs use, so they come after them.
         PatternLibrarySO::Loader(), ThemeLibrarySO::Loader(),
         ConfigRegistry::Loader("GameConfigSO.json", ConfigRegistry::GameConfig),
         ConfigRegistry::Loader("VirtualMoneyPurchaseLibrarySO.json", ConfigRegistry::VirtualMoneyPurchaseLibrary),
         ConfigRegistry::Loader("ObjectiveLibrarySO.json", ConfigRegistry::ObjectiveLibrary)});
    if (!result) error = result.Error;
    return result.Ok;
}

void BotWorld::Prepare(const BotOptions& options) {
    // This destroys the previous record, so the store is pointed at the new one at once, and
    // references taken earlier from Record() are no longer valid.
    _record = std::make_unique<GameCompletion>();
    _store.Record = _record.get();
    _store.FilledDeckItems = 1;
    _record->InitializeOnLoad(nullptr, nullptr);
    // Assigning in place keeps the address of _daily, so the store's pointer to it stays good.
    _daily = Dailies();
    if (options.Deck <= 0) return;

    Tutorial& tutorial = _record->Tuto();
    while (tutorial.Step() < Tutorial::LastStep) tutorial.MoveToNextStep();
    tutorial.HasLearnedAboutOdletRush = true;
    tutorial.HasLearnedAboutCrazyFlip = true;
    tutorial.HasLearnedAboutTemporaryFlip = true;
    tutorial.HasBeenRemindedOfFlip = true;
    tutorial.Level2GivenShardCounter = 5;
    while (_record->UnlockedDeckSlotIndex() < options.Deck - 1) _record->UnlockNextSlot(false);
    // Slot indexes count from 0, so a deck of 5 unlocks up to index 4 above but fills 5 slots
    // here.
    _store.FilledDeckItems = options.Deck;
    const Level& level = *_record->LevelCollection().CurrentDeckLevel();
    // With a bound of 100, a progress of 0.5 gives 50 XP and a progress of 1 gives 101. A progress
    // of 0 skips the call below, so no game is counted.
    float bound = static_cast<float>(ConfigRegistry::GameConfig->GetLevelConfig(level.Index()).XPBound);
    // All its XP needs one XP past the bound.
    float xp = options.LevelProgress >= 1 ? bound + 1 : bound * options.LevelProgress;
    if (xp > 0) _record->LevelCollection().IncreaseCurrentDeckGameCounter(xp, 0);
    // This comes last because it advances the counter of the level that the XP above was given to.
    if (options.Hard) MoveToTheHardBeat();
}

// Games without XP count until the next game is hard; a level that has not
// unlocked hard mode never gets there, within two beats.
void BotWorld::MoveToTheHardBeat() {
    // A frequency of 3 allows up to 6 added games, and 0 is raised to 1 and allows 2. The loop may
    // run out without reaching hard mode, so callers ask NextGameIsHard again.
    const int beats = 2 * std::max(ConfigRegistry::GameConfig->HardModeFrequency, 1);
    for (int i = 0; i < beats && !NextGameIsHard(); ++i)
        _record->LevelCollection().IncreaseCurrentDeckGameCounter(0, 0);
}

bool BotWorld::NextGameIsHard() const {
    // No current level counts as not hard.
    const Level* level = _record->LevelCollection().CurrentDeckLevel();
    return level && level->HasReachedHardMode();
}

BoardDeck BotWorld::Deck() const {
    BoardDeck deck;
    deck.NbPatternPerDeckItem = ConfigRegistry::GameConfig->NbPatternPerDeckItem;
    deck.NbPatternLockedByProgress = _record->LevelCollection().NbPatternLockedByProgressInCurrentDeck();
    // The catalogue's normal packs, in order, one a filled slot.
    for (const PatternPackSO& pack : ConfigRegistry::PatternPackLibrary->Packs()) {
        // The slots fill in catalogue order until the filled count is met. If the catalogue has
        // fewer usable packs, the deck is simply shorter.
        if (static_cast<int>(deck.Slots.size()) >= _store.FilledDeckItems) break;
        if (pack.IsObsolete() || pack.PackType() == PackTypeEnum::Special) continue;
        SavedDeckItem slot;
        slot.SetAsPacked(pack.ID());
        deck.Slots.push_back(slot);
    }
    return deck;
}

void BotWorld::ForceAcquirePackInDeck(int nbDesiredPackInDeck) {
    // A request of 0 becomes 1 and one of 15 becomes 12. The deck only grows: with 5 slots filled,
    // asking for 3 leaves 5.
    int target = std::clamp(nbDesiredPackInDeck, 1, 12);
    while (_record->UnlockedDeckSlotIndex() < target - 1) _record->UnlockNextSlot(false);
    _store.FilledDeckItems = std::max(_store.FilledDeckItems, target);
}

} // namespace odlet::bot
