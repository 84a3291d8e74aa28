/*
 * Deals a damageable that enters the area exactly the health it has left, then moves one particle
 * effect to the victim and plays it along with a sound. Layer, component and remaining health are
 * tested in that order, and a collider that fails one of them causes neither damage nor effect.
 */
#include "world/death_trigger.h"

#include "audio/sound_controller.h"
#include "characters/i_damageable.h"
#include "core/extensions.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/resources/type_registry.h"

namespace game {

void DeathTrigger::OnTriggerEnter(engine::Collider2D& other) {
  if (!Extensions::LayerInMask(CollidedMask, Extensions::Layer(other))) return;
  IDamageable* victim = other.GetGameObject().GetComponent<IDamageable>();
  // The victim's other colliders come in after the first has emptied it.
  if (!victim || victim->Health() <= 0.0f) return;
  // Asks for the whole remainder, 35 from a victim with 35 left, and goes through SetDamage so
  // that the victim's own reaction to damage runs.
  victim->SetDamage(victim->Health());
  PlayEffectAt(victim->Position());
  // A preset without a clip is the designer's "no sound".
  if (CollidedSound.Clip) SoundController::PlaySound(&CollidedSound);
}

void DeathTrigger::PlayEffectAt(glm::vec2 victim) const {
  engine::ParticleSystem* effect = CollidedEffect.Get();
  if (!effect) return;
  engine::Transform& place = effect->GetTransform();
  // Starts from the effect's own place, so z and an axis whose flag is off are kept. An effect at
  // (10, 2, 5) with only X followed goes to (14, 2, 5) for a victim at (14, -1).
  glm::vec3 position = place.Position();
  if (SetEffectPositionByX) position.x = victim.x;
  if (SetEffectPositionByY) position.y = victim.y;
  place.SetPosition(position);
  effect->Play();
}

void DeathTrigger::DescribeFields(engine::Fields<DeathTrigger>& f) {
  f.Add("CollidedMask", &DeathTrigger::CollidedMask)
      .Add("CollidedEffect", &DeathTrigger::CollidedEffect)
      .Add("CollidedSound", &DeathTrigger::CollidedSound)
      .Add("SetEffectPositionByX", &DeathTrigger::SetEffectPositionByX)
      .Add("SetEffectPositionByY", &DeathTrigger::SetEffectPositionByY);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<DeathTrigger>("DeathTrigger");
}

}  // namespace game
