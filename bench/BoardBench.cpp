// How long the board generators take to make the largest board the game asks
// for (119 shapes, a full deck of twelve slots), geometry only: a board is
// generated while the game screen opens, so it must stay well inside a frame.
// Each reports its heap allocations per board too ("allocs").
#include "bench/AllocationCounter.h"
#include "board/PatchworkSetupHelper.h"
#include "board/PhyllotaxisGeometry.h"
#include "board/PolygonTriangulator.h"
#include "board/TriangleGeometry.h"
#include "engine/base/Random.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace odlet;

constexpr int LargestBoard = 119;

// Seed placement and the cells, as a phyllotaxis set-up and generation make them.
void PhyllotaxisBoard(benchmark::State& state, float screenRatio) {
    engine::Random random(1);
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        const float angle = PhyllotaxisGeometry::ChooseDivergenceAngle(LargestBoard, random);
        const float bias = random.Range(0.0f, std::numbers::pi_v<float>);
        const PhyllotaxisLayout layout = PhyllotaxisGeometry::PlaceSeeds(LargestBoard, screenRatio, angle, bias, {});
        benchmark::DoNotOptimize(PhyllotaxisGeometry::Generate(layout, LargestBoard, {}, random));
    }
}
BENCHMARK_CAPTURE(PhyllotaxisBoard, Portrait9x16, 9.0f / 16.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PhyllotaxisBoard, Landscape21x9, 21.0f / 9.0f)->Unit(benchmark::kMicrosecond);

// The grid built and the clusters drawn, as a triangle set-up and generation make them.
void TriangleBoard(benchmark::State& state, float screenRatio) {
    engine::Random random(1);
    const TrianglePatchworkSize size =
        PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(LargestBoard, screenRatio);
    const float odd = TriangleGeometry::CombinationOdd(0.42f, size, LargestBoard);
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        TriangleGeometry grid;
        grid.BuildPatchworkVerticesAndTriangles(size, {});
        benchmark::DoNotOptimize(grid.DrawSomeRandomShapes(LargestBoard, odd, random));
    }
}
BENCHMARK_CAPTURE(TriangleBoard, Portrait9x16, 9.0f / 16.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TriangleBoard, Landscape21x9, 21.0f / 9.0f)->Unit(benchmark::kMicrosecond);

// The view's share: every shape, outline and background piece of a largest
// triangle board triangulated for its mesh.
void TriangulateTriangleBoard(benchmark::State& state) {
    engine::Random random(1);
    const TrianglePatchworkSize size = PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(LargestBoard, 0.5625f);
    TriangleGeometry grid;
    grid.BuildPatchworkVerticesAndTriangles(size, {});
    const BoardGeometry board =
        grid.DrawSomeRandomShapes(LargestBoard, TriangleGeometry::CombinationOdd(0.42f, size, LargestBoard), random);
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (const BoardShapeGeometry& shape : board.Shapes) {
            benchmark::DoNotOptimize(PolygonTriangulator::Triangulate(shape.Shape));
            benchmark::DoNotOptimize(PolygonTriangulator::Triangulate(shape.Outline));
        }
        for (const BoardBackgroundGeometry& piece : board.Background)
            benchmark::DoNotOptimize(PolygonTriangulator::Triangulate(piece.Polygon));
    }
}
BENCHMARK(TriangulateTriangleBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
