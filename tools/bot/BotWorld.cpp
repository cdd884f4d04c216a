// The bot's player.
#include "tools/bot/BotWorld.h"

#include <algorithm>

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Paths.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"

namespace odlet::bot {

void BotStore::ResetDailyUnlimitedFlipTokenGiftCounter() {
    if (Daily) Daily->SetUnlimitedFlipTokenGiftCounter(0);
}

BotWorld::BotWorld() {
    _store.Daily = &_daily;
    progress_context::SetUserDataPort(&_store);
}

BotWorld::~BotWorld() { progress_context::SetUserDataPort(nullptr); }

bool BotWorld::LoadShippedRules(std::string& error) {
    ConfigLoadResult result = ConfigRegistry::LoadAll(
        engine::Paths::AssetsPath() + "/config",
        {ConfigRegistry::Loader("PatternPackLibrarySO.json", ConfigRegistry::PatternPackLibrary),
         ConfigRegistry::Loader("GameConfigSO.json", ConfigRegistry::GameConfig),
         ConfigRegistry::Loader("ObjectiveLibrarySO.json", ConfigRegistry::ObjectiveLibrary)});
    if (!result) error = result.Error;
    return result.Ok;
}

void BotWorld::Prepare(const BotOptions& options) {
    _record = std::make_unique<GameCompletion>();
    _store.Record = _record.get();
    _store.FilledDeckItems = 1;
    _record->InitializeOnLoad(nullptr, nullptr);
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
    _store.FilledDeckItems = options.Deck;
    const Level& level = *_record->LevelCollection().CurrentDeckLevel();
    float bound = static_cast<float>(ConfigRegistry::GameConfig->GetLevelConfig(level.Index()).XPBound);
    // All its XP needs one XP past the bound.
    float xp = options.LevelProgress >= 1 ? bound + 1 : bound * options.LevelProgress;
    if (xp > 0) _record->LevelCollection().IncreaseCurrentDeckGameCounter(xp, 0);
}

void BotWorld::ForceAcquirePackInDeck(int nbDesiredPackInDeck) {
    int target = std::clamp(nbDesiredPackInDeck, 1, 12);
    while (_record->UnlockedDeckSlotIndex() < target - 1) _record->UnlockNextSlot(false);
    _store.FilledDeckItems = std::max(_store.FilledDeckItems, target);
}

} // namespace odlet::bot
