/*
 * Launches a pooled projectile and settles its hit. InitBullet has to run on each reuse, since it
 * replaces the mask, damage, push and direction left from the flight before; OnTriggerEnter reads
 * those stored values when a collider is met.
 */
#include "world/bullet.h"

#include "characters/i_damageable.h"
#include "core/extensions.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/type_registry.h"
#include "world/world_effects.h"

namespace game {
namespace {

// The launch colour that means "keep the template's trail colours".
constexpr engine::Color kTransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};

// Compares the squared distance, so rounding does not matter: one channel off by 0.000001 gives
// 1e-12 and counts as equal, while 0.001 gives 1e-6 and does not.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  const glm::vec4 delta(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
  return glm::dot(delta, delta) < 1e-10f;
}

}  // namespace

void Bullet::DescribeFields(engine::Fields<Bullet>& f) { f.Add("SparkType", &Bullet::SparkType); }

void Bullet::InitBullet(glm::vec2 startPos, glm::vec2 direction, float speedBullet, float powerBullet,
                        float damageBullet, float lifeTime, engine::LayerMask collidedMask, engine::Color RayColor) {
  Launch(startPos, lifeTime);
  direction_ = direction;
  // The direction is not normalized here, so its length scales the flight and the later push:
  // length 2 at speed 10 asks for a velocity of 20.
  if (RB) RB->SetVelocity(direction * speedBullet);
  powerBullet_ = powerBullet;
  collidedMask_ = collidedMask;
  damageBullet_ = damageBullet;
  if (Trail && !SameColor(RayColor, kTransparentBlack)) {
    Trail->startColor = RayColor;
    Trail->endColor = RayColor;
  }
}

void Bullet::OnTriggerEnter(engine::Collider2D& other) {
  if (!Extensions::LayerInMask(collidedMask_, Extensions::Layer(other))) return;
  engine::GameObject& target = other.GetGameObject();
  if (auto* damageable = target.GetComponent<IDamageable>()) damageable->SetDamage(damageBullet_);
  if (auto* body = target.GetComponent<engine::Rigidbody2D>())
    body->AddForce(direction_ * powerBullet_, engine::ForceMode2D::Impulse);
  if (WorldEffects* effects = WorldEffects::Instance(); effects && IsSeen())
    effects->CreateSparkEffect(Position(), SparkType);
  // Reached whether or not the target could take damage or be pushed, so a plain wall in the mask
  // ends the flight too.
  GetGameObject().SetActive(false);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Bullet, Projectile>("Bullet");
}

}  // namespace game
