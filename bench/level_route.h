// The first level played along its recorded route, the way
// `game --headless --level level1 --input ...` runs it, in a profile folder of
// its own that is left empty again. Include it in one source file a program.
#pragma once

#include <filesystem>
#include <memory>

#include "control/key_binding.h"
#include "core/b.h"
#include "flow/level_settings.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/scripted_input.h"
#include "platform/runtime.h"

namespace bench {

inline constexpr int kRouteFrames = 2100;

class ProfileFolder {
 public:
  ProfileFolder() : path_(std::filesystem::temp_directory_path() / "level_route_profile") {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ProfileFolder() { std::filesystem::remove_all(path_); }
  ProfileFolder(const ProfileFolder&) = delete;
  ProfileFolder& operator=(const ProfileFolder&) = delete;
  std::filesystem::path File() const { return path_ / "profile.json"; }

 private:
  std::filesystem::path path_;
};

// A runtime started with the route's input, its level not yet loaded: the
// first RunFrame() after LoadLevel() puts the level in place.
class LevelRoute {
 public:
  LevelRoute() {
    engine::RuntimeOptions options;
    options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    options.generatedAssets = GAME_GENERATED_DIR;
    options.profileFile = profile_.File();
    options.backend = std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Drawing::OnDemand);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    runtime_->GetInput().SetScript(engine::ScriptedInput::Load(
        std::filesystem::path(GAME_SOURCE_DIR) / "tests/fixtures/routes/level1.json", runtime_->GetProject().Axes()));
    runtime_->Start(0);
  }
  LevelRoute(const LevelRoute&) = delete;
  LevelRoute& operator=(const LevelRoute&) = delete;

  void LoadLevel() {
    game::KeyBinding::LoadKeys();
    game::B::Levels()->LevelBySceneName("level1")->LoadLevel();
  }
  engine::Runtime& GetRuntime() { return *runtime_; }

 private:
  ProfileFolder profile_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace bench
