/*
 * Turns a step into the area or the loss of all health into a delayed explosion. Both ways meet in
 * StartCountdown, which may run several times; beeped_ limits the sound to one and exploded_
 * limits the blast to one.
 */
#include "world/mine.h"

#include <vector>

#include "audio/sound_controller.h"
#include "core/extensions.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/objects/world.h"
#include "platform/render/renderer.h"
#include "platform/resources/type_registry.h"
#include "world/world_logic.h"

namespace game {

void Mine::OnCreate() { health_ = StartHealth; }

void Mine::SetDamage(float damage) {
  // An emptied mine already has its countdown, so further hits do not start another.
  if (health_ <= 0.0f) return;
  health_ -= damage;
  // With a health of 1, a hit of 0.4 leaves 0.6 and starts nothing; a second of 0.7 starts the
  // countdown.
  if (health_ <= 0.0f) StartCountdown();
}

// Stepping in leaves the health as it is, so each accepted call starts one more countdown, and the
// earliest to end sets off the blast. Only an emptied mine ignores the area.
void Mine::OnSwitch(engine::GameObject& go, bool) {
  if (health_ <= 0.0f) return;
  if (Extensions::LayerInMask(DitonateMask, go.Layer())) StartCountdown();
}

void Mine::StartCountdown() {
  if (!beeped_ && BeepSound.Clip) SoundController::PlaySound(&BeepSound);
  beeped_ = true;
  StartRoutine(Countdown());
}

engine::Routine Mine::Countdown() {
  // Done before the wait, so the mine is off the damageable list during the whole delay.
  LeaveDamageableObjects();
  co_await engine::WaitSeconds{DellayDitonate};
  // Countdowns started in the same frame (a body with two colliders steps on
  // at once) end in the same frame, before the destruction takes effect.
  if (exploded_) co_return;
  exploded_ = true;
  if (WorldLogic* world = WorldLogic::Instance())
    world->CreateExplosion(Position(), Radius, PowerExplosion, DamageExplosion, DamageMask, true,
                           ExplosionSound.Clip ? &ExplosionSound : nullptr);
  // Destroying the mine ends every later countdown still waiting.
  engine::Destroy(GetGameObject());
}

void Mine::DescribeFields(engine::Fields<Mine>& f) {
  f.Add("DitonateMask", &Mine::DitonateMask)
      .Add("DamageMask", &Mine::DamageMask)
      .Add("DellayDitonate", &Mine::DellayDitonate)
      .Add("StartHealth", &Mine::StartHealth)
      .Add("Radius", &Mine::Radius)
      .Add("PowerExplosion", &Mine::PowerExplosion)
      .Add("DamageExplosion", &Mine::DamageExplosion)
      .Add("MainRenderer", &Mine::MainRenderer)
      .Add("BeepSound", &Mine::BeepSound)
      .Add("ExplosionSound", &Mine::ExplosionSound);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Mine>("Mine");
}

}  // namespace game
