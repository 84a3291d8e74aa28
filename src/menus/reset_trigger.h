#pragma once

#include <string>

#include "platform/animation/state_behaviour.h"

namespace game {

// Clears a trigger when its state is entered, so that a trigger fired while
// the state was already on its way does not replay it at once.
//   "behaviours": [{"type": "ResetTrigger", "TriggerName": "Shot"}]
class ResetTrigger : public engine::StateBehaviour {
 public:
  std::string TriggerName;

  void OnStateEnter(engine::Animator& animator) override;

  static void DescribeFields(engine::Fields<ResetTrigger>& f);
};

}  // namespace game
