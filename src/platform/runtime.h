#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/backend.h"
#include "platform/input/input.h"
#include "platform/objects/world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/run_locals.h"
#include "platform/run_state.h"
#include "platform/scenes/project_settings.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/time/routine_scheduler.h"

namespace engine {

struct RuntimeOptions {
  std::filesystem::path assets;
  // Searched after `assets` for the pictures and sounds the build generates;
  // empty when there is none.
  std::filesystem::path generatedAssets;
  // The profile file; empty keeps the profile in memory (tests).
  std::filesystem::path profileFile;
  std::uint64_t seed = 0;
  // Null: the headless back end.
  std::unique_ptr<Backend> backend;
  // Play sounds on the sound device; otherwise (and when it cannot be opened)
  // they are simulated.
  bool audioDevice = false;
};

// One run of the game: the content, the loaded scenes and their objects, the
// routines, the profile and the back end, and (as its RunState) the clock, the
// random numbers and the handles. Exactly one exists at a time; engine services
// and the game's static helpers reach it through Current().
class Runtime : private RunState {
 public:
  // Throws LoadError when project.json cannot be used.
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current() { return static_cast<Runtime&>(*RunState::Current()); }
  static bool Exists() { return RunState::Current() != nullptr; }

  // Hooks that run once when a runtime starts, before its first scene loads;
  // game code registers them from its own source files.
  static bool AddStartupHook(std::function<void()> hook);
  // Runs the startup hooks and loads `sceneIndex` at once. False when that
  // scene cannot be loaded.
  bool Start(int sceneIndex);

  // One frame in the order FrameLoop describes. False once the back end or the
  // game asked to quit.
  bool RunFrame();
  // The current frame as a PNG; false (with one error line) when the back end
  // makes no pictures or the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file) { return backend_->SaveScreenshot(renderSystem_, file); }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  const ProjectSettings& GetProject() const { return project_; }
  Resources& GetResources() { return resources_; }
  PhysicsWorld& GetPhysics() { return physics_; }
  World& GetWorld() { return world_; }
  SceneManager& GetScenes() { return scenes_; }
  RoutineScheduler& GetRoutines() { return routines_; }
  AnimationSystem& GetAnimation() { return animation_; }
  KeyValueStore& GetStore() { return store_; }
  Input& GetInput() { return input_; }
  RenderSystem& GetRenderSystem() { return renderSystem_; }
  Backend& GetBackend() { return *backend_; }
  AudioSystem& GetAudio() { return audio_; }
  // What game code keeps for this run only (a level's registry, the key
  // bindings): made on first use, gone when the run ends.
  template <class T>
  T& RunLocal() {
    return locals_.Get<T>();
  }

  // A hash of what a run has done so far: the clock, and the position, rotation
  // and body velocity of every object of the loaded scenes. Two runs with the
  // same seed and input match.
  std::uint64_t StateHash() const;

 private:
  static std::vector<std::function<void()>>& StartupHooks();

  ProjectSettings project_;
  Resources resources_;
  PhysicsWorld physics_;  // before the scenes, so it outlives their bodies
  World world_;
  RoutineScheduler routines_;
  AnimationSystem animation_;
  SceneManager scenes_;
  KeyValueStore store_;
  Input input_;
  RenderSystem renderSystem_;
  std::unique_ptr<Backend> backend_;
  AudioSystem audio_;
  RunLocals locals_;
  bool quitRequested_ = false;
};

}  // namespace engine
