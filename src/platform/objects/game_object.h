// objects/: scene objects, their components and transforms, handles and references, creation and destruction.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/component_cast.h"
#include "platform/objects/frame_hooks.h"
#include "platform/objects/object.h"
#include "platform/objects/transform.h"

namespace engine {

class Scene;

// A scene object: a transform, a layer, an active flag, components and
// children. It owns its components and children; its scene or parent owns it.
class GameObject final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // A new root object in the active scene (or under `parent`), active.
  static GameObject& Create(std::string name, Transform* parent = nullptr);

  Transform& GetTransform() const { return *transform_; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every parent up the chain.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Acts at once: the disabled or enabled hooks of the whole subtree run
  // during the call, and the routines of deactivated components stop.
  void SetActive(bool active);

  Scene* GetScene() const { return scene_; }
  // In a loaded scene (not a template, not a scene still being built).
  bool IsLive() const;
  GameObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_[index]; }
  GameObject* FindChild(std::string_view name) const;
  // Takes ownership of a detached object as the last child.
  GameObject& AddChild(std::unique_ptr<GameObject> child);
  bool IsBeingDestroyed() const { return beingDestroyed_; }
  // "A/B/C": a descendant by names, one level per part.
  GameObject* FindByPath(std::string_view path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T& result = *component;
    AttachComponent(std::move(component));
    return result;
  }
  Component& AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = ComponentCast<T>(*c)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
      if (auto* found = ComponentCast<T>(*c)) result.push_back(found);
    return result;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_[index]; }

  // Visits this object and every descendant, parents before children.
  template <class F>
  void VisitTree(F&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitTree(visit);
  }
  // Calls `visit` with each component that is a T on this object and every
  // descendant, in the same order, without the list GetComponents would
  // allocate (pooled objects do this at every activation).
  template <class T, class F>
  void VisitComponentsInTree(F&& visit) {
    VisitTree([&visit](GameObject& object) {
      for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (T* component = ComponentCast<T>(object.ComponentAt(i))) visit(*component);
    });
  }

 private:
  friend class Component;
  friend class Transform;
  friend class Scene;
  friend class World;
  friend class SceneManager;

  // Moves ownership of this object to `parent` (nullptr: the scene's roots).
  void Reparent(GameObject* parent, Scene* rootScene);
  std::unique_ptr<GameObject> DetachFromOwner();
  std::unique_ptr<Component> DetachComponent(const Component& component);
  void SetSceneInTree(Scene* scene);
  // After a change of the active flag or of the parent: the cached hierarchy
  // flag of this object and, where it changed, of its subtree. Also marks the
  // subtree's world placement stale when the parent changed.
  void RefreshActiveInHierarchy();
  void ParentChanged();
  // Tells the components watching the placement that it changed.
  void PlacementChanged() const;

  Transform* transform_;  // components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;  // the owner, which outlives this object
  Scene* scene_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  // Read on every hook call, so kept rather than walked up the parents.
  bool activeInHierarchy_ = true;
  bool beingDestroyed_ = false;
  // The components that asked to hear of placement changes, so that a move
  // calls only them and reads no other component of the object.
  std::vector<Component*> placementWatchers_;
};

bool Component::IsActiveAndEnabled() const { return owner_ && owner_->ActiveInHierarchy() && IsEnabled(); }

}  // namespace engine
