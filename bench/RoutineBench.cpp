// Cost of one routine step with many routines alive: 10,000 routines that
// each wait a frame in a loop, resumed by the scheduler's routine phase.
#include "engine/app/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

class Host : public engine::Component {};

engine::Routine Ticker(long& counter) {
    for (;;) {
        co_await engine::NextFrame();
        ++counter;
    }
}

engine::Routine Sleeper() {
    for (;;) co_await engine::WaitSeconds(3600.0f);
}

// A fresh scene with one host running count routines made by start, stepped
// a frame per iteration; the items are routine steps.
template <typename Start>
void StepRoutines(benchmark::State& state, Start start) {
    const int count = static_cast<int>(state.range(0));
    engine::SceneManager::Reset();
    engine::Time::Reset();
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench", true);
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < count; ++i) host->StartRoutine(start());
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0, 1.0 / 60.0);
        engine::RoutineScheduler::ResumeWaiting();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::SceneManager::Reset();
}

// Every routine resumes each frame: the cost per step is the figure.
void BM_RoutineStepAllResuming(benchmark::State& state) {
    long counter = 0;
    StepRoutines(state, [&] { return Ticker(counter); });
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_RoutineStepAllResuming)->Arg(10000);

// Routines parked on a long wait: the cost of checking without resuming.
void BM_RoutinePollParked(benchmark::State& state) {
    StepRoutines(state, [] { return Sleeper(); });
}
BENCHMARK(BM_RoutinePollParked)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
