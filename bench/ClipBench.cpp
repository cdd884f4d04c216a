// What making the game's clips costs: every effect and instrument
// synthesised on one thread, as ClipLibrary::Build does, and the bytes they
// keep. The start makes them on workers behind the first picture; this is
// the CPU a clip cache in the cache folder would save at each start.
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

} // namespace

BENCHMARK_MAIN();
