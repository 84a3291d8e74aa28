#pragma once

#include <string>
#include <vector>

#include "platform/animation/state_behaviour.h"
#include "platform/objects/component.h"
#include "platform/resources/fields.h"

namespace test {

// Handles the clip event "PlayStepSound" by counting it.
class StepListener : public engine::Behaviour {
 public:
  int steps = 0;
  void PlayStepSound() { ++steps; }
  static void DescribeFields(engine::Fields<StepListener>& f);
};

// Writes "<object>: enter <state>" and "<object>: exit <state>" into Journal().
class RecordState : public engine::StateBehaviour {
 public:
  static std::vector<std::string>& Journal();
  void OnStateEnter(engine::Animator& animator) override;
  void OnStateExit(engine::Animator& animator) override;
  int enters = 0;  // of this instance
};

class SetBoolOnEnter : public engine::StateBehaviour {
 public:
  std::string BoolName;
  bool NewValue = false;
  void OnStateEnter(engine::Animator& animator) override;
  static void DescribeFields(engine::Fields<SetBoolOnEnter>& f);
};

}  // namespace test
