#pragma once

#include <vector>

#include "platform/objects/object.h"

namespace engine {

class Animator;

// The animation step of the frame (step 7, after the timed routines and before
// the late updates): evaluates every active and enabled Animator once, in the
// order they were enabled. Animators enabled during the step wait for the next.
class AnimationSystem {
 public:
  // Animators register themselves while enabled.
  void Add(Animator& animator);
  void Remove(Animator& animator);

  void Evaluate(float deltaTime);

 private:
  std::vector<Ref<Animator>> animators_;  // emptied slots are dropped after each step
};

}  // namespace engine
