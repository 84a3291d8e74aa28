#pragma once

#include "platform/run_state.h"
#include "platform/time/random_stream.h"

namespace engine {

// The random numbers of the current run, all from its seed, so that a seed and
// a scripted input replay a run frame for frame. Only a run has them: ask while
// one exists.
class Random {
 public:
  static float Range(float min, float max) { return Gameplay().Range(min, max); }
  static int Range(int min, int maxExclusive) { return Gameplay().Range(min, maxExclusive); }
  static float Value() { return Gameplay().Value(); }
  // For what only looks or sounds different.
  static RandomStream& Presentation() { return RunState::Current()->presentation_; }

 private:
  static RandomStream& Gameplay() { return RunState::Current()->gameplay_; }
};

}  // namespace engine
