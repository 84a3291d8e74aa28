#pragma once

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/objects/layer_mask.h"
#include "platform/resources/fields_fwd.h"
#include "world/projectile.h"
#include "world/spark_type.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

// A pooled bullet or ray bullet: it flies straight at the speed it was given,
// and the first collider of its mask that its trigger area meets takes its
// damage and its push. It goes back to its pool (deactivates) at that hit or
// when its life time is over.
//   {"type": "Bullet", "RB": "#bullet", "Renderer": "#bullet", "Trail": "#bullet", "SparkType": "DefaultSpark"}
class Bullet : public Projectile {
 public:
  // Set on the template.
  game::SparkType SparkType = game::SparkType::DefaultSpark;

  // A transparent black `RayColor` keeps the template's trail colours.
  void InitBullet(glm::vec2 startPos, glm::vec2 direction, float speedBullet, float powerBullet, float damageBullet,
                  float lifeTime, engine::LayerMask collidedMask, engine::Color RayColor = {0.0f, 0.0f, 0.0f, 0.0f});

  float PowerBullet() const { return powerBullet_; }
  float DamageBullet() const { return damageBullet_; }
  glm::vec2 Direction() const { return direction_; }
  engine::LayerMask CollidedMask() const { return collidedMask_; }

  static void DescribeFields(engine::Fields<Bullet>& f);

 protected:
  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  float powerBullet_ = 0.0f;
  float damageBullet_ = 0.0f;
  glm::vec2 direction_{0.0f};
  engine::LayerMask collidedMask_;
};

}  // namespace game
