#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/object.h"
#include "platform/time/routine.h"

namespace engine {

class Component;

// Runs every started routine once per frame when its wait is over. A routine
// belongs to a component and stops with it (deactivated or destroyed object).
class RoutineScheduler {
 public:
  // Room for this many routines at once, so that starting one in play asks the
  // heap for nothing.
  static constexpr std::size_t kReservedRoutines = 256;
  RoutineScheduler() { entries_.reserve(kReservedRoutines); }

  // Runs the routine up to its first wait at once, then keeps it.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // Frame step: resumes the routines whose wait is over. Routines started while
  // this runs wait for the next frame.
  void ResumeDue();

 private:
  struct Entry {
    std::uint64_t id;
    Ref<Component> owner;
    Routine routine;
    // What it waits for, copied from the routine after each step, so that the
    // frame's check reads this list alone and not every routine's own memory.
    Wait wait;
    bool stopped = false;
  };

  // Runs one step of the routine at `index`; false when it is over (finished,
  // failed or stopped).
  bool Advance(std::size_t index);
  void RemoveStopped();

  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
  // Above 0 while routines are being stepped: stopped entries are then only
  // marked, so no coroutine frame is destroyed while it runs.
  int resumeDepth_ = 0;
};

}  // namespace engine
