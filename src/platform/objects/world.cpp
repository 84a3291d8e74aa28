/*
 * Tracks created components and carries out their destruction in two stages. Register files a
 * component in the full list, while the per-hook lists take it only when neither skip bit is set;
 * SetHooksLive and SetHooksResting change those bits and RefreshHookLists applies them. Destroy
 * only queues a target with a due time, and DestroyDue later runs the destroyed hooks, releases
 * the memory and then tidies the lists.
 */
#include "platform/objects/world.h"

#include "platform/log.h"
#include "platform/objects/lifecycle.h"
#include "platform/runtime.h"
#include "platform/time/time.h"

namespace engine {

namespace {

constexpr std::uint8_t kWalkedHooks[] = {FrameHooks::kPhysicsStep, FrameHooks::kUpdate, FrameHooks::kLateUpdate};

}  // namespace

void World::Register(Component& component) {
  // Numbers start at 1, so 0 can mean "not registered yet", which RefreshHookLists tests.
  component.creationOrder_ = ++createdCount_;
  const Ref<Component> ref(&component);
  components_.push_back(ref);
  // Live, and so in the hook lists, once its enabled hook runs.
  skipped_.Set(component.GetHandle(), kNotLive, true);
  const std::uint8_t hooks = component.frameHooks_;
  if (hooks == 0) return;
  unstarted_.push_back(ref);
  for (std::uint8_t hook : kWalkedHooks)
    if (hooks & hook) ListOf(hook).CandidateCreated();
}

HookList& World::ListOf(std::uint8_t frameHook) {
  switch (frameHook) {
    case FrameHooks::kPhysicsStep:
      return physicsSteppers_;
    case FrameHooks::kUpdate:
      return updaters_;
    // Anything but the first two single bits lands here, a combined mask included, so callers pass
    // one bit at a time.
    default:
      return lateUpdaters_;
  }
}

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
  // At game time 10 a delay of 2.5 is due at 12.5; a zero or negative delay is due at 10, so the
  // next DestroyDue takes it.
  pending_.push_back({Ref<Object>(&target), Time::GameTime() + (delaySeconds > 0.0f ? delaySeconds : 0.0f)});
}

void World::DestroyDue() {
  const double now = Time::GameTime();
  // Indices: destroyed hooks may mark more, which go in this same pass when due.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].due > now) continue;
    Object* target = pending_[i].target.Get();
    // Emptied before any hook runs: the empty reference marks the entry as handled for the erase
    // below. The target is held as a plain pointer because a hook that queues more may reallocate
    // the vector.
    pending_[i].target.Reset();
    if (!target) continue;
    if (auto* object = dynamic_cast<GameObject*>(target))
      DestroyNow(*object);
    else if (auto* component = dynamic_cast<Component*>(target))
      DestroyNow(*component);
  }
  std::erase_if(pending_, [](const PendingDestroy& p) { return !p.target; });
  RemoveDeadComponents();
}

void World::DestroyNow(GameObject& object) {
  if (object.beingDestroyed_) return;
  // The whole tree is flagged before the first hook runs, so a hook that destroys any object in it
  // returns at the check above.
  object.VisitTree([](GameObject& o) { o.beingDestroyed_ = true; });
  object.VisitTree([this](GameObject& o) {
    for (std::size_t i = 1; i < o.ComponentCount(); ++i) {
      Component& component = o.ComponentAt(i);
      Lifecycle::Destroying(component);
      Forgotten(component);
    }
  });
  // Ownership is held until the end of the function, so the tree is freed only after all the hooks
  // above have run.
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
}

void World::DestroyNow(Component& component) {
  if (component.beingDestroyed_) return;
  Lifecycle::Destroying(component);
  Forgotten(component);
  std::unique_ptr<Component> owned = component.GetGameObject().DetachComponent(component);
}

void World::Forgotten(const Component& component) {
  skipped_.Clear(component.GetHandle());
  if (!component.created_) return;
  // Mirrors the loop in Register, so each list's candidate count comes back down by what it went
  // up.
  for (std::uint8_t hook : kWalkedHooks)
    if (component.frameHooks_ & hook) ListOf(hook).CandidateDestroyed();
  ++destroyedSinceTidy_;
  unstartedHaveDead_ = true;
}

void World::SetHooksResting(Component& component, bool resting) {
  skipped_.Set(component.GetHandle(), kResting, resting);
  RefreshHookLists(component);
}

void World::SetHooksLive(Component& component, bool live) {
  skipped_.Set(component.GetHandle(), kNotLive, !live);
  // Without this flag ForEachUnstarted returns before reading its list, and the component would
  // not be started.
  if (live && !component.started_) unstartedMayStart_ = true;
  RefreshHookLists(component);
}

void World::RefreshHookLists(Component& component) {
  if (component.creationOrder_ == 0) return;  // not created yet: it joins once live
  // One being destroyed never joins again, whatever the destroyed hooks of its
  // neighbours wake: it is forgotten before it goes.
  const bool walked = !component.beingDestroyed_ && (Skipped(component.GetHandle()) & (kResting | kNotLive)) == 0;
  for (std::uint8_t hook : kWalkedHooks) {
    if (!(component.frameHooks_ & hook)) continue;
    if (walked)
      ListOf(hook).Join(component);
    else
      ListOf(hook).Leave(component);
  }
}

void World::RemoveDeadComponents() {
  const auto dead = [](const Ref<Component>& c) { return !c; };
  if (unstartedHaveDead_) {
    std::erase_if(unstarted_, dead);
    unstartedHaveDead_ = false;
  }
  // Amortised: the full list is long and only searched, never walked per frame.
  if (destroyedSinceTidy_ == 0 || 4 * destroyedSinceTidy_ < components_.size()) return;
  // Reached once a quarter of the entries are dead: with 100 listed, 24 destroyed (96 < 100)
  // return above and 25 tidy. Until then searches must skip empty references.
  std::erase_if(components_, dead);
  destroyedSinceTidy_ = 0;
}

void Destroy(Object& target, float delaySeconds) { Runtime::Current().GetWorld().Destroy(target, delaySeconds); }

}  // namespace engine
