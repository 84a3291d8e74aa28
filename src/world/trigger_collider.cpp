/*
 * Passes trigger entries and exits on to a switch that is looked up once at creation on another
 * object. The filtering is left to that switch.
 */
#include "world/trigger_collider.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/resources/type_registry.h"

namespace game {

void TriggerCollider::OnCreate() {
  engine::GameObject* target = GoWithSwitch.Get();
  if (!target) return;
  // ISwitch does not derive from engine::Object, so the dynamic_cast crosses over to the Object
  // part of the same component, and the Ref gets both pointers.
  if (ISwitch* found = target->GetComponent<ISwitch>())
    switch_ = engine::Ref<ISwitch>(dynamic_cast<engine::Object*>(found), found);
}

void TriggerCollider::OnTriggerEnter(engine::Collider2D& other) { Forward(other, true); }

void TriggerCollider::OnTriggerExit(engine::Collider2D& other) { Forward(other, false); }

void TriggerCollider::Forward(engine::Collider2D& other, bool value) {
  if (ISwitch* target = switch_.Get()) {
    target->OnSwitch(other.GetGameObject(), value);
    return;
  }
  const engine::GameObject* object = GoWithSwitch.Get();
  // Logged at every entry and exit while there is no switch; the name reads "null" when
  // GoWithSwitch itself is empty.
  engine::Log::Error(fmt::format("Error: GameObject {0} without ISwitch interface", object ? object->Name() : "null"),
                     this);
}

void TriggerCollider::DescribeFields(engine::Fields<TriggerCollider>& f) {
  f.Add("GoWithSwitch", &TriggerCollider::GoWithSwitch);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<TriggerCollider>("TriggerCollider");
}

}  // namespace game
