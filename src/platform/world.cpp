/*
 * Destruction is split into a request and a later pass. Destroy queues a target with the game time
 * it falls due, DestroyDue walks that queue, and the DestroyNow overloads run the hooks before the
 * memory goes. Both overloads set destroyedSome_, so the component list is compacted once at the
 * end of a pass instead of once per object.
 */
#include "platform/world.h"

#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace engine {

void World::Destroy(Object& target, float delaySeconds) {
  if (!dynamic_cast<GameObject*>(&target) && !dynamic_cast<Component*>(&target)) {
    Log::Error("Only scene objects and components can be destroyed", &target);
    return;
  }
  if (dynamic_cast<Transform*>(&target)) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object", &target);
    return;
  }
  if (delaySeconds <= 0.0f) {
    if (auto* component = dynamic_cast<Component*>(&target)) component->destroyRequested_ = true;
  }
  // At game time 10 a delay of 2 falls due at 12; a negative delay counts as 0.
  pending_.push_back({Ref<Object>(&target), Time::GameTime() + (delaySeconds > 0.0f ? delaySeconds : 0.0f)});
}

void World::DestroyDue() {
  const double now = Time::GameTime();
  // Indices: destroyed hooks may mark more, which go in this same pass when due.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].due > now) continue;
    Object* target = pending_[i].target.Get();
    // Clearing the entry marks it as done for the erase below. It happens before the hooks,
    // because a hook that queues more may reallocate pending_.
    pending_[i].target.Reset();
    if (!target) continue;
    if (auto* object = dynamic_cast<GameObject*>(target)) DestroyNow(*object);
    else if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
  }
  std::erase_if(pending_, [](const PendingDestroy& p) { return !p.target; });
  RemoveDeadComponents();
}

void World::DestroyNow(GameObject& object) {
  if (object.beingDestroyed_) return;
  // The whole tree is flagged before the first hook runs, so a hook that asks for any object of
  // this tree again returns at the check above.
  object.VisitTree([](GameObject& o) { o.beingDestroyed_ = true; });
  object.VisitTree([](GameObject& o) {
    for (std::size_t i = 1; i < o.ComponentCount(); ++i) Lifecycle::Destroying(o.ComponentAt(i));
  });
  // Holding the object here frees it at the end of the scope, after the hooks have seen the tree
  // complete.
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
  destroyedSome_ = true;
}

void World::DestroyNow(Component& component) {
  if (component.beingDestroyed_) return;
  Lifecycle::Destroying(component);
  std::unique_ptr<Component> owned = component.GetGameObject().DetachComponent(component);
  destroyedSome_ = true;
}

void World::RemoveDeadComponents() {
  if (!destroyedSome_) return;
  std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
  destroyedSome_ = false;
}

void Destroy(Object& target, float delaySeconds) { Runtime::Current().GetWorld().Destroy(target, delaySeconds); }

}  // namespace engine
