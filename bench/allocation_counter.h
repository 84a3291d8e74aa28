// Counts heap allocations at the malloc level, which catches every allocator
// (Box2D allocates with malloc, not operator new). Include it in exactly one
// source file of a benchmark program: it replaces the program's malloc.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include <benchmark/benchmark.h>

extern "C" void* __libc_malloc(std::size_t size);

namespace bench {
inline std::atomic<long long> allocations{0};
inline long long Allocations() { return allocations.load(std::memory_order_relaxed); }

// Proves the counter counts: one allocation a pass. Register it in each
// program that reports allocations.
inline void AllocationCounterSelfTest(benchmark::State& state) {
  const long long before = Allocations();
  for (auto _ : state) {
    void* p = std::malloc(64);
    benchmark::DoNotOptimize(p);
    std::free(p);
  }
  state.counters["allocations_per_pass"] =
      benchmark::Counter(static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations()));
}
}  // namespace bench

extern "C" void* malloc(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
