#pragma once

#include <cstdint>

#include "platform/objects/handle_slots.h"
#include "platform/time/random_stream.h"
#include "platform/time/time_state.h"

namespace engine {

// What the static services Time, Random and HandleTable read: the clock, the
// random streams and the handle slots of one run. A Runtime is one, so a new
// run starts at time 0, at its seed's first numbers and with no handles; the
// pointer to the current one is the one global the engine keeps.
class RunState {
 public:
  // Null while no run exists.
  static RunState* Current() { return current_; }

 protected:
  // Becomes the current run.
  explicit RunState(std::uint64_t seed);
  ~RunState();
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // No longer the current run: from here on handles resolve to nothing and
  // objects destroyed free no slot, as after the run.
  void Leave();
  TimeState& Clock() { return clock_; }
  const TimeState& Clock() const { return clock_; }

 private:
  friend class HandleTable;
  friend class Time;
  friend class Random;

  // What looks or sounds different only (the music's next track, particles)
  // draws from a stream of its own: whether a music file exists must not
  // change how the game plays.
  static constexpr std::uint64_t kPresentationSalt = 0x9E3779B97F4A7C15ull;

  HandleSlots handles_;  // first: every Ref use reads it
  TimeState clock_;
  RandomStream gameplay_;
  RandomStream presentation_;

  static constinit inline RunState* current_ = nullptr;
};

}  // namespace engine
