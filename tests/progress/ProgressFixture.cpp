// The progress tests' shared world.
#include "tests/progress/ProgressFixture.h"

#include "engine/base/ProcessState.h"

namespace odlet {

// Builds the rules, packs and objectives by hand and wires them, with two settable clocks and a
// counting store, into the process-wide registries that the progress code reads. SetUp clears that
// shared state, fills the fixture's own members, registers their addresses and only then creates
// the record. TearDown clears it again, because it holds pointers and callbacks into a fixture
// about to be destroyed. Tests change the rules by editing the members, with no new registration.
GameConfigSO MakeTestGameConfig() {
    GameConfigSO config;
    config.NbPatternPerDeckItem = 5;
    config.NbSecondsWoodChest = 600;
    config.NbSecondsGoldChest = 1200;
    for (int rank = 0; rank < 12; ++rank) config.RankConfigs.push_back({20 + 5 * rank});
    for (int level = 0; level < 12; ++level) {
        LevelConfig row;
        row.XPBound = 1000 * (level + 1);
        row.XPToCoinRate = 10;
        row.BoosterXPToCoinRate = 20;
        row.ShardGiftOdds = 20;
        // A half value sits between whole pack counts: two collecting packs still let a new one
        // in, three do not.
        row.MaxCollecting = 2.5f;
        config.LevelConfigs.push_back(row);
    }
    // Weights go to collecting packs from the most advanced down, and packs past the third weigh
    // 20 as well. With two collecting, the new pack's 25 makes a bag of 50 + 30 + 25 = 105.
    config.ShardGiftOdds_OrderedCollecting = {50, 30, 20};
    config.ShardGiftOdd_NewCollecting = 25;
    config.PerPackBoughtConfigs = {{10, 0, 5}, {20, 10, 10}, {40, 20, 20}};
    config.OdletRushUnlock_LevelIndex = 2;
    config.OdletRushUnlock_LevelXPPercent = 0.5f;
    config.HardModeUnlock_LevelIndex = 3;
    config.HardModeUnlock_LevelXPPercent = 0.5f;
    config.HardModeFrequency = 3;
    config.NbMaxGameModeToken = 10;
    config.UnlimitedTokenUnlimitedTimeExpandedGoldChestSize = 45;
    config.UnlimitedTokenUnlimitedFlipOffsetWoodChestSize = 20;
    config.TutorialFreeBoosters = {{VirtualMoneyPayoutType::Booster_TimeFreeze, 1},
                                   {VirtualMoneyPayoutType::Booster_Hint, 2},
                                   {VirtualMoneyPayoutType::VirtualMoney_Coin, 50},
                                   {VirtualMoneyPayoutType::Booster_FlipBunch, 1}};
    config.Normal_DoublonLeftToTimer_Level1 = {7, 8, 9, 10, 11};
    config.AccelerateChest_Wood_TimeLeftToNbCoin.Keys = {{0, 1}, {10, 3.9f}};
    return config;
}

PatternPackLibrarySO MakeTestPackLibrary() {
    PatternPackLibrarySO library;
    library.Add(PatternPackLibrarySO::MakePack("starterA", PackTypeEnum::Wood, 5, true, false));
    library.Add(PatternPackLibrarySO::MakePack("starterB", PackTypeEnum::Wood, 5, true, false));
    library.Add(PatternPackLibrarySO::MakePack("wood1", PackTypeEnum::Wood, 5));
    library.Add(PatternPackLibrarySO::MakePack("mixed1", PackTypeEnum::WoodAndGold, 5));
    library.Add(PatternPackLibrarySO::MakePack("gold1", PackTypeEnum::Gold, 5));
    library.Add(PatternPackLibrarySO::MakePack("special1", PackTypeEnum::Special, 5, false, true, false, 300));
    return library;
}

namespace {

ObjectiveBaseSO Objective(ObjectiveTypeEnum type, int count, std::vector<VirtualMoneyPayout> rewards) {
    ObjectiveBaseSO config;
    config.ObjectiveType = type;
    config.Count = count;
    // The same target for twelve ranks, so a test can count on it whatever the rank.
    config.CountPerRank = std::vector<int>(12, count);
    config.DescriptionKey = "objective/test";
    config.Rewards = std::move(rewards);
    return config;
}

} // namespace

ObjectiveLibrarySO MakeTestObjectiveLibrary() {
    ObjectiveBaseSO gold =
        Objective(ObjectiveTypeEnum::CollectVirtualMoney, 30, {{VirtualMoneyPayoutType::VirtualMoney_Gold, 25}});
    gold.VirtualMoneyType = VirtualMoneyTypeEnum::Gold;
    ObjectiveBaseSO shards =
        Objective(ObjectiveTypeEnum::CollectMissingShards, 5, {{VirtualMoneyPayoutType::PatternPackToken, 1}});
    ObjectiveBaseSO slot = Objective(ObjectiveTypeEnum::FinishAGame, 3, {{VirtualMoneyPayoutType::Booster_Hint, 2}});
    std::vector<ObjectiveBaseSO> cycle;
    // Order matters: the tutorial chain enters the cycle at index 1, and tests fetch entries 0 and
    // 2 by index.
    cycle.push_back(Objective(ObjectiveTypeEnum::DoFlip, 10, {{VirtualMoneyPayoutType::VirtualMoney_Wood, 10}}));
    cycle.push_back(Objective(ObjectiveTypeEnum::OpenAChest, 1, {{VirtualMoneyPayoutType::Booster_Hint, 1}}));
    cycle.push_back(Objective(ObjectiveTypeEnum::BuyAPack, 1,
                              {{VirtualMoneyPayoutType::Shard, 1}, {VirtualMoneyPayoutType::VirtualMoney_Coin, 40}}));
    return ObjectiveLibrarySO(gold, shards, slot, cycle);
}

void ProgressTest::SetUp() {
    engine::ProcessState::Reset();
    // A fixed seed makes the random draws, and so the tolerance checks on their shares, repeat
    // from run to run.
    engine::Random::SeedAll(1234);
    DebugHelper::SetDebugBuild(true); // the error lines under test are debug-level
    _config = MakeTestGameConfig();
    _packs = MakeTestPackLibrary();
    _objectives = MakeTestObjectiveLibrary();
    ConfigRegistry::Settings = &_settings;
    ConfigRegistry::GameConfig = &_config;
    ConfigRegistry::PatternPackLibrary = &_packs;
    ConfigRegistry::ObjectiveLibrary = &_objectives;

    _wallTime = engine::WallClock::FromUnixMillis(1'780'000'000'000); // a fixed day in 2026
    // The callbacks read the members at call time, so Advance takes effect without setting the
    // sources again.
    engine::WallClock::SetSource([this] { return _wallTime; });
    RealTimeClock::SetSource([this] { return _realTime; });

    _store = TestingStore();
    progress_context::SetUserDataPort(&_store);
    // Set after the store is replaced, which would wipe it. It looks up _record on each call, so
    // it follows ResetRecord, but it must not run before the first record exists.
    _store.OwnedPacks = [this] { return static_cast<int>(_record->SavedOwnedPatternPackIds().size()); };
    ResetRecord();
}

// Destroys the previous record, so references taken from Record() earlier are dead. The store
// points at the new one before InitializeOnLoad, which may call back through it. The save count is
// zeroed last, so saves made while loading do not show; the store's other counters keep their
// values.
void ProgressTest::ResetRecord() {
    _record = std::make_unique<GameCompletion>();
    _store.Record = _record.get();
    _record->InitializeOnLoad(nullptr, nullptr);
    _store.NbSaves = 0;
}

// The clocks, the registry's entries, the port and the recorders go back to
// their start.
void ProgressTest::TearDown() { engine::ProcessState::Reset(); }

void ProgressTest::Advance(double seconds) {
    _realTime += seconds;
    _wallTime = engine::WallClock::AddSeconds(_wallTime, seconds);
}

CompletionOffset ProgressTest::Money(int wood, int gold, int coins) {
    CompletionOffset offset;
    offset.WoodOffset = wood;
    offset.GoldOffset = gold;
    offset.CoinOffset = coins;
    return offset;
}

} // namespace odlet
