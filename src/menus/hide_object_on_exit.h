#pragma once

#include "platform/animation/state_behaviour.h"

namespace game {

// Hides the animated object when its state is left, for one-shot animations
// that should not linger on their last pose.
//   "behaviours": ["HideObjectOnExit"]
class HideObjectOnExit : public engine::StateBehaviour {
 public:
  void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
