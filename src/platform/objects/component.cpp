#include "platform/objects/component.h"

#include "platform/objects/game_object.h"
#include "platform/objects/lifecycle.h"
#include "platform/runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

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

void Component::WatchPlacement(bool watch) {
  if (watchesPlacement_ == watch) return;
  watchesPlacement_ = watch;
  owner_->placementWatchers_ += watch ? 1 : -1;
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::EnabledChanged(*this);
}

}  // namespace engine
