/*
 * Turns a finger drag into a two-component axis and moves two images along with it. OnPointerDown
 * records the press point, OnDrag measures the finger against that point, and OnPointerUp ends in
 * Release, which zeroes both values and hides the images. Place converts screen pixels to canvas
 * units for all of them.
 */
#include "control/stick.h"

#include "platform/objects/game_object.h"
#include "platform/render/screen.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace game {

void Stick::OnPointerDown(const engine::PointerEvent& event) {
  Selectable::OnPointerDown(event);
  pressedPos_ = event.screenPosition;
  for (engine::Image* image : {StickImage.Get(), CircleZone.Get()}) {
    if (!image) continue;
    image->GetGameObject().SetActive(true);
    Place(image, pressedPos_);
  }
}

void Stick::OnDrag(const engine::PointerEvent& event) {
  // Each component is clamped on its own, which makes the range a square. Pressed at x 300 with
  // Step 200, a finger at x 650 puts the knob at 500 and the axis at 1.
  const glm::vec2 knob = glm::clamp(event.screenPosition, pressedPos_ - Step, pressedPos_ + Step);
  Place(StickImage.Get(), knob);
  // The test keeps a Step of 0 from dividing by zero; the axis then stays at rest.
  stickAxis_ = Step > 0.0f ? (knob - pressedPos_) / Step : glm::vec2(0.0f);
}

void Stick::OnPointerUp(const engine::PointerEvent& event) {
  Selectable::OnPointerUp(event);
  Release();
}

void Stick::Release() {
  pressedPos_ = stickAxis_ = glm::vec2(0.0f);
  for (engine::Image* image : {StickImage.Get(), CircleZone.Get()}) {
    if (!image) continue;
    Place(image, pressedPos_);
    image->GetGameObject().SetActive(false);
  }
}

void Stick::Place(engine::Image* image, glm::vec2 screenPoint) const {
  if (!image) return;
  auto* rect = image->GetGameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Canvas* canvas = nullptr;
  // The search starts at the image's own object and climbs, so the nearest canvas wins; without
  // one, pixels count as canvas units.
  for (const engine::GameObject* o = &image->GetGameObject(); o && !canvas; o = o->Parent())
    canvas = o->GetComponent<engine::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor(glm::vec2(engine::kLogicalScreenSize)) : 1.0f;
  // Anchored at the parent's bottom left, so the anchored position is the point.
  const engine::UiRect parent = rect->ParentRect();
  rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
  // At scale 2, with the parent's left edge at 100, screen x 600 becomes 300 canvas units and then
  // 200 from that edge.
  rect->anchoredPosition = screenPoint / scale - parent.min;
}

void Stick::DescribeFields(engine::Fields<Stick>& f) {
  f.Add("StickImage", &Stick::StickImage).Add("CircleZone", &Stick::CircleZone).Add("Step", &Stick::Step);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Stick, engine::Selectable>("Stick");
}

}  // namespace game
