#pragma once

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace game {

// Lets the animation state machine on its object begin a while after the
// start, by setting its bool "Animation".
//   {"type": "ToAnimationState", "StartDellay": 0.8}
class ToAnimationState : public engine::Behaviour {
 public:
  float StartDellay = 0.0f;

  static void DescribeFields(engine::Fields<ToAnimationState>& f);

 protected:
  void OnStart() override;

 private:
  engine::Routine StartLater();
};

}  // namespace game
