// A level frame drawn by SDL's software renderer (what a window gets where no
// GPU driver exists) at 1280 x 720, at points along the first level's recorded
// route: the median and slowest draw, and the frames a second that makes.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "level_route.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_system.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Past the level's first second, so the textures of what stands at the start are made.
constexpr int kFirstDrawnFrame = 60;
constexpr int kFramesBetweenDraws = 10;

// A software renderer drawing into a surface of its own, as a window's would.
class SoftwareCanvas {
 public:
  SoftwareCanvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (renderer_) context_ = std::make_unique<engine::DrawContext>(renderer_);
  }
  ~SoftwareCanvas() {
    context_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool Ready() const { return context_ != nullptr; }
  void Draw(engine::RenderSystem& renders) {
    renders.Draw(*context_);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<engine::DrawContext> context_;
};

void BM_SoftwareLevelFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> drawMilliseconds;
  for (auto _ : state) {
    bench::LevelRoute route;
    SoftwareCanvas canvas;
    if (!canvas.Ready()) {
      state.SkipWithError(SDL_GetError());
      return;
    }
    engine::Runtime& runtime = route.GetRuntime();
    route.LoadLevel();
    drawMilliseconds.clear();
    for (int frame = 1; frame <= bench::kRouteFrames; ++frame) {
      runtime.RunFrame();
      if (frame < kFirstDrawnFrame || frame % kFramesBetweenDraws != 0) continue;
      if (frame == kFirstDrawnFrame) canvas.Draw(runtime.GetRenderSystem());  // makes the first textures
      const auto start = Clock::now();
      canvas.Draw(runtime.GetRenderSystem());
      drawMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  std::sort(drawMilliseconds.begin(), drawMilliseconds.end());
  const double median = drawMilliseconds[drawMilliseconds.size() / 2];
  state.counters["draws"] = static_cast<double>(drawMilliseconds.size());
  state.counters["median_ms"] = median;
  state.counters["max_ms"] = drawMilliseconds.back();
  state.counters["fps_at_median"] = 1000.0 / median;
}
BENCHMARK(BM_SoftwareLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
