#include "platform/time/routine_scheduler.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/objects/component.h"
#include "platform/time/time.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  const std::uint64_t id = ++lastId_;
  entries_.push_back({id, Ref<Component>(&owner), std::move(routine), {}});
  ++owner.routines_;
  // The first step runs now, as part of the caller's hook. Index, not reference:
  // the routine may start others and grow the vector.
  const std::size_t index = entries_.size() - 1;
  ++resumeDepth_;
  if (!Advance(index)) entries_[index].stopped = true;
  --resumeDepth_;
  if (resumeDepth_ == 0) RemoveStopped();
  return {id};
}

bool RoutineScheduler::Advance(std::size_t index) {
  const bool goesOn = entries_[index].routine.Step();
  // Routines started by the step are appended, and nothing is removed while
  // stepping, so the entry is still at `index` (the vector may have moved).
  Entry& entry = entries_[index];
  if (std::exception_ptr error = entry.routine.TakeError()) {
    Log::Error("Routine failed: " + DescribeException(error), entry.owner.Get());
    return false;
  }
  if (goesOn) entry.wait = entry.routine.CurrentWait();
  return goesOn && !entry.stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& entry : entries_)
    if (entry.id == handle.id) entry.stopped = true;
  if (resumeDepth_ == 0) RemoveStopped();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  if (owner.routines_ == 0) return;
  const Handle target = owner.GetHandle();
  for (Entry& entry : entries_)
    if (entry.owner.GetHandle() == target) entry.stopped = true;
  if (resumeDepth_ == 0) RemoveStopped();
}

void RoutineScheduler::StopAll() {
  for (Entry& entry : entries_) entry.stopped = true;
  if (resumeDepth_ == 0) RemoveStopped();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::ResumeDue() {
  ++resumeDepth_;
  // Time stands still while the routines run.
  const std::int64_t frame = Time::FrameCount();
  const double gameTime = Time::GameTime();
  const double realTime = Time::RealTime();
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.stopped || !entry.wait.IsOverAt(frame, gameTime, realTime)) continue;
    // An owner gone without stopping its routines (its hooks stop them) only
    // matters when the routine would go on.
    if (!entry.owner) {
      entry.stopped = true;
      continue;
    }
    if (!Advance(i)) entries_[i].stopped = true;
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) RemoveStopped();
}

void RoutineScheduler::RemoveStopped() {
  std::erase_if(entries_, [](const Entry& e) {
    if (!e.stopped) return false;
    if (Component* owner = e.owner.Get()) --owner->routines_;
    return true;
  });
}

}  // namespace engine
