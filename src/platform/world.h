#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

namespace engine {

// The live objects of all loaded scenes: the creation-ordered list of created
// components that the frame loop walks, and deferred destruction.
class World {
 public:
  void Register(Component& component) { components_.push_back(Ref<Component>(&component)); }

  // Calls `hook` on every created component, in creation order, that is still
  // alive, not being destroyed, active and enabled. Components created during the
  // walk wait for the next one.
  template <class F>
  void ForEachActive(F&& hook) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = components_[i].Get();
      if (c && !c->IsBeingDestroyed() && c->IsActiveAndEnabled()) hook(*c);
    }
  }

  // Marks a scene object or component for destruction after the late update of
  // the frame in which `delaySeconds` of game time have passed.
  void Destroy(Object& target, float delaySeconds = 0.0f);
  // Frame step: destroys what is due, including what its destroyed hooks mark.
  void DestroyDue();
  // Destroyed hooks now, then the memory. Used by the frame step and scene unloads.
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);

  // Components of type T on active objects of the loaded scenes, in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (const Ref<Component>& ref : components_) {
      Component* c = ref.Get();
      if (!c || c->IsBeingDestroyed() || !c->GetGameObject().ActiveInHierarchy()) continue;
      if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
  }
  template <class T>
  T* FindObjectOfType() const {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }

 private:
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  void RemoveDeadComponents();

  std::vector<Ref<Component>> components_;
  std::vector<PendingDestroy> pending_;
  bool destroyedSome_ = false;
};

// Shorthands on the current runtime's world.
void Destroy(Object& target, float delaySeconds = 0.0f);

}  // namespace engine
