// Cost of the frame loop itself: one frame over N live components, and the heap
// allocations a steady-state frame makes (the target is none).
#include <atomic>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "platform/headless/headless_backend.h"
#include "platform/objects/game_object.h"
#include "platform/runtime.h"
#include "platform/time/routine.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  float angle = 0.0f;

 protected:
  void OnStart() override { StartRoutine(Tick()); }
  void OnUpdate() override { angle += 90.0f * 0.016f; }
  void OnPhysicsStep() override { angle -= 1.0f; }
  engine::Routine Tick() {
    for (;;) co_await engine::WaitSeconds{0.1f};
  }
};

std::unique_ptr<engine::Runtime> MakeRuntime(int components) {
  engine::RuntimeOptions options;
  options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
  // As headless play builds it: the picture is made only when asked for, so the
  // frame measured is the loop's, not a software surface being cleared.
  options.backend = std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Drawing::OnDemand);
  auto runtime = std::make_unique<engine::Runtime>(std::move(options));
  for (int i = 0; i < components; ++i) engine::GameObject::Create("Spinner").AddComponent<Spinner>();
  for (int i = 0; i < 10; ++i) runtime->RunFrame();  // past the start hooks and first waits
  return runtime;
}

void BM_Frame(benchmark::State& state) {
  auto runtime = MakeRuntime(static_cast<int>(state.range(0)));
  const long long before = bench::Allocations();
  for (auto _ : state) runtime->RunFrame();
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000);

BENCHMARK(bench::AllocationCounterSelfTest);

}  // namespace

BENCHMARK_MAIN();
