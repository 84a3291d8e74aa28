#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {

// One piece of a collider's geometry in its body's frame, in engine terms; the
// physics world turns it into a Box2D shape. A box is a 4-point polygon, an
// edge chain one edge per segment.
struct ColliderShape {
  enum class Kind { Polygon, Circle, Edge };

  Kind kind = Kind::Polygon;
  std::array<glm::vec2, 4> points{};
  int count = 0;        // points used: 4 for a polygon, 1 for a circle, 2 for an edge
  float radius = 0.0f;  // circles only
};

}  // namespace engine
