/*
 * Adds to the current scale instead of setting it, so the growth builds up: from scale 1 with size
 * 1, three frames give 4 unless something resets it.
 */
#include "menus/keep_small_size.h"

#include "platform/transform.h"
#include "platform/type_registry.h"

namespace game {

void KeepSmallSize::OnLateUpdate() {
  engine::Transform& transform = GetTransform();
  transform.SetLocalScale(transform.LocalScale() + glm::vec3(size));
}

void KeepSmallSize::DescribeFields(engine::Fields<KeepSmallSize>& f) { f.Add("size", &KeepSmallSize::size); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<KeepSmallSize>("KeepSmallSize");
}

}  // namespace game
