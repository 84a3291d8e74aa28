#pragma once

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class GameObject;
}

namespace game {

// Pins one object to another every frame, for a muzzle point that must follow
// a part animated elsewhere.
//   {"type": "FixedShot", "shotPos": "#muzzle", "fixedBulletPos": "#gun/Tip"}
class FixedShot : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> shotPos;
  engine::Ref<engine::GameObject> fixedBulletPos;

  static void DescribeFields(engine::Fields<FixedShot>& f);

 protected:
  void OnUpdate() override;
};

}  // namespace game
