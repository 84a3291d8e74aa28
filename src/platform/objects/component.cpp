#include "platform/objects/component.h"

#include "platform/objects/game_object.h"
#include "platform/objects/lifecycle.h"
#include "platform/runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() {
  // One destroyed while watching is not left on its object's list.
  if (watchesPlacement_) WatchPlacement(false);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // An inactive or dying component cannot run routines, like it gets no hooks.
  if (!created_ || beingDestroyed_ || !owner_->ActiveInHierarchy()) return {};
  return Runtime::Current().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (handle) Runtime::Current().GetRoutines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (created_) Runtime::Current().GetRoutines().StopAllOf(*this);
}

void Component::SetHooksResting(bool resting) { Runtime::Current().GetWorld().SetHooksResting(*this, resting); }

void Component::WatchPlacement(bool watch) {
  if (watchesPlacement_ == watch) return;
  watchesPlacement_ = watch;
  std::vector<Component*>& watchers = owner_->placementWatchers_;
  if (watch)
    watchers.push_back(this);
  else
    std::erase(watchers, this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::EnabledChanged(*this);
}

}  // namespace engine
