/*
 * Adds a constant to the object's local scale in each late update.
 */
#include "menus/keep_small_size.h"

#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"

namespace game {

void KeepSmallSize::OnLateUpdate() {
  engine::Transform& transform = GetTransform();
  // With size 1, a scale of 1 becomes 2, then 3, whatever the frame time.
  transform.SetLocalScale(transform.LocalScale() + glm::vec3(size));
}

void KeepSmallSize::DescribeFields(engine::Fields<KeepSmallSize>& f) { f.Add("size", &KeepSmallSize::size); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<KeepSmallSize>("KeepSmallSize");
}

}  // namespace game
