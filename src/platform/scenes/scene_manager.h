// scenes/: scene files, maps and templates read into objects, and the loaded scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/scenes/scene.h"

namespace engine {

class ProjectSettings;
class Resources;
class World;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load: it reads and builds the scene in one frame
// and makes it take effect in the next.
class SceneLoadOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

// Loads the scenes of the project's scene list, by index or by name or path,
// replacing the loaded scenes (single) or added to them (additive). Loads take
// effect at the start of the next frame; a file that fails to load is refused
// with one error line and the loaded scenes stay as they are. Additive loads
// asked for after a single load that is refused in the same frame are dropped
// with it: they were meant to go on top of the scene that did not come.
class SceneManager {
 public:
  SceneManager(const ProjectSettings& project, Resources& resources, World& world);
  ~SceneManager();

  void LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(int index, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(const std::string& nameOrPath,
                                                           LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at once, outside the frame (program start). False when refused.
  bool LoadSceneNow(int index, LoadSceneMode mode = LoadSceneMode::Single);

  // Index in the scene list of a scene path or name; -1 when absent.
  int SceneIndex(const std::string& nameOrPath) const;

  // Raised when a load has taken effect, after the new objects' created and
  // enabled hooks.
  Event<Scene&, LoadSceneMode> sceneLoaded;
  // Raised with the scene index of each requested load that was refused or
  // dropped, after its error line.
  Event<int> sceneLoadFailed;

  // The object's root moves to the scene that survives every load.
  void DontDestroyOnLoad(GameObject& object);

  // Where objects created by code go: the scene of the last single load.
  Scene& ActiveScene() const { return *active_; }
  // Loaded scenes in load order, without the surviving one.
  std::vector<Scene*> LoadedScenes() const;
  Scene& SurvivingScene() const { return *surviving_; }
  Scene* FindLoaded(const std::string& name) const;

  // Frame step: the loads asked for before this frame take effect.
  void ApplyPendingLoads();
  // Destroys every loaded scene, the surviving one included (runtime shutdown).
  void UnloadAll();

 private:
  struct Request {
    int index;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoadOperation> operation;  // null for a plain load
    std::unique_ptr<Scene> built;                   // async: built, waiting a frame
  };

  // A scene file, or a map saved by the Tiled editor (.tmj).
  std::unique_ptr<Scene> Build(int index);
  void Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode);
  void Unload(Scene& scene);
  int IndexOrReport(const std::string& nameOrPath) const;

  const ProjectSettings& project_;
  Resources& resources_;
  World& world_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> surviving_;
  Scene* active_ = nullptr;
  std::vector<Request> pending_;
};

}  // namespace engine
