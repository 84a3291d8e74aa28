#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class ScrollBar;
}

namespace game {

// Lays the active children of its element out along a line, one `Step` apart,
// so rows and tiles that menus create at run time stand in order. Without a
// scroll bar the line is centred on the element; with one, the child at the
// scroll bar's value (0 the first, 1 the last) stands at the centre.
//   {"type": "RowLayout", "Step": [700, 0], "Scroll": "#scroll"}
class RowLayout : public engine::Behaviour {
 public:
  glm::vec2 Step{0.0f, -100.0f};
  engine::Ref<engine::ScrollBar> Scroll;

  static void DescribeFields(engine::Fields<RowLayout>& f);

 protected:
  void OnLateUpdate() override;
};

}  // namespace game
