#pragma once

#include <glm/glm.hpp>

#include "characters/damageable_behaviour.h"
#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"
#include "world/i_switch.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// A mine that blows up a moment after something of DitonateMask steps into
// its trigger area (a TriggerCollider pointed at the mine) or after it is shot
// empty. It leaves the damageable list as soon as its countdown starts and
// explodes once, however many countdowns were started.
//   {"type": "Mine", "DitonateMask": ["Player", "Enemy"], "DamageMask": ["Player", "Enemy", "DynamicProps"],
//    "DellayDitonate": 0.5, "StartHealth": 1, "Radius": 1.5, "PowerExplosion": 5, "DamageExplosion": 50,
//    "MainRenderer": "#mine:SpriteRenderer"}
class Mine : public DamageableBehaviour, public ISwitch {
 public:
  engine::LayerMask DitonateMask;
  engine::LayerMask DamageMask;
  float DellayDitonate = 0.5f;
  float StartHealth = 1.0f;
  float Radius = 1.5f;
  float PowerExplosion = 5.0f;
  float DamageExplosion = 50.0f;
  engine::Ref<engine::Renderer> MainRenderer;
  // Heard once, when the first countdown starts.
  AudioClipPreset BeepSound;
  // The blast's own sound; without a clip, the settings' explosion sound.
  AudioClipPreset ExplosionSound;

  engine::Renderer* GetRenderer() const override { return MainRenderer.Get(); }
  void SetHealth(float health) { health_ = health; }
  void SetDamage(float damage) override;
  // Entering and leaving the area both set it off; `value` is not looked at.
  void OnSwitch(engine::GameObject& go, bool value = true) override;

  static void DescribeFields(engine::Fields<Mine>& f);

 protected:
  void OnCreate() override;

 private:
  void StartCountdown();
  engine::Routine Countdown();

  bool beeped_ = false;
  bool exploded_ = false;
};

}  // namespace game
