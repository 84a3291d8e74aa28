/*
 * Fires pooled bullets, ray bullets and grenades and resolves explosions. AwakeSingleton builds
 * the three pools, and the Create methods for projectiles take one and initialise it, or drop the
 * shot when there is none. CreateExplosion needs no pool: it asks WorldEffects for the picture,
 * shakes the camera, then pushes and damages what a physics query finds in the circle. It may be
 * entered again from the damage it deals, which is why the query buffer is moved out while in use.
 */
#include "world/world_logic.h"

#include <algorithm>

#include "characters/i_damageable.h"
#include "core/b.h"
#include "core/extensions.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "world/camera_controller.h"
#include "world/world_effects.h"

namespace game {
namespace {

// Room for every collider a blast reaches at once, so that an explosion does not allocate during play.
constexpr std::size_t kReservedOverlaps = 64;

}  // namespace

// ExplosionPullCount sizes the grenade pool here; the field of the same name in WorldEffects sizes
// the explosion pictures and is set separately.
void WorldLogic::DescribeFields(engine::Fields<WorldLogic>& f) {
  f.Add("BulletPullCount", &WorldLogic::BulletPullCount)
      .Add("RayBulletPullCount", &WorldLogic::RayBulletPullCount)
      .Add("ExplosionPullCount", &WorldLogic::ExplosionPullCount)
      .Add("ExplosionShakeRange", &WorldLogic::ExplosionShakeRange)
      .Add("ExplosionShake", &WorldLogic::ExplosionShake);
}

// Looked up on each call and possibly null, so callers test it. Defined here because the header
// only declares WorldEffects.
WorldEffects* WorldLogic::Effects() const { return WorldEffects::Instance(); }

void WorldLogic::AwakeSingleton() {
  // Comes before the early return, since explosions work even when no projectile pool can be
  // built.
  overlaps_.reserve(kReservedOverlaps);
  const GameBalance::ResourceSettings* resources = B::Resource();
  if (!resources) {
    engine::Log::Error("WorldLogic: GameSettings has no ResourceSettings; no projectiles are fired", this);
    return;
  }
  const GameBalance::ResourceSettings::TemplatesClass& templates = resources->Templates();
  const char* notFired = "those projectiles are not fired";
  bullets_ = BuildPool<Bullet>(*this, templates.BulletTemplate(), "bulletTemplate", BulletPullCount, notFired);
  rayBullets_ =
      BuildPool<Bullet>(*this, templates.RayBulletTemplate(), "rayBulletTemplate", RayBulletPullCount, notFired);
  grenades_ = BuildPool<Grenade>(*this, templates.GrenadeTemplate(), "grenadeTemplate", ExplosionPullCount, notFired);
}

// With no bullet to take, the shot is dropped without a message; the same holds for ray bullets
// and grenades.
void WorldLogic::CreateBullet(glm::vec2 startPos, glm::vec2 direction, float speedBullet, float powerBullet,
                              float damageBullet, float lifeTime, engine::LayerMask collidedMask) {
  if (Bullet* bullet = bullets_.Take())
    bullet->InitBullet(startPos, direction, speedBullet, powerBullet, damageBullet, lifeTime, collidedMask);
}

void WorldLogic::CreateRayBullet(glm::vec2 startPos, glm::vec2 direction, float speedBullet, float powerBullet,
                                 float damageBullet, float lifeTime, engine::LayerMask collidedMask,
                                 engine::Color color) {
  // Ray bullets are the same Bullet type from a pool of their own, and differ in passing a colour
  // to InitBullet.
  if (Bullet* bullet = rayBullets_.Take())
    bullet->InitBullet(startPos, direction, speedBullet, powerBullet, damageBullet, lifeTime, collidedMask, color);
}

void WorldLogic::CreateGrenade(glm::vec2 startPos, glm::vec2 direction, float forceImpuls, float powerExplosion,
                               float damageExplosion, float lifeTime, engine::LayerMask collidedMask) {
  if (Grenade* grenade = grenades_.Take())
    grenade->InitGrenade(startPos, direction, forceImpuls, powerExplosion, damageExplosion, lifeTime, collidedMask);
}

void WorldLogic::CreateExplosion(glm::vec2 position, float radius, float powerExplosion, float damageExplosion,
                                 engine::LayerMask collidedMask, bool withEffect, const AudioClipPreset* sound) {
  // Picture and shake come first and do not depend on hits: an explosion that reaches nobody still
  // shows, and one without a WorldEffects still hurts.
  if (withEffect)
    if (WorldEffects* effects = Effects()) effects->CreateExplosionEffect(position, sound);
  if (CameraController* camera = CameraController::Instance(); camera && ExplosionShakeRange > 0.0f) {
    // The strength falls linearly with distance from the camera's centre. With range 10 and shake
    // 0.3, a blast 5 units away gives 0.3 * (1 - 5 / 10) = 0.15. The range test above also keeps
    // this division from being by zero.
    const float distance = glm::distance(glm::vec2(camera->GetTransform().Position()), position);
    camera->Shake(ExplosionShake * (1.0f - distance / ExplosionShakeRange));
  }
  // The damage below may set off another explosion at once; that one must not
  // overwrite the list this one is walking, so the list is lent out meanwhile.
  std::vector<engine::Collider2D*> hits = std::move(overlaps_);
  engine::Runtime::Current().GetPhysics().OverlapCircle(position, radius, collidedMask, hits);
  const glm::vec3 centre(position, 0.0f);
  // Looks back over the earlier hits instead of keeping a set, which would allocate. For colliders
  // of objects A, B, A, the third finds A at index 0 and is skipped.
  for (std::size_t i = 0; i < hits.size(); ++i) {
    engine::GameObject& target = hits[i]->GetGameObject();
    // A body of several colliders is one target: pushed and hurt once.
    const auto sameTarget = [&target](const engine::Collider2D* other) { return &other->GetGameObject() == &target; };
    if (std::any_of(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(i), sameTarget)) continue;
    const glm::vec3 targetPosition = target.GetTransform().Position();
    // The test below uses the squared distance, so 1e-10 means closer than 0.00001 units. Whatever
    // lies there gets neither push nor damage, and no direction has to be found for an offset of
    // zero length.
    const glm::vec2 offset = glm::vec2(targetPosition) - position;
    // The exploding object itself sits at the centre.
    if (glm::dot(offset, offset) < 1e-10f) continue;
    // Push and damage are independent: a kinematic body, or a target with no body, is not moved
    // but can still be hurt. Neither amount is scaled by distance here.
    if (auto* body = target.GetComponent<engine::Rigidbody2D>(); body && !body->IsKinematic())
      body->AddForce(glm::vec2(Extensions::GetDirectionTo(centre, targetPosition)) * powerExplosion,
                     engine::ForceMode2D::Impulse);
    if (auto* damageable = target.GetComponent<IDamageable>()) damageable->SetDamage(damageExplosion);
  }
  // Gives the buffer and its capacity back for the next explosion. A nested explosion has put its
  // own list into overlaps_ by now, and this replaces it.
  overlaps_ = std::move(hits);
}

namespace {
// The name must match the "type" written in content; the variable exists so that registration runs
// during static initialisation.
[[maybe_unused]] const bool registered = engine::RegisterComponent<WorldLogic, SingletonBase>("WorldLogic");
}

}  // namespace game
