/*
 * Throws a reusable grenade and sets it off on the first touch its mask accepts. InitGrenade
 * relies on Projectile to place and activate the object, then pushes the body and stores the
 * values the blast will need. OnTriggerEnter spends those values and deactivates the object, which
 * also stops the life timer.
 */
#include "world/grenade.h"

#include "characters/i_damageable.h"
#include "core/extensions.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/resources/type_registry.h"
#include "world/world_effects.h"
#include "world/world_logic.h"

namespace game {

void Grenade::DescribeFields(engine::Fields<Grenade>& f) { f.Add("Radius", &Grenade::Radius); }

void Grenade::InitGrenade(glm::vec2 startPos, glm::vec2 direction, float speedGrenade, float powerGrenade,
                          float damageGrenade, float lifeTime, engine::LayerMask collidedMask) {
  // Comes before the push, because activation is what makes the body at the start point.
  Launch(startPos, lifeTime);
  if (RB) {
    // A body keeps its velocity while inactive; a throw starts from rest, not
    // with what was left of the grenade's previous flight.
    RB->SetVelocity(glm::vec2(0.0f));
    // An impulse is shared out over the mass: speedGrenade 10 gives a body of mass 2 a velocity of
    // 5.
    RB->AddForce(direction * speedGrenade, engine::ForceMode2D::Impulse);
  }
  powerGrenade_ = powerGrenade;
  damageGrenade_ = damageGrenade;
  collidedMask_ = collidedMask;
}

void Grenade::OnTriggerEnter(engine::Collider2D& other) {
  if (!Extensions::LayerInMask(collidedMask_, Extensions::Layer(other))) return;
  // The touched target takes this damage on top of the blast, since nothing passed to
  // CreateExplosion leaves it out.
  if (auto* damageable = other.GetGameObject().GetComponent<IDamageable>()) damageable->SetDamage(damageGrenade_);
  const glm::vec2 position = Position();
  if (WorldEffects* effects = WorldEffects::Instance(); effects && IsSeen()) effects->CreateExplosionEffect(position);
  if (WorldLogic* logic = WorldLogic::Instance())
    logic->CreateExplosion(position, Radius, powerGrenade_, damageGrenade_, collidedMask_, true);
  GetGameObject().SetActive(false);
}

namespace {
// RB, Renderer and Trail are described by Projectile, named here as the base.
[[maybe_unused]] const bool registered = engine::RegisterComponent<Grenade, Projectile>("Grenade");
}

}  // namespace game
