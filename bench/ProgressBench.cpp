// How long a full progress record takes to save and to load: it is saved after
// every transaction and read once at start-up, with its two timed-stock files.
#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/SaveRecordNames.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/GiftParts.h"
#include "progress/Gifts.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace odlet;

const std::string kConfigFolder = std::string(ODLET_ASSETS_DIR) + "/config/";

// Building the record needs no store: its saves go nowhere.
class NoStore : public progress_context::UserDataPort {
public:
    // Not owned. It has to be set before the port is used, since LoadedGameCompletion and
    // OwnedPackCount dereference it without a check.
    GameCompletion* Record = nullptr;
    GameCompletion& LoadedGameCompletion() override { return *Record; }
    int NbFilledDeckItem() override { return 12; }
    int OwnedPackCount() override { return static_cast<int>(Record->SavedOwnedPatternPackIds().size()); }
    // Empty so that transactions run while the record is built write no file.
    void SaveGameCompletion() override {}
    void ResetDailyUnlimitedFlipTokenGiftCounter() override {}
    void IncreaseCompletedObjectiveCounter() override {}
};

// The shipped assets, loaded once.
void LoadShippedAssets() {
    static SettingsSO settings;
    static GameConfigSO rules;
    static PatternPackLibrarySO packs;
    static ObjectiveLibrarySO objectives;
    // The static initializer reads the four files on the first call only; later calls just set the
    // registry pointers again.
    static bool loaded = [] {
        ConfigReader::LoadFile(kConfigFolder + "SettingsSO.json", settings);
        ConfigReader::LoadFile(kConfigFolder + "GameConfigSO.json", rules);
        ConfigReader::LoadFile(kConfigFolder + "PatternPackLibrarySO.json", packs);
        ConfigReader::LoadFile(kConfigFolder + "ObjectiveLibrarySO.json", objectives);
        return true;
    }();
    (void)loaded;
    // The registry is given plain pointers, so the objects behind them are function statics that
    // outlive every benchmark.
    ConfigRegistry::Settings = &settings;
    ConfigRegistry::GameConfig = &rules;
    ConfigRegistry::PatternPackLibrary = &packs;
    ConfigRegistry::ObjectiveLibrary = &objectives;
}

// A player near the end: every slot open with XP on every level, most packs
// owned, the rest being collected, money and boosters, an objective held,
// running chests and skipper refill, and a long queue of unopened gifts.
GameCompletion& FullRecord() {
    // The lambda runs once and its record is never deleted, so the returned reference stays valid
    // until the process ends.
    static GameCompletion* record = [] {
        LoadShippedAssets();
        // A fixed seed makes whatever is drawn from engine::Random while building repeat from run
        // to run, so timings compare the same record.
        engine::Random::SeedAll(5);
        static NoStore store;
        auto* full = new GameCompletion();
        // The store needs its record before InitializeOnLoad and the transactions below, which may
        // call back through the port.
        store.Record = full;
        progress_context::SetUserDataPort(&store);
        // A new record has no saved date times, hence the two nulls; BM_LoadFullRecord passes the
        // ones it read.
        full->InitializeOnLoad(nullptr, nullptr);
        while (full->HasLockedSlot()) full->UnlockNextSlot(false);
        const std::vector<PatternPackSO>& packs = ConfigRegistry::PatternPackLibrary->Packs();
        for (size_t i = 0; i < packs.size(); ++i) {
            // Every third pack gets shards 0 to 2 instead of being owned: with ten packs, indexes
            // 2, 5 and 8 are being collected and the other seven are owned.
            if (i % 3 == 2) {
                for (int shard = 0; shard < 3; ++shard) {
                    CompletionOffset offset;
                    offset.PatternPackShard = CollectedShard{packs[i].ID(), shard};
                    full->ApplyCompletionOffset(offset);
                }
            } else {
                full->AddNewOwnedPack(packs[i].ID());
            }
        }
        CompletionOffset money;
        money.WoodOffset = 850;
        money.GoldOffset = 1200;
        money.CoinOffset = 430;
        money.WoodInChestOffset = 60;
        money.GoldInChestOffset = 90;
        money.TimeFreezeBoostOffset = 12;
        money.HintBoostOffset = 20;
        money.OdletBombBoostOffset = 7;
        money.FlipBunchBoostOffset = 15;
        full->ApplyCompletionOffset(money);
        full->SkipperStock().ConsumeSkippers(6);
        // The first argument grows with the level, from 9000 for level 0 to 108000 for level 11,
        // so the levels hold different values.
        for (int level = 0; level < 12; ++level)
            full->TransacEndOfNormalGame(9000.0f * (level + 1), 37.5f, nullptr, false, 0);
        full->TransacCheckForNewObjective();
        // Each pass adds two gifts, so 60 are queued; the wood amounts run from 20 to 49 and the
        // gold ones from 30 to 59.
        for (int i = 0; i < 30; ++i) {
            GiftPartList parts = {std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, 20 + i, false),
                                  std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Gold, 30 + i, false),
                                  std::make_shared<BoosterGiftPart>(BoosterTypeEnum::Hint, 1)};
            full->GiftCollection().AddGift(std::make_shared<DefaultGift>(parts));
            full->GiftCollection().AddGift(std::make_shared<PatternPackShardGift>());
        }
        progress_context::SetUserDataPort(nullptr);
        return full;
    }();
    return *record;
}

