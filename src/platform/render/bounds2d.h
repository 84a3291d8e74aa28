#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world units; visibility compares these with the view.
struct Bounds2D {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static Bounds2D At(glm::vec2 point) { return {point, point}; }
  void Encapsulate(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Expand(float margin) {
    min -= glm::vec2(margin);
    max += glm::vec2(margin);
  }
  // Touching edges count as overlapping, so a sprite exactly at the border of the
  // view is still drawn.
  bool Overlaps(const Bounds2D& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool Contains(const Bounds2D& other) const {
    return min.x <= other.min.x && other.max.x <= max.x && min.y <= other.min.y && other.max.y <= max.y;
  }
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }

  // The box around this one's four corners taken through `toWorld` (z = 0).
  Bounds2D Through(const glm::mat4& toWorld) const {
    Bounds2D bounds = At(glm::vec2(toWorld * glm::vec4(min, 0.0f, 1.0f)));
    for (const glm::vec2 corner : {glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)})
      bounds.Encapsulate(glm::vec2(toWorld * glm::vec4(corner, 0.0f, 1.0f)));
    return bounds;
  }
};

}  // namespace engine
