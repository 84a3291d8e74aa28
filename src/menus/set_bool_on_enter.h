#pragma once

#include <string>

#include "platform/animation/state_behaviour.h"

namespace game {

// Sets a bool of the state machine when its state is entered.
//   "behaviours": [{"type": "SetBoolOnEnter", "BoolName": "Open", "NewValue": false}]
class SetBoolOnEnter : public engine::StateBehaviour {
 public:
  std::string BoolName;
  bool NewValue = false;

  void OnStateEnter(engine::Animator& animator) override;

  static void DescribeFields(engine::Fields<SetBoolOnEnter>& f);
};

}  // namespace game
