#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/hook_list.h"
#include "platform/objects/object.h"
#include "platform/objects/slot_bits.h"

namespace engine {

// The live objects of all loaded scenes: the creation-ordered lists of created
// components that the frame loop walks, and deferred destruction. Besides the
// list of every component, each per-frame hook has a list of the live, awake
// components whose type overrides it, so a frame costs what the active hooks do.
class World {
 public:
  // Room for this many destructions waiting at once, so that destroying in
  // play asks the heap for nothing.
  static constexpr std::size_t kReservedPendingDestroys = 256;
  World() { pending_.reserve(kReservedPendingDestroys); }

  // A component that was just created: it joins the lists of its type's hooks
  // once its enabled hook runs (SetHooksLive).
  void Register(Component& component);

  // Calls `hook` on every created component, in creation order, that is still
  // alive, not being destroyed, active and enabled, and whose type overrides one
  // per-frame hook (FrameHooks::kPhysicsStep, kUpdate or kLateUpdate), passing
  // those whose hooks rest. Components created during the walk wait for the next one.
  template <class F>
  void ForEachActiveWith(std::uint8_t frameHook, F&& hook) {
    ListOf(frameHook).Walk(hook, createdCount_);
  }
  // The same over the components with per-frame hooks that have not been
  // started, resting ones included; `start` marks them started, and those it
  // marked leave the list.
  template <class F>
  void ForEachUnstarted(F&& start) {
    // Most frames nothing became live that has not started (pooled bullets and
    // hidden menus wait in the list): those frames leave the list unread. One
    // that becomes live during this walk raises the flag again.
    if (!unstartedMayStart_) return;
    unstartedMayStart_ = false;
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Passed the live byte, it is enabled and its object active: the lifecycle
      // keeps the byte as it runs the enabled and disabled hooks.
      if (Skipped(unstarted_[i].GetHandle()) & kNotLive) continue;
      Component* c = unstarted_[i].Get();
      if (c && !c->IsBeingDestroyed()) start(*c);
    }
    std::erase_if(unstarted_, [](const Ref<Component>& ref) {
      const Component* c = ref.Get();
      return !c || c->started_;
    });
  }

  // See Component::SetHooksResting.
  void SetHooksResting(Component& component, bool resting);
  bool HooksResting(const Component& component) const { return Skipped(component.GetHandle()) & kResting; }
  // Told by the lifecycle when a created component's enabled hook has run
  // (true) and when its disabled hook has (false).
  void SetHooksLive(Component& component, bool live);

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
  // Destroyed components leave the list of every component and the unstarted
  // one here, outside every walk, so a walk's indices stay valid whatever its
  // hooks do. The hook lists tidy themselves.
  void RemoveDeadComponents();
  // A component is being destroyed (Lifecycle::Destroying has run).
  void Forgotten(const Component& component);
  HookList& ListOf(std::uint8_t frameHook);
  // Joins or leaves the hook lists of its type as its bits now say.
  void RefreshHookLists(Component& component);
  // Why a component's per-frame hooks are passed by, kept by handle slot: the
  // start walk passes a disabled or inactive component without reading it (a
  // hidden menu has dozens), and the hook lists hold those with neither bit.
  static constexpr std::uint8_t kResting = 1;
  static constexpr std::uint8_t kNotLive = 2;  // not enabled, or its object not active
  std::uint8_t Skipped(Handle handle) const { return skipped_.Get(handle); }

  std::vector<Ref<Component>> components_;
  std::vector<Ref<Component>> unstarted_;
  HookList physicsSteppers_;
  HookList updaters_;
  HookList lateUpdaters_;
  std::vector<PendingDestroy> pending_;
  // Cleared when the component goes, so that the slot's next tenant starts
  // with nothing passed.
  SlotBits skipped_;
  // Created components destroyed since the lists were last tidied: the full
  // list is only tidied once they are a good share of it.
  std::uint64_t createdCount_ = 0;
  std::size_t destroyedSinceTidy_ = 0;
  bool unstartedHaveDead_ = false;
  // An unstarted component became live since the start walk last ran.
  bool unstartedMayStart_ = false;
};

// Shorthands on the current runtime's world.
void Destroy(Object& target, float delaySeconds = 0.0f);

}  // namespace engine
