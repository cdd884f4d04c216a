// What making the game's clips costs: every effect and instrument
// synthesised on one thread, as ClipLibrary::Build does, and the bytes they
// keep. The start makes them on workers behind the first picture; this is
// the CPU a clip cache in the cache folder would save at each start.
#include "audio/ClipCache.h"
#include "audio/ClipLibrary.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildEveryClip(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        odlet::ClipLibrary library;
        library.Build();
        bytes = 0;
        for (const auto& name : odlet::ClipLibrary::EffectNames()) bytes += library.Find(name)->SizeInBytes();
        for (const auto& name : odlet::ClipLibrary::InstrumentNames()) bytes += library.Find(name)->SizeInBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["clips"] = static_cast<double>(odlet::ClipLibrary::TotalCount());
    state.counters["kept_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_BuildEveryClip)->Unit(benchmark::kMillisecond);

// What a start with a good cache does instead: check and decode the file's bytes.
void BM_DecodeTheClipCache(benchmark::State& state) {
    odlet::ClipLibrary library;
    library.Build();
    std::vector<engine::AudioClipPtr> clips;
    for (const auto& name : odlet::ClipLibrary::AllNames()) clips.push_back(library.Find(name));
    const std::string stamp = odlet::ClipLibrary::RecipesStamp();
    const std::vector<uint8_t> bytes = odlet::ClipCache::Encode(clips, stamp);
    for (auto _ : state) {
        auto read = odlet::ClipCache::Decode(bytes, stamp, odlet::ClipLibrary::AllNames());
        if (!read.Ok()) state.SkipWithError(read.Problem.c_str());
        benchmark::DoNotOptimize(read.Clips.data());
    }
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_DecodeTheClipCache)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