// A data folder of this process's own, with the save system open.
class BenchFolder {
public:
    // The process id in the path keeps simultaneous runs apart. The data folder is set before Init
    // so that the save system opens on this folder, after any earlier state is dropped.
    BenchFolder()
        : _path(std::filesystem::temp_directory_path() / ("odlet-progress-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
        engine::Paths::SetDataFolder(_path.string());
        SaveGameHelper::ResetState();
        SaveGameHelper::Init();
    }
    ~BenchFolder() {
        // The save system is reset before its folder is deleted from under it.
        SaveGameHelper::ResetState();
        std::filesystem::remove_all(_path);
    }

private:
    std::filesystem::path _path;
};

// The three files the record is kept in.
void SaveAll(GameCompletion& record) {
    // Needs the registry's settings, which FullRecord sets, and an open save system, which
    // BenchFolder provides.
    const SettingsSO& settings = *ConfigRegistry::Settings;
    SaveGameHelper::Save(record, SaveGameFormat::Binary, SaveGameContainer::File, settings.SavedGameCompletionFileName);
    SaveGameHelper::Save(record.SkipperStock().GetDateTimesBeforeSaving(), SaveGameFormat::Binary,
                         SaveGameContainer::File, settings.SavedSkipperStockDateTimesFileName);
    SaveGameHelper::Save(record.ChestCollection().GetDateTimesBeforeSaving(), SaveGameFormat::Binary,
                         SaveGameContainer::File, settings.SavedChestDateTimesFileName);
}

// No file is touched and InitializeOnLoad is not called, so this is the cost of the format alone,
// to set against the file benchmarks.
void BM_EncodeAndDecodeFullRecord(benchmark::State& state) {
    GameCompletion& record = FullRecord();
    std::unique_ptr<GameCompletion> loaded;
    std::string error;
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> encoded = SaveGameHelper::EncodeBinary(record);
        bytes = encoded.size();
        SaveGameHelper::Decode(SaveGameFormat::Binary, encoded, loaded, error);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeAndDecodeFullRecord)->Unit(benchmark::kMicrosecond);

// The save after a transaction: atomic write of the progress file.
void BM_SaveFullRecord(benchmark::State& state) {
    GameCompletion& record = FullRecord();
    BenchFolder folder;
    const std::string& name = ConfigRegistry::Settings->SavedGameCompletionFileName;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveGameHelper::Save(record, SaveGameFormat::Binary, SaveGameContainer::File, name));
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

// The save at focus loss: the record and both timed-stock files.
void BM_SaveRecordAndTimedStocks(benchmark::State& state) {
    GameCompletion& record = FullRecord();
    BenchFolder folder;
    for (auto _ : state) SaveAll(record);
}
BENCHMARK(BM_SaveRecordAndTimedStocks)->Unit(benchmark::kMicrosecond);

// Start-up: read the three files and rebuild the record from them.
void BM_LoadFullRecord(benchmark::State& state) {
    GameCompletion& record = FullRecord();
    BenchFolder folder;
    // Written once ahead of the loop, so the timing covers only loading.
    SaveAll(record);
    const SettingsSO& settings = *ConfigRegistry::Settings;
    NoStore store;
    for (auto _ : state) {
        auto loaded = SaveGameHelper::Load<GameCompletion>(SaveGameFormat::Binary, SaveGameContainer::File,
                                                           settings.SavedGameCompletionFileName, true, false);
        auto skipper = SaveGameHelper::Load<SkipperStockDateTimes>(
            SaveGameFormat::Binary, SaveGameContainer::File, settings.SavedSkipperStockDateTimesFileName, false, false);
        auto chests = SaveGameHelper::Load<ChestDateTimes>(SaveGameFormat::Binary, SaveGameContainer::File,
                                                           settings.SavedChestDateTimesFileName, false, false);
        if (!loaded) {
            state.SkipWithError("the saved record did not load");
            // SkipWithError does not leave the loop by itself, and going on would dereference an
            // empty result.
            break;
        }
        // Each pass loads a new record, so the store is pointed at it before InitializeOnLoad can
        // ask for it.
        store.Record = loaded.get();
        progress_context::SetUserDataPort(&store);
        loaded->InitializeOnLoad(skipper.get(), chests.get());
        // Cleared in each pass because the loaded record dies at the end of the pass and the store
        // at the end of the function; the port must not keep pointing at either.
        progress_context::SetUserDataPort(nullptr);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
