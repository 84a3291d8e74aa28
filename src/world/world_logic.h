#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/singleton.h"
#include "platform/color.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "world/bullet.h"
#include "world/component_pool.h"
#include "world/grenade.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

struct AudioClipPreset;

class WorldEffects;

// Owns every projectile of a level: pooled bullets, ray bullets and grenades,
// and the one explosion rule of the game. Weapons fire through it; mines
// explode through it. The pooled projectiles are children of its object.
//   {"type": "WorldLogic", "BulletPullCount": 20, "RayBulletPullCount": 20, "ExplosionPullCount": 10}
class WorldLogic : public Singleton<WorldLogic> {
 public:
  int BulletPullCount = 20;
  int RayBulletPullCount = 20;
  int ExplosionPullCount = 10;
  // An explosion this far from the camera's centre or nearer jolts the view,
  // by up to ExplosionShake at the centre.
  float ExplosionShakeRange = 10.0f;
  float ExplosionShake = 0.3f;

  void CreateBullet(glm::vec2 startPos, glm::vec2 direction, float speedBullet, float powerBullet, float damageBullet,
                    float lifeTime, engine::LayerMask collidedMask);
  void CreateRayBullet(glm::vec2 startPos, glm::vec2 direction, float speedBullet, float powerBullet,
                       float damageBullet, float lifeTime, engine::LayerMask collidedMask, engine::Color color);
  void CreateGrenade(glm::vec2 startPos, glm::vec2 direction, float forceImpuls, float powerExplosion,
                     float damageExplosion, float lifeTime, engine::LayerMask collidedMask);
  // Pushes and damages everything of `collidedMask` inside the circle, the same
  // anywhere inside it. The effect sounds `sound`, or the settings' explosion
  // sound when null.
  void CreateExplosion(glm::vec2 position, float radius, float powerExplosion, float damageExplosion,
                       engine::LayerMask collidedMask, bool withEffect = true, const AudioClipPreset* sound = nullptr);

  WorldEffects* Effects() const;

  const std::vector<engine::Ref<Bullet>>& Bullets() const { return bullets_.Items(); }
  const std::vector<engine::Ref<Bullet>>& RayBullets() const { return rayBullets_.Items(); }
  const std::vector<engine::Ref<Grenade>>& Grenades() const { return grenades_.Items(); }

  static void DescribeFields(engine::Fields<WorldLogic>& f);

 protected:
  // Builds the pools: bullets, ray bullets, grenades.
  void AwakeSingleton() override;

 private:
  ComponentPool<Bullet> bullets_;
  ComponentPool<Bullet> rayBullets_;
  ComponentPool<Grenade> grenades_;
  // The explosion's query results, kept so that an explosion does not allocate.
  std::vector<engine::Collider2D*> overlaps_;
};

}  // namespace game
