#pragma once

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/objects/component.h"
#include "platform/render/bounds2d.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

// An orthographic view of the world for a side-view game: it looks down -z
// from its position, OrthographicSize world units above and below its centre,
// as wide as the logical screen's aspect. Screen points are pixels of the
// logical screen with the origin at the bottom left; their z is kept as the
// world z. The main camera (lowest depth, then the earliest enabled) draws the
// world and decides visibility.
class Camera final : public Behaviour {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0.0f;

  // Null when no camera is enabled.
  static Camera* Main();

  float Aspect() const;
  // World units per logical pixel is the inverse.
  float PixelsPerUnit() const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  Bounds2D ViewBounds() const;

  static void DescribeFields(Fields<Camera>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
