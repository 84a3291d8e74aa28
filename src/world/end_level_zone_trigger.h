#pragma once

#include "platform/component.h"
#include "platform/fields_fwd.h"
#include "platform/layer_mask.h"

namespace engine {
class Collider2D;
}

namespace game {

// The level's exit: reaching it ends the level as won.
//   {"type": "EndLevelZoneTrigger", "TriggeredFilter": ["Player"]}
class EndLevelZoneTrigger : public engine::Behaviour {
 public:
  engine::LayerMask TriggeredFilter;

  static void DescribeFields(engine::Fields<EndLevelZoneTrigger>& f);

 protected:
  void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
