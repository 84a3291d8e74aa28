/*
 * Runs the shared flight cycle of pooled projectiles: Launch places, activates and times the
 * object, and deactivation ends the flight, either here when time runs out or earlier in a derived
 * class.
 */
#include "world/projectile.h"

#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/type_registry.h"

namespace game {

void Projectile::DescribeFields(engine::Fields<Projectile>& f) {
  f.Add("RB", &Projectile::RB).Add("Renderer", &Projectile::Renderer).Add("Trail", &Projectile::Trail);
}

void Projectile::Launch(glm::vec2 startPos, float lifeTime) {
  // Placed before activation, so that the body is made at the start point
  // rather than where the last flight ended.
  engine::GameObject& object = GetGameObject();
  object.GetTransform().SetPosition(glm::vec3(startPos, 0.0f));
  object.SetActive(true);
  // Cleared after the move, so that the trail does not stretch from the old place to the new one.
  if (Trail) Trail->Clear();
  // Started only once the object is active, since deactivation stops its routines.
  StartRoutine(SetActiveDellay(lifeTime));
}

// A projectile without a renderer counts as unseen.
bool Projectile::IsSeen() const { return Renderer && Renderer->IsVisible(); }

glm::vec2 Projectile::Position() const { return glm::vec2(GetTransform().Position()); }

engine::Routine Projectile::SetActiveDellay(float lifeTime) {
  co_await engine::WaitSeconds{lifeTime};
  GetGameObject().SetActive(false);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Projectile>("Projectile");
}

}  // namespace game
