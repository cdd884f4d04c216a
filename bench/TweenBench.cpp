// Cost of the tween phase of a frame: one Update over many live tweens.
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::TweenManager;

// Times one TweenManager::Update over 10,000 endless animations: plain float tweens, punches or
// sequences. TweenManager is shared by the whole process, so each benchmark empties it first,
// creates its tweens outside the timed loop and steps them by a fixed 1/60 s. It empties it again
// at the end, while the animated vector still exists, because the tweens hold references into it.
constexpr int NbTweens = 10000;
constexpr float Frame = 1.0f / 60;

// Endless yoyo loops so every tween stays live for the whole run.
void MakeFloatTweens(std::vector<float>& values) {
    for (float& v : values) {
        // The lambdas refer to the vector's elements, so the vector must not be resized while the
        // tweens live. At 0.5 s, the way from 0 to 1 takes 30 frames.
        TweenManager::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f)
            ->SetEase(engine::EaseEnum::OutCubic)
            ->SetLoops(-1, engine::LoopTypeEnum::Yoyo);
    }
}

void MakePunches(std::vector<engine::Vec3>& scales) {
    for (engine::Vec3& s : scales) {
        TweenManager::Punch([&s] { return s; }, [&s](engine::Vec3 x) { s = x; }, {0.2f, 0.2f, 0}, 0.4f)->SetLoops(-1);
    }
}

void BM_UpdateFloatTweens(benchmark::State& state) {
    TweenManager::KillAll();
    std::vector<float> values(NbTweens);
    MakeFloatTweens(values);
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * NbTweens);
    TweenManager::KillAll();
}
BENCHMARK(BM_UpdateFloatTweens);

void BM_UpdatePunches(benchmark::State& state) {
    TweenManager::KillAll();
    std::vector<engine::Vec3> scales(NbTweens, engine::Vec3::One());
    MakePunches(scales);
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(scales.data());
    }
    state.SetItemsProcessed(state.iterations() * NbTweens);
    TweenManager::KillAll();
}
BENCHMARK(BM_UpdatePunches);

// Sequences of two moves and a pause each: the cost of a sequence's timeline.
void BM_UpdateSequences(benchmark::State& state) {
    TweenManager::KillAll();
    std::vector<float> values(NbTweens);
    for (float& v : values) {
        auto get = [&v] { return v; };
        auto set = [&v](float x) { v = x; };
        auto sequence = TweenManager::NewSequence();
        // One loop lasts 0.3 + 0.2 + 0.3 = 0.8 s, or 48 frames, and ends at 0, the value it began
        // with.
        sequence->Append(TweenManager::To(get, set, 1, 0.3f))
            ->AppendInterval(0.2f)
            ->Append(TweenManager::To(get, set, 0, 0.3f));
        sequence->SetLoops(-1);
    }
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    // An item here is a whole sequence, so its two moves and pause count as one.
    state.SetItemsProcessed(state.iterations() * NbTweens);
    TweenManager::KillAll();
}
BENCHMARK(BM_UpdateSequences);

} // namespace

BENCHMARK_MAIN();
