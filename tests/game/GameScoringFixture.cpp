// The scoring tests' shared world.
#include "tests/game/GameScoringFixture.h"

#include "core/util/DebugHelper.h"
#include "engine/base/WallClock.h"
#include "progress/RealTimeClock.h"
#include "services/AnalyticsManager.h"

namespace odlet {

// Builds the world in which the scoring tests run: a rule set, a player's record and the global
// hooks that the game code reads. SetUp points the registry, the clocks and the user data port at
// the fixture, and TearDown takes them away again. In between, PlayAt and its companions bring the
// record to the wanted state, and Score runs the real scoring on it. The record and the dailies
// live as long as the fixture, so a second Score in one test would build on the first.
GameConfigSO MakeScoringConfig() {
    GameConfigSO config;
    config.NbPatternPerDeckItem = 5;
    config.BaseXPPerDeckItem = 100;
    config.XPPerfect_XPGainMultiplicator = 1.5f;
    config.XPPerfect_CoinGainMultiplicator = 2;
    config.XPPerfect_GoldGainMultiplicator = 2.5f; // counts as 2
    config.XPPerfect_WoodGainMultiplicator = 3;
    config.BoosterXPNerf_TimeFreeze = 5;
    config.BoosterXPNerf_Hint = 6;
    config.BoosterXPNerf_OdletBomb = 10;
    config.BoosterXPNerf_FlipBunch = 4;
    config.XPNerf_Continue = 10;
    config.XPNerf_Skip = 8;
    config.XPNerf_SpoiledFalseOdlet = 3;
    config.XPNerf_SpoiledTrueOdlet = 25;
    config.XPNerf_OdletRushSpoiledTrueOdlet = 20;
    config.DefaultNbGoldSubstracted = 1;
    for (int rank = 0; rank < 12; ++rank) config.RankConfigs.push_back({100});
    // Twelve rows, one for each deck size the tests use; a deck of n slots uses row n - 1.
    for (int level = 0; level < 12; ++level) {
        LevelConfig row;
        // The bounds run 1000, 2000 and so on up to 12000, so a deck of n slots completes its
        // level at n x 1000 XP.
        row.XPBound = 1000 * (level + 1);
        row.XPToCoinRate = 10;
        row.BoosterXPToCoinRate = 20;
        row.UnlimitedTime_XPToCoinRate = 4;
        row.UnlimitedFlip_XPToCoinRate = 6;
        row.ShardGiftOdds = 100;
        row.MaxCollecting = 2;
        config.LevelConfigs.push_back(row);
        config.LevelCompleteGifts.push_back({{{VirtualMoneyPayoutType::Booster_Hint, 2},
                                              {VirtualMoneyPayoutType::VirtualMoney_Coin, 50},
                                              {VirtualMoneyPayoutType::GameModeToken_UnlimitedTime, 1}}});
    }
    config.ShardGiftOdds_OrderedCollecting = {50, 30};
    config.ShardGiftOdd_NewCollecting = 25;
    config.Level2GameCounterForFirstShard = 1;
    // Indexed by the number of shards already given: after one shard, the next waits for 400 XP.
    config.Level2XPToShardBounds = {0, 400, 800, 1200, 1600};
    config.OdletRushUnlock_LevelIndex = 2;
    config.OdletRushUnlock_LevelXPPercent = 0.5f;
    config.HardModeUnlock_LevelIndex = 3;
    config.HardModeUnlock_LevelXPPercent = 0.5f;
    config.HardModeFrequency = 3;
    config.NbMaxGameModeToken = 10;
    config.UnlimitedTokenUnlimitedTimeExpandedGoldChestSize = 45;
    config.DailyUnlimitedTimeGameBonusLerpTo = 5;
    config.DailyUnlimitedFlipGameBonusLerpTo = 7;
    config.UnlimitedFlipTokenGiftOdd = 1;        // a token whenever one may be given
    config.UnlimitedFlipTokenGiftOdd_Nerfed = 0; // none once nerfed
    config.MaxDailyUnlimitedFlipTokenGift_BeforeNerf = 2;
    config.MaxDailyUnlimitedFlipTokenGift_IfNoXPGranted = 1;
    return config;
}

GameOutcome Outcome(int found, int flipped, GameModeEnum mode, int nbDeckItems) {
    GameOutcome outcome;
    outcome.Mode = mode;
    outcome.NbDeckItems = nbDeckItems;
    outcome.Counts.Found = found;
    outcome.Counts.Flipped = flipped;
    return outcome;
}

void GameScoringTest::SetUp() {
    DebugHelper::SetDebugBuild(true);
    _config = MakeScoringConfig();
    _packs.Add(PatternPackLibrarySO::MakePack("starterA", PackTypeEnum::Wood, 5, true, false));
    _packs.Add(PatternPackLibrarySO::MakePack("starterB", PackTypeEnum::Wood, 5, true, false));
    _packs.Add(PatternPackLibrarySO::MakePack("wood1", PackTypeEnum::Wood, 5));
    _packs.Add(PatternPackLibrarySO::MakePack("gold1", PackTypeEnum::Gold, 5));
    ConfigRegistry::Settings = &_settings;
    ConfigRegistry::GameConfig = &_config;
    ConfigRegistry::PatternPackLibrary = &_packs;
    ConfigRegistry::ObjectiveLibrary = &_objectives;
    engine::WallClock::SetSource([] { return engine::WallClock::FromUnixMillis(1'780'000'000'000); });
    RealTimeClock::SetSource([] { return 1000.0; });
    engine::Random::SeedAll(1234);

    progress_context::SetUserDataPort(&_store);
    _record = std::make_unique<GameCompletion>();
    // Has to come before InitializeOnLoad, because LoadedGameCompletion dereferences this pointer
    // without a check.
    _store.Record = _record.get();
    _record->InitializeOnLoad(nullptr, nullptr);
    _dailies = Dailies();
    // Drops what was recorded so far, so the counts a test reads start from zero.
    AnalyticsManager::ClearRecordedCalls();
}

void GameScoringTest::TearDown() {
    // The port, the clocks and the registry outlive the test while the objects they point at do
    // not; leaving them set would hand the next user dangling pointers.
    progress_context::SetUserDataPort(nullptr);
    engine::WallClock::SetSource(nullptr);
    RealTimeClock::SetSource(nullptr);
    ConfigRegistry::Settings = nullptr;
    ConfigRegistry::GameConfig = nullptr;
    ConfigRegistry::PatternPackLibrary = nullptr;
    ConfigRegistry::ObjectiveLibrary = nullptr;
}

// Unlocks slots up to index filledSlots - 1, so 3 slots means index 2. The loops only move
// forward: a later call with fewer slots locks nothing again.
void GameScoringTest::PlayAt(int filledSlots, float levelXP) {
    while (Record().Tuto().Step() < Tutorial::LastStep) Record().Tuto().MoveToNextStep();
    while (Record().UnlockedDeckSlotIndex() < filledSlots - 1) Record().UnlockNextSlot(false);
    // Set before the XP is added, since the XP goes to the level of the current deck.
    _store.FilledDeckItems = filledSlots;
    // This call also counts a normal game, so it is skipped at 0 XP to leave the game counter at
    // zero.
    if (levelXP > 0) Record().LevelCollection().IncreaseCurrentDeckGameCounter(levelXP, 0);
    // Saves made while preparing must not show up in the count a test checks.
    _store.NbSaves = 0;
}

// A million XP exceeds the highest bound, 12000, at any deck size. It counts as one normal game
// too.
void GameScoringTest::CompleteCurrentLevel() { Record().LevelCollection().IncreaseCurrentDeckGameCounter(1e6f, 0); }

void GameScoringTest::AddCoinsToCurrentLevel(float coins) {
    Record().LevelCollection().IncreaseCurrentDeckGameCounter(0, coins);
}

EndOfGameScore GameScoringTest::Score(const GameOutcome& outcome) {
    GameScoringContext context;
    context.Config = &_config;
    context.Record = _record.get();
    context.Daily = &_dailies;
    context.Random = &_random;
    context.ForceAcquirePackInDeck = [this](int nb) { _forcedPacks = nb; };
    context.SaveDailies = [this] { ++_dailiesSaves; };
    return GameScoring(context).ScoreAndCommit(outcome);
}

} // namespace odlet
