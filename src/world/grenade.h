#pragma once

#include <glm/glm.hpp>

#include "platform/objects/layer_mask.h"
#include "platform/resources/fields_fwd.h"
#include "world/projectile.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

// A pooled grenade: thrown with an impulse and left to the physics, it
// explodes on the first collider of its mask that touches it, damaging that
// target directly and then everything of its mask inside Radius. When its life
// time runs out first it disappears without exploding.
//   {"type": "Grenade", "RB": "#grenade", "Renderer": "#grenade", "Trail": "#grenade", "Radius": 1.5}
class Grenade : public Projectile {
 public:
  // Set on the template.
  float Radius = 1.5f;

  void InitGrenade(glm::vec2 startPos, glm::vec2 direction, float speedGrenade, float powerGrenade, float damageGrenade,
                   float lifeTime, engine::LayerMask collidedMask);

  float PowerGrenade() const { return powerGrenade_; }
  float DamageGrenade() const { return damageGrenade_; }
  // The layers that set it off are the layers its blast reaches.
  engine::LayerMask CollidedMask() const { return collidedMask_; }

  static void DescribeFields(engine::Fields<Grenade>& f);

 protected:
  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  float powerGrenade_ = 0.0f;
  float damageGrenade_ = 0.0f;
  engine::LayerMask collidedMask_;
};

}  // namespace game
