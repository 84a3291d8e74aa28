/*
 * Maps between world units and logical screen pixels around the owning object's position, with one
 * scale for both axes. Enabling and disabling sign the camera in and out of the render system,
 * which picks the main one.
 */
#include "platform/render/camera.h"

#include "platform/objects/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

namespace {
const glm::vec2 kScreen(kLogicalScreenSize);
}  // namespace

// Null as well while no runtime exists.
Camera* Camera::Main() { return Runtime::Exists() ? Runtime::Current().GetRenderSystem().MainCamera() : nullptr; }

float Camera::Aspect() const { return kScreen.x / kScreen.y; }

// The view spans twice orthographicSize, which must not be zero: a screen 360 pixels high at size
// 5 gives 36 pixels per unit.
float Camera::PixelsPerUnit() const { return kScreen.y / (2.0f * orthographicSize); }

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec3 centre = GetTransform().Position();
  // Measured from the screen's middle, so the middle pixel maps to the camera's own position;
  // WorldToScreenPoint undoes exactly this.
  const glm::vec2 offset = (glm::vec2(screen) - kScreen * 0.5f) / PixelsPerUnit();
  return {centre.x + offset.x, centre.y + offset.y, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 centre = GetTransform().Position();
  const glm::vec2 pixels = (glm::vec2(world) - glm::vec2(centre)) * PixelsPerUnit() + kScreen * 0.5f;
  return {pixels.x, pixels.y, world.z};
}

Bounds2D Camera::ViewBounds() const {
  const glm::vec2 centre(GetTransform().Position());
  const glm::vec2 half(orthographicSize * Aspect(), orthographicSize);
  return {centre - half, centre + half};
}

void Camera::OnEnable() { Runtime::Current().GetRenderSystem().Add(*this); }
void Camera::OnDisable() { Runtime::Current().GetRenderSystem().Remove(*this); }

void Camera::DescribeFields(Fields<Camera>& f) {
  f.Add("orthographicSize", &Camera::orthographicSize)
      .Add("backgroundColor", &Camera::backgroundColor)
      .Add("depth", &Camera::depth);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<Camera>("Camera");
}  // namespace

}  // namespace engine
