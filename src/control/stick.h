#pragma once

#include <glm/glm.hpp>

#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/ui/selectable.h"

namespace engine {
class Image;
}

namespace game {

// An on-screen drag stick: the ring appears where a finger goes down, the knob
// follows the finger within a square of Step pixels each way, and the axis is
// the knob's offset in Steps. Both images hide while nobody holds it.
//   {"type": "Stick", "StickImage": "#knob", "CircleZone": "#ring", "Step": 200}
class Stick : public engine::Selectable {
 public:
  engine::Ref<engine::Image> StickImage;
  engine::Ref<engine::Image> CircleZone;
  // Screen pixels.
  float Step = 200.0f;

  // Each component in -1..1.
  glm::vec2 StickAxis() const { return stickAxis_; }
  // Screen pixels; (0, 0) at rest.
  glm::vec2 PressedPos() const { return pressedPos_; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  static void DescribeFields(engine::Fields<Stick>& f);

 protected:
  void OnStart() override { Release(); }

 private:
  void Release();
  // At the screen point, in the canvas the images are drawn in.
  void Place(engine::Image* image, glm::vec2 screenPoint) const;

  glm::vec2 stickAxis_{0.0f};
  glm::vec2 pressedPos_{0.0f};
};

}  // namespace game
