#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "characters/damageable_behaviour.h"
#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Renderer;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// A crate, barrel or other prop that can be shot to pieces: its sprite shows
// the damage by health thresholds, and once emptied it plays its sound and
// either goes, loses only its blocking colliders (left as scenery that lets
// characters through) or stays as it is.
//   {"type": "DamagedProps", "HealthOnSatrt": 100, "destroyIfHealthEmpty": true, "DestroyDellay": 0.1,
//    "DamageView": "Sprite", "DamageSpriteView": "#crate:SpriteRenderer", "HealthSteps": [75, 50, 25],
//    "Sprites": ["sprites/crate_damaged1.png", ...], "DestroySound": {...}}
class DamagedProps : public DamageableBehaviour {
 public:
  enum class DamageViewType : std::int32_t { None = 0, Animation = 1, Sprite = 2 };

  float HealthOnSatrt = 0.0f;
  float DestroyDellay = 0.0f;
  std::vector<engine::Ref<engine::BoxCollider2D>> DestroyedBoxColliders;
  DamageViewType DamageView = DamageViewType::None;
  engine::Ref<engine::Animator> DamageAnimation;
  engine::Ref<engine::SpriteRenderer> DamageSpriteView;
  AudioClipPreset DestroySound;
  bool PlayIfIsVisible = true;
  // From high to low; one sprite each.
  std::vector<float> HealthSteps;
  std::vector<const engine::Sprite*> Sprites;

  bool DestroyIfHealthEmpty() const { return destroyIfHealthEmpty; }
  bool DestroyOnlyBoxCollider() const { return destroyOnlyBoxCollider; }
  bool DamageViewIsAnimation() const { return DamageView == DamageViewType::Animation; }
  bool DamageViewIsSprite() const { return DamageView == DamageViewType::Sprite; }

  engine::Renderer* GetRenderer() const override { return renderer_.Get(); }
  void SetHealth(float health) { health_ = health; }
  // Nothing once emptied.
  void SetDamage(float damage) override;

  static void DescribeFields(engine::Fields<DamagedProps>& f);

 protected:
  void OnCreate() override;

 private:
  // Mis-configured views are reported and the prop removes itself.
  void CheckDamageView();
  void ShowDamageSprite();
  void Empty();

  bool destroyIfHealthEmpty = false;
  bool destroyOnlyBoxCollider = false;
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace game
