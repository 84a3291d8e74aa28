#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace test {

// A back end whose frame time a test sets.
class SteppedBackend final : public engine::Backend {
 public:
  explicit SteppedBackend(float* frameSeconds) : frameSeconds_(frameSeconds) {}
  bool PumpEvents(engine::Input&, engine::KeyValueStore&) override { return true; }
  float FrameSeconds() override { return *frameSeconds_; }
  void Present(engine::RenderSystem&) override {}

 private:
  float* frameSeconds_;
};

inline std::filesystem::path FixtureAssets() { return std::filesystem::path(GAME_FIXTURES_DIR) / "assets"; }

// A headless run over the content that ships, with the pictures and sounds the
// build generated beside the program.
inline engine::RuntimeOptions ShippedContentOptions() {
  engine::RuntimeOptions options;
  options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
  options.generatedAssets = std::filesystem::path(GAME_BINARY).parent_path() / "generated";
  return options;
}

// A headless runtime over the fixture content, with the profile in memory.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() { Restart(); }

  // A new run: fresh scenes, clock and profile.
  void Restart() {
    runtime_.reset();
    engine::RuntimeOptions options;
    options.assets = FixtureAssets();
    options.backend = std::make_unique<SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }
  engine::Runtime& Runtime() { return *runtime_; }
  engine::SceneManager& Scenes() { return runtime_->GetScenes(); }

  float frameSeconds_ = 1.0f / 60.0f;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
