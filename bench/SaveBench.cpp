// How long the save system takes to write and read records: the progress
// record is saved after every transaction, so its round trip must stay cheap.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/SavedDeck.h"
#include "engine/base/Paths.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace odlet;

// A progress record owning a few dozen packs, as a long-time player's would.
GameCompletion& SampleProgress() {
    // Static because ConfigRegistry is given the addresses of settings and library, which must
    // stay valid after this call returns.
    static const SettingsSO settings;
    static PatternPackLibrarySO library;
    // Made at the first call and shared by both progress benchmarks. The registry's settings and
    // library are in place before the record is made and given its packs, whose 40 ids match the
    // library's one for one. The record is never deleted and lives until the process ends.
    static GameCompletion* record = [] {
        ConfigRegistry::Settings = &settings;
        for (int i = 0; i < 40; ++i)
            library.Add(PatternPackLibrarySO::MakePack("pack.bench_" + std::to_string(i), PackTypeEnum::Wood, 5));
        ConfigRegistry::PatternPackLibrary = &library;
        auto* progress = new GameCompletion();
        for (int i = 0; i < 40; ++i) progress->AddNewOwnedPack("pack.bench_" + std::to_string(i));
        return progress;
    }();
    return *record;
}

void EncodeAndDecodeProgress(benchmark::State& state) {
    GameCompletion& progress = SampleProgress();
    std::unique_ptr<GameCompletion> loaded;
    std::string error;
    for (auto _ : state) {
        auto bytes = SaveGameHelper::EncodeBinary(progress);
        SaveGameHelper::Decode(SaveGameFormat::Binary, bytes, loaded, error);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(EncodeAndDecodeProgress);

// Includes the atomic write: temporary file, fsync, rename.
void SaveProgressFile(benchmark::State& state) {
    GameCompletion& progress = SampleProgress();
    // The process id keeps two runs at the same time out of each other's folder, which remove_all
    // deletes at the end.
    auto folder = std::filesystem::temp_directory_path() / ("odlet-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The data folder is set ahead of Init and the first Save, so that the saves work on the
    // temporary folder.
    engine::Paths::SetDataFolder(folder.string());
    SaveGameHelper::Init();
    // Each pass saves under the same name, so the passes after the first time the replacing of a
    // record, not the making of a new one.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            SaveGameHelper::Save(progress, SaveGameFormat::Binary, SaveGameContainer::File, "GameCompletion.bin"));
    }
    SaveGameHelper::ResetState();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveProgressFile)->Unit(benchmark::kMicrosecond);

void EncodeAndDecodeDeck(benchmark::State& state) {
    SavedDeck deck(12);
    for (int i = 0; i < 12; ++i) deck.DeckItems[static_cast<size_t>(i)].SetAsPacked("pack.bench_" + std::to_string(i));
    std::unique_ptr<SavedDeck> loaded;
    std::string error;
    for (auto _ : state) {
        // The encoded bytes are a temporary that lives until Decode has returned, so one pass
        // times both directions.
        SaveGameHelper::Decode(SaveGameFormat::Binary, SaveGameHelper::EncodeBinary(deck), loaded, error);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(EncodeAndDecodeDeck);

} // namespace

BENCHMARK_MAIN();
