// Counts the heap allocations a benchmark makes. Include it in exactly one
// source file of a benchmark executable: it replaces the global operator new.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<std::uint64_t> allocationCount{0};

// Reports the allocations made since it was made, per iteration, as the
// benchmark's "allocs" counter.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state) : _state(state), _start(allocationCount.load()) {}
    ~AllocationsPerIteration() {
        const double made = static_cast<double>(allocationCount.load() - _start);
        _state.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

} // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
