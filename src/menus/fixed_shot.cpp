/*
 * Copies the position of fixedBulletPos to shotPos on every update.
 */
#include "menus/fixed_shot.h"

#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"

namespace game {

void FixedShot::OnUpdate() {
  engine::GameObject* shot = shotPos.Get();
  const engine::GameObject* target = fixedBulletPos.Get();
  // Rotation and scale stay the object's own. While either reference is empty, the object is left
  // where it is.
  if (shot && target) shot->GetTransform().SetPosition(target->GetTransform().Position());
}

void FixedShot::DescribeFields(engine::Fields<FixedShot>& f) {
  f.Add("shotPos", &FixedShot::shotPos).Add("fixedBulletPos", &FixedShot::fixedBulletPos);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<FixedShot>("FixedShot");
}

}  // namespace game
