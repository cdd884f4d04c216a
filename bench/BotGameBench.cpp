// One whole bot game's rule work: a median player's normal game at 2, 6 and
// 12 slots from the mode choice to the committed score, headless at 1/60 s a
// frame, with and without the game log.
#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Log.h"

#include "tools/bot/BotSession.h"
#include "tools/bot/BotWorld.h"
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

// Takes the log's characters and keeps none.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BotGame(benchmark::State& state, bool withLog) {
    odlet::bot::BotOptions options;
    options.Deck = static_cast<int>(state.range(0));
    options.LevelProgress = 0.5f;
    NullBuffer nothing;
    std::ostream sink(&nothing);
    odlet::bot::BotWorld world;
    uint64_t seed = 1;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Prepare(options);
        state.ResumeTiming();
        odlet::bot::BotGameResult result = odlet::bot::PlayBotGame(world, options, seed++, withLog ? &sink : nullptr);
        frames += result.Frames;
        benchmark::DoNotOptimize(result.Score.XP);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

void BotGameWithoutLog(benchmark::State& state) { BotGame(state, false); }
void BotGameWithLog(benchmark::State& state) { BotGame(state, true); }

BENCHMARK(BotGameWithoutLog)->Arg(2)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BotGameWithLog)->Arg(2)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    odlet::DebugHelper::SetDebugBuild(false);
    engine::Log::SetConsoleEnabled(false);
    std::string error;
    if (!odlet::bot::BotWorld::LoadShippedRules(error)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    odlet::ConfigRegistry::Clear();
    return 0;
}
