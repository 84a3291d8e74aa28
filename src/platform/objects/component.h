#pragma once

#include <cstdint>

#include "platform/objects/object.h"
#include "platform/time/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Contact2D;

// The per-frame hooks of the frame loop, as bits of a mask.
struct FrameHooks {
  static constexpr std::uint8_t kStart = 1;
  static constexpr std::uint8_t kPhysicsStep = 2;
  static constexpr std::uint8_t kUpdate = 4;
  static constexpr std::uint8_t kLateUpdate = 8;
  static constexpr std::uint8_t kAll = kStart | kPhysicsStep | kUpdate | kLateUpdate;
};

// Something attached to one scene object. The engine calls the hooks below at
// fixed moments of the frame (see FrameLoop for the order). A hook runs only
// while the object is active in its hierarchy (and, for a Behaviour, enabled),
// except the destroyed hook.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& GetGameObject() const { return *owner_; }
  // Kept beside the owner: hooks ask for it far more often than anything else.
  Transform& GetTransform() const { return *transform_; }

  // A plain component counts as always enabled; Behaviour adds the switch.
  // Not virtual: every hook walk asks it of every component.
  bool IsEnabled() const { return enabled_; }
  // Defined with GameObject: read on every hook call, so kept inline.
  inline bool IsActiveAndEnabled() const;
  // True once Destroy() of this component (without delay) was asked for, or its
  // destruction is under way: it gets no more hooks but the disabled and
  // destroyed ones, though references to it stay valid until it is gone.
  bool IsBeingDestroyed() const { return beingDestroyed_ || destroyRequested_; }
  // Its place among the components of the world, by when they were created
  // (0 until then): the order every hook walk follows.
  std::uint64_t CreationOrder() const { return creationOrder_; }

  // Starts a timed routine owned by this component; it runs up to its first wait
  // now and stops when this component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Per-frame hooks with nothing to do until something happens can rest: the
  // frame's walks then pass the component by without touching it, which counts
  // when thousands wait (enemies far off screen). It keeps its place in
  // creation order, so once woken it runs in its turn again, in the walk under
  // way if its turn is still to come. Whatever can end the wait wakes it.
  void SetHooksResting(bool resting);

 protected:
  // Created: once, when the component first exists on an active object of a
  // loaded scene (at load, at Instantiate, at AddComponent, or later at the
  // first activation). Other components of the same load may not have run
  // theirs yet; do not rely on them being set up.
  virtual void OnCreate() {}
  // Enabled: after OnCreate, and each time the component becomes active and
  // enabled again. May start routines.
  virtual void OnEnable() {}
  // Disabled: each time it stops being active and enabled, and before
  // OnDestroy. Its routines are stopped when the object is deactivated.
  virtual void OnDisable() {}
  // Before the first frame: once, before the first frame update of this
  // component, after every component created in the same frame has had
  // OnCreate. The place to look up other objects.
  virtual void OnStart() {}
  // Frame update: every frame. DeltaTime() is the scaled frame time.
  virtual void OnUpdate() {}
  // Physics step: before each fixed step of the physics world. DeltaTime() is the
  // fixed step. Set velocities here; do not wait on the wall clock.
  virtual void OnPhysicsStep() {}
  // Late update: after every frame update and routine of the frame (the camera
  // follows here).
  virtual void OnLateUpdate() {}
  // Trigger entered and left: after the physics step that produced them, never
  // from inside the physics engine; bodies may be created and destroyed here.
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}
  // Contact began: after the step, with the relative velocity at first touch.
  virtual void OnContactBegin(const Contact2D& /*contact*/) {}
  // Destroyed: once, when the component or its object is destroyed (or its scene
  // unloaded), after OnDisable. Do not start routines here.
  virtual void OnDestroy() {}

  // For engine components that keep something derived from the world
  // placement (a renderer's bounds, a body's pose): while watching,
  // PlacementChanged() runs when the object's world placement changes after it
  // was last read, and when its layer changes. It may only take note; the
  // placement is not to be read during the call.
  void WatchPlacement(bool watch);
  virtual void PlacementChanged() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class FrameLoop;
  friend class World;
  friend class PhysicsEventQueue;
  template <class T>
  friend class FrameHooksOf;
  friend class Behaviour;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;     // the owner, which outlives its components
  Transform* transform_ = nullptr;  // the owner's, which lives as long as the owner
  // The hooks its type overrides; all of them when it was made without its
  // type being known (see MakeComponent).
  std::uint8_t frameHooks_ = FrameHooks::kAll;
  std::uint64_t creationOrder_ = 0;
  // The scheduler's entries for its routines: a deactivation then looks for
  // them only when there are some.
  std::uint32_t routines_ = 0;
  bool created_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not since
  bool beingDestroyed_ = false;
  bool destroyRequested_ = false;
  bool watchesPlacement_ = false;
  bool enabled_ = true;  // switched only by a Behaviour
};

// A component with an enabled switch; game components derive from it.
class Behaviour : public Component {
 public:
  void SetEnabled(bool enabled);
};

}  // namespace engine
