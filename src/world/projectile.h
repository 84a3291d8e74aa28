#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class Renderer;
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

namespace game {

// What bullets and grenades share: a pooled object that is launched from a
// start point, flies as a physics body with a trail behind it, and goes back to
// its pool (deactivates) when its life time is over. Deactivation stops the life
// timer with the object's other routines, so a timer of an earlier flight never
// ends a later one.
class Projectile : public engine::Behaviour {
 public:
  // Set on the template.
  engine::Ref<engine::Rigidbody2D> RB;
  // Only a projectile the camera sees shows its impact.
  engine::Ref<engine::Renderer> Renderer;
  engine::Ref<engine::TrailRenderer> Trail;

  static void DescribeFields(engine::Fields<Projectile>& f);

 protected:
  // Active at `startPos` (z = 0), without a streak from its previous flight,
  // and deactivating itself `lifeTime` seconds of game time from now.
  void Launch(glm::vec2 startPos, float lifeTime);
  bool IsSeen() const;
  glm::vec2 Position() const;

 private:
  engine::Routine SetActiveDellay(float lifeTime);
};

}  // namespace game
