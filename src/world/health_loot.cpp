/*
 * Heals a character that touches the pickup, plays the sound and removes the pickup, disabling it
 * first so that it is spent only once.
 */
#include "world/health_loot.h"

#include "audio/sound_controller.h"
#include "characters/character.h"
#include "core/extensions.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/resources/type_registry.h"

namespace game {

void HealthLoot::OnTriggerEnter(engine::Collider2D& other) {
  if (!Extensions::LayerInMask(MaskTriggered, Extensions::Layer(other))) return;
  Character* taker = other.GetGameObject().GetComponent<Character>();
  // A collider of the right layer without a Character leaves the pickup in place for the next one.
  if (!taker) return;
  // The taker's present health is not looked at, so even an unhurt character uses the pickup up.
  taker->AddHealth(Health);
  SoundController::PlaySound(&TakeSound);
  // The object goes only after the frame; the taker's other colliders may come in before that.
  SetEnabled(false);
  engine::Destroy(GetGameObject());
}

void HealthLoot::DescribeFields(engine::Fields<HealthLoot>& f) {
  f.Add("Health", &HealthLoot::Health)
      .Add("TakeSound", &HealthLoot::TakeSound)
      .Add("MaskTriggered", &HealthLoot::MaskTriggered);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<HealthLoot>("HealthLoot");
}

}  // namespace game
