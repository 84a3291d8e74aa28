#pragma once

#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Collider2D;
}

namespace game {

// A health pickup: the first character of MaskTriggered to touch it is healed
// and it is gone.
//   {"type": "HealthLoot", "Health": 30, "TakeSound": {...}, "MaskTriggered": ["Player"]}
class HealthLoot : public engine::Behaviour {
 public:
  float Health = 0.0f;
  AudioClipPreset TakeSound;
  engine::LayerMask MaskTriggered;

  static void DescribeFields(engine::Fields<HealthLoot>& f);

 protected:
  void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
