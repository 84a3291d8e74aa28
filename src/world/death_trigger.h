#pragma once

#include <glm/glm.hpp>

#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

// A kill zone (spikes, a pit): whatever damageable of CollidedMask comes in
// loses all its health, and the zone's effect plays where it fell in.
//   {"type": "DeathTrigger", "CollidedMask": ["Player", "Enemy"], "CollidedEffect": "#spikes/Splash",
//    "CollidedSound": {...}, "SetEffectPositionByX": true, "SetEffectPositionByY": false}
class DeathTrigger : public engine::Behaviour {
 public:
  engine::LayerMask CollidedMask;
  engine::Ref<engine::ParticleSystem> CollidedEffect;
  AudioClipPreset CollidedSound;
  bool SetEffectPositionByX = true;
  bool SetEffectPositionByY = true;

  static void DescribeFields(engine::Fields<DeathTrigger>& f);

 protected:
  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  void PlayEffectAt(glm::vec2 victim) const;
};

}  // namespace game
