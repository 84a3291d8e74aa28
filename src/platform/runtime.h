#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/backend.h"
#include "platform/key_value_store.h"
#include "platform/project_settings.h"
#include "platform/resources.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_manager.h"
#include "platform/world.h"

namespace engine {

struct RuntimeOptions {
  std::filesystem::path assets;
  // The profile file; empty keeps the profile in memory (tests).
  std::filesystem::path profileFile;
  std::uint64_t seed = 0;
  // Null: the headless back end.
  std::unique_ptr<Backend> backend;
};

// One run of the game: the content, the loaded scenes and their objects, the
// routines, the profile and the back end. Exactly one exists at a time; engine
// services and the game's static helpers reach it through Current().
class Runtime {
 public:
  // Throws LoadError when project.json cannot be used.
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();

  // Hooks that run once when a runtime starts, before its first scene loads;
  // game code registers them from its own source files.
  static bool AddStartupHook(std::function<void()> hook);
  // Runs the startup hooks and loads `sceneIndex` at once. False when that
  // scene cannot be loaded.
  bool Start(int sceneIndex);

  // One frame in the order FrameLoop describes. False once the back end or the
  // game asked to quit.
  bool RunFrame();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  const ProjectSettings& GetProject() const { return project_; }
  Resources& GetResources() { return resources_; }
  World& GetWorld() { return world_; }
  SceneManager& GetScenes() { return scenes_; }
  RoutineScheduler& GetRoutines() { return routines_; }
  KeyValueStore& GetStore() { return store_; }
  Backend& GetBackend() { return *backend_; }

  // A hash of what a run has done so far: positions of every object of the
  // loaded scenes and the clock. Two runs with the same seed and input match.
  std::uint64_t StateHash() const;

 private:
  static std::vector<std::function<void()>>& StartupHooks();

  ProjectSettings project_;
  Resources resources_;
  World world_;
  RoutineScheduler routines_;
  SceneManager scenes_;
  KeyValueStore store_;
  std::unique_ptr<Backend> backend_;
  bool quitRequested_ = false;
};

}  // namespace engine
