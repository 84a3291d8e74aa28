#pragma once

#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/resources/fields_fwd.h"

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
