/*
 * Keeps the tree of scene objects: who owns whom, which scene each belongs to and whether each is
 * active. Ownership sits in the children_ of a parent or the roots_ of a scene, and a move takes
 * the pointer out of one list and puts it in another. A change sets the links first, then
 * refreshes the cached hierarchy flag and world placement, and calls Lifecycle last, so hooks meet
 * a finished tree.
 */
#include "platform/objects/game_object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/objects/lifecycle.h"
#include "platform/render/render_system.h"
#include "platform/runtime.h"
#include "platform/scenes/scene.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  transform->transform_ = transform.get();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

// Children first, then components, so nothing outlives what it points back to.
GameObject::~GameObject() {
  children_.clear();
  // Cleared here rather than left to the members' own destruction: a component still watching
  // erases itself from placementWatchers_, which is declared after components_ and would be gone
  // first.
  components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  if (parent) return parent->GetGameObject().AddChild(std::move(object));
  GameObject& result = Runtime::Current().GetScenes().ActiveScene().AddRoot(std::move(object));
  Lifecycle::Activate(result);
  return result;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject& result = *child;
  child->parent_ = this;
  child->SetSceneInTree(scene_);
  children_.push_back(std::move(child));
  result.ParentChanged();
  Lifecycle::Activate(result);
  return result;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer " + std::to_string(layer) + " is outside 0..31", this);
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  if (!placementWatchers_.empty()) PlacementChanged();
}

void GameObject::RefreshActiveInHierarchy() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Children derive their flag from this one, so if it stays the same the subtree is already
  // right. Switching off an object under an inactive parent ends here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::ParentChanged() {
  RefreshActiveInHierarchy();
  transform_->MarkWorldStale();
}

void GameObject::PlacementChanged() const {
  // A watcher must not start or stop watching during the call, which would change the vector being
  // walked.
  for (Component* watcher : placementWatchers_) watcher->PlacementChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Under an inactive parent the hierarchy flag did not move, so no hooks are due.
  if (!parentActive || !IsLive()) return;
  if (active)
    Lifecycle::Activate(*this);
  else
    Lifecycle::Deactivate(*this);
}

bool GameObject::IsLive() const { return scene_ && scene_->IsLive(); }

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child.get();
  return nullptr;
}

// "A/B" looks up A here, then B in A. An empty path gives this object, and a trailing slash is
// ignored. With two children named A only the first is searched.
GameObject* GameObject::FindByPath(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    current = current->FindChild(part);
    if (!current) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  component->transform_ = transform_;
  Component& result = *component;
  components_.push_back(std::move(component));
  if (IsLive() && ActiveInHierarchy()) Lifecycle::ActivateComponent(result);
  return result;
}

std::unique_ptr<Component> GameObject::DetachComponent(const Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
  if (it == components_.end()) return nullptr;
  // owner_ stays set, because a component that still watches needs it when destroyed; the object
  // must therefore outlive the detached component.
  std::unique_ptr<Component> detached = std::move(*it);
  components_.erase(it);
  return detached;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
  if (parent_)
    siblings = &parent_->children_;
  else if (scene_)
    siblings = &scene_->roots_;
  if (!siblings) return nullptr;
  auto it = std::find_if(siblings->begin(), siblings->end(), [&](const auto& o) { return o.get() == this; });
  if (it == siblings->end()) return nullptr;
  std::unique_ptr<GameObject> detached = std::move(*it);
  siblings->erase(it);
  parent_ = nullptr;
  ParentChanged();
  return detached;
}

void GameObject::Reparent(GameObject* parent, Scene* rootScene) {
  // Read before detaching, which recomputes the flag as if this were a root.
  const bool wasActive = IsLive() && ActiveInHierarchy();
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (!self) return;
  if (parent) {
    parent_ = parent;
    SetSceneInTree(parent->scene_);
    parent->children_.push_back(std::move(self));
    ParentChanged();
  } else {
    SetSceneInTree(rootScene);
    // No ParentChanged() here: DetachFromOwner() already ran it with parent_ null.
    rootScene->roots_.push_back(std::move(self));
  }
  const bool isActive = IsLive() && ActiveInHierarchy();
  if (wasActive && !isActive) Lifecycle::Deactivate(*this);
  if (!wasActive && isActive) Lifecycle::Activate(*this);
  if (wasActive && isActive) Runtime::Current().GetRenderSystem().ParentChanged(*this);
}

void GameObject::SetSceneInTree(Scene* scene) {
  VisitTree([scene](GameObject& o) { o.scene_ = scene; });
}

}  // namespace engine
