#pragma once

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "world/i_switch.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// Sits on the object that carries a trigger area and tells the switch on
// another object about every collider coming in or going out, whatever its
// layer.
//   {"type": "TriggerCollider", "GoWithSwitch": "#door"}
class TriggerCollider : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> GoWithSwitch;

  // The first component of GoWithSwitch that is a switch; none when it has none.
  ISwitch* Switch() const { return switch_.Get(); }

  static void DescribeFields(engine::Fields<TriggerCollider>& f);

 protected:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 private:
  void Forward(engine::Collider2D& other, bool value);

  engine::Ref<ISwitch> switch_;
};

}  // namespace game
