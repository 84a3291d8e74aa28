/*
 * Queues scene loads and applies them frame by frame in two stages: Build turns a content file
 * into a scene that is not live, and Activate puts it among the loaded scenes and runs its
 * objects' hooks. Build finishes before Activate unloads anything, so a refused file leaves the
 * loaded scenes alone. A plain request passes both stages in one ApplyPendingLoads call, while an
 * asynchronous one keeps its built scene in the queue until the next call. The surviving scene is
 * held apart from scenes_, so a single load does not unload it.
 */
#include "platform/scenes/scene_manager.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/objects/lifecycle.h"
#include "platform/objects/world.h"
#include "platform/resources/resources.h"
#include "platform/scenes/object_tree_reader.h"
#include "platform/scenes/project_settings.h"
#include "platform/scenes/tiled_map_reader.h"

namespace engine {
namespace {

// {"name": ..., "objects": [object, ...]}
void ReadSceneFile(const nlohmann::json& json, LoadContext& context, Scene& scene) {
  if (!json.is_object()) context.Expected("a scene object {\"name\": ..., \"objects\": [...]}", json);
  for (const auto& [key, value] : json.items()) {
    auto scope = context.Enter(key);
    if (key == "name") {
      if (!value.is_string()) context.Expected("a string", value);
    } else if (key == "objects") {
      if (!value.is_array()) context.Expected("a list of objects", value);
      ObjectTreeReader reader(context);
      for (std::size_t i = 0; i < value.size(); ++i) {
        auto item = context.Enter(i);
        scene.AddRoot(reader.ReadObject(value[i]));
      }
    } else {
      context.Fail(fmt::format("unknown field \"{}\" of a scene", key));
    }
  }
}

}  // namespace

SceneManager::SceneManager(const ProjectSettings& project, Resources& resources, World& world)
    : project_(project), resources_(resources), world_(world) {
  surviving_ = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
  surviving_->live_ = true;
  // Objects made by code before any load need a scene to live in.
  auto untitled = std::make_unique<Scene>("Untitled", "", -1);
  untitled->live_ = true;
  // The raw pointer stays valid after the move below, because only the owning pointer moves into
  // scenes_, not the scene itself.
  active_ = untitled.get();
  scenes_.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

int SceneManager::SceneIndex(const std::string& nameOrPath) const { return project_.SceneIndex(nameOrPath); }

int SceneManager::IndexOrReport(const std::string& nameOrPath) const {
  const int index = SceneIndex(nameOrPath);
  if (index < 0) Log::Error(fmt::format("Scene \"{}\" is not in the scene list", nameOrPath));
  return index;
}

void SceneManager::LoadScene(int index, LoadSceneMode mode) {
  if (index < 0 || index >= static_cast<int>(project_.ScenePaths().size())) {
    Log::Error(fmt::format("Scene index {} is outside the scene list", index));
    return;
  }
  pending_.push_back({index, mode, nullptr, nullptr});
}

void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
  const int index = IndexOrReport(nameOrPath);
  if (index >= 0) LoadScene(index, mode);
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneLoadOperation>();
  if (index < 0 || index >= static_cast<int>(project_.ScenePaths().size())) {
    Log::Error(fmt::format("Scene index {} is outside the scene list", index));
    // The refused operation comes back already done and is not queued, so code polling IsDone does
    // not wait for it.
    operation->failed_ = operation->done_ = true;
    return operation;
  }
  pending_.push_back({index, mode, operation, nullptr});
  return operation;
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath,
                                                                       LoadSceneMode mode) {
  // An absent name becomes -1, which the index overload turns into a failed operation, so the
  // caller gets an object to poll in this case too.
  return LoadSceneAsync(IndexOrReport(nameOrPath), mode);
}

bool SceneManager::LoadSceneNow(int index, LoadSceneMode mode) {
  if (index < 0 || index >= static_cast<int>(project_.ScenePaths().size())) {
    Log::Error(fmt::format("Scene index {} is outside the scene list", index));
    return false;
  }
  // Works without the queue: pending requests stay pending, and a refusal is told by the return
  // value, not by sceneLoadFailed.
  std::unique_ptr<Scene> scene = Build(index);
  if (!scene) return false;
  Activate(std::move(scene), mode);
  return true;
}

void SceneManager::ApplyPendingLoads() {
  if (pending_.empty()) return;
  // Loads asked for by the hooks that run here wait for the next frame.
  std::vector<Request> requests;
  // The swap also keeps the loop valid: a hook that calls LoadScene pushes into pending_, which
  // could reallocate the vector being walked.
  requests.swap(pending_);
  std::vector<Request> waiting;
  bool singleRefused = false;
  for (Request& request : requests) {
    // Second stage of an asynchronous load. The operation is marked done only after Activate, so
    // hooks and sceneLoaded listeners still see it at 0.9 and not done.
    if (request.operation && request.built) {
      Activate(std::move(request.built), request.mode);
      request.operation->progress_ = 1.0f;
      request.operation->done_ = true;
      continue;
    }
    // Each single load starts a new group. With single A (bad file), additive B, single C,
    // additive D, the failure of A drops B without building it, then C clears the flag and both C
    // and D are built.
    if (request.mode == LoadSceneMode::Single) singleRefused = false;
    std::unique_ptr<Scene> scene = singleRefused ? nullptr : Build(request.index);
    if (!scene) {
      if (request.mode == LoadSceneMode::Single) singleRefused = true;
      if (request.operation) request.operation->failed_ = request.operation->done_ = true;
      sceneLoadFailed.Invoke(request.index);
      continue;
    }
    if (request.operation) {
      // 0.9 stands for built but not yet in effect; the next call raises it to 1.
      request.operation->progress_ = 0.9f;
      request.built = std::move(scene);
      waiting.push_back(std::move(request));
    } else {
      Activate(std::move(scene), request.mode);
    }
  }
  // Built asynchronous loads go first next frame, ahead of newer requests.
  waiting.insert(waiting.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_ = std::move(waiting);
}

// Returns null after logging when the file is refused. Only LoadError is caught here; other
// exceptions pass through to the caller.
std::unique_ptr<Scene> SceneManager::Build(int index) {
  const std::string& path = project_.ScenePaths()[static_cast<std::size_t>(index)];
  auto scene = std::make_unique<Scene>(ProjectSettings::SceneNameOfPath(path), path, index);
  try {
    const nlohmann::json& json = resources_.ParsedFile(path);
    LoadContext context(path, &project_, &resources_);
    context.SetAllowsReferences(true);
    if (std::filesystem::path(path).extension() == ".tmj") {
      TiledMapReader reader(context, resources_);
      for (auto& root : reader.Read(json)) scene->AddRoot(std::move(root));
    } else {
      ReadSceneFile(json, context, *scene);
    }
    // Must follow the reading of all roots, since a reference may name an object that comes later
    // in the file.
    context.ResolveReferences();
  } catch (const LoadError& e) {
    Log::Error(e.what());
    return nullptr;
  }
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // The active scene is the first in the list, so unloading from the back removes it last and
    // active_ keeps pointing to an existing scene while the others' objects are destroyed.
    while (!scenes_.empty()) {
      Unload(*scenes_.back());
      scenes_.pop_back();
    }
    active_ = nullptr;
  }
  Scene& loaded = *scene;
  // The scene is live, listed and, after a single load, active before any hook runs, so hooks that
  // ask for the active or loaded scenes find it.
  loaded.live_ = true;
  scenes_.push_back(std::move(scene));
  // An additive load leaves the active scene as it is; active_ is null here only after a single
  // load or UnloadAll.
  if (!active_) active_ = &loaded;
  // A snapshot: a created hook may move its root to the surviving scene.
  std::vector<Ref<GameObject>> roots;
  roots.reserve(loaded.RootCount());
  // Refs rather than plain pointers, because the hooks of one root may destroy a later one, which
  // the loop below then skips.
  for (std::size_t i = 0; i < loaded.RootCount(); ++i) roots.emplace_back(&loaded.Root(i));
  for (const Ref<GameObject>& root : roots)
    if (root) Lifecycle::Activate(*root);
  sceneLoaded.Invoke(loaded, mode);
}

// Walks a copy of the root list, since destroying objects can change roots_. The scene stays live
// until they are gone, and the final clear frees any root still listed.
void SceneManager::Unload(Scene& scene) {
  std::vector<Ref<GameObject>> roots;
  for (const auto& root : scene.roots_) roots.emplace_back(root.get());
  for (const Ref<GameObject>& root : roots)
    if (root) world_.DestroyNow(*root);
  scene.live_ = false;
  scene.roots_.clear();
}

// The surviving scene is emptied but kept, so SurvivingScene stays valid. ActiveScene must not be
// called afterwards until another load has set active_.
void SceneManager::UnloadAll() {
  while (!scenes_.empty()) {
    Unload(*scenes_.back());
    scenes_.pop_back();
  }
  Unload(*surviving_);
  active_ = nullptr;
  pending_.clear();
}

// Moves the whole tree: called on a child, it climbs to the topmost parent first. If the root has
// no owner to detach from, nothing moves.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  if (root->GetScene() == surviving_.get()) return;
  if (std::unique_ptr<GameObject> owned = root->DetachFromOwner()) surviving_->AddRoot(std::move(owned));
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> result;
  for (const auto& scene : scenes_) result.push_back(scene.get());
  return result;
}

// When several loaded scenes share a name, the one loaded first is returned.
Scene* SceneManager::FindLoaded(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene->Name() == name) return scene.get();
  return nullptr;
}

}  // namespace engine
