// Every frame of the first level played along its recorded route, the way
// `game --headless --level level1 --input ...` runs it: the frame-time median,
// 99th percentile and maximum (the first frame, which loads the level, apart),
// the level load, and the heap allocations after the first second of play.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "level_route.h"

namespace {

constexpr int kFirstSecond = 60;

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

void BM_RouteFrameTimes(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> frameMicroseconds;
  frameMicroseconds.reserve(bench::kRouteFrames);
  double loadMilliseconds = 0.0;
  long long allocations = 0;
  for (auto _ : state) {
    bench::LevelRoute route;
    engine::Runtime& runtime = route.GetRuntime();
    const auto loadStart = Clock::now();
    route.LoadLevel();
    frameMicroseconds.clear();
    long long allocationsAtOneSecond = 0;
    for (int frame = 1; frame <= bench::kRouteFrames; ++frame) {
      if (frame == kFirstSecond + 1) allocationsAtOneSecond = bench::Allocations();
      const auto start = Clock::now();
      runtime.RunFrame();
      const auto end = Clock::now();
      // The first frame puts the level in place: it counts as the load.
      if (frame == 1)
        loadMilliseconds = std::chrono::duration<double, std::milli>(end - loadStart).count();
      else
        frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    allocations = bench::Allocations() - allocationsAtOneSecond;
  }
  const double median = Percentile(frameMicroseconds, 0.5);
  const double p99 = Percentile(frameMicroseconds, 0.99);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  state.counters["p99_over_median"] = p99 / median;
  state.counters["max_us"] = *std::max_element(frameMicroseconds.begin(), frameMicroseconds.end());
  state.counters["frames_over_1ms"] = static_cast<double>(
      std::count_if(frameMicroseconds.begin(), frameMicroseconds.end(), [](double us) { return us > 1000.0; }));
  state.counters["level_load_ms"] = loadMilliseconds;
  state.counters["allocations_after_1s"] = static_cast<double>(allocations);
}
BENCHMARK(BM_RouteFrameTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(bench::AllocationCounterSelfTest);

}  // namespace

BENCHMARK_MAIN();
