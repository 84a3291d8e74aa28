#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider2D;

// Two solid colliders started touching. Each side receives its own view: `other`
// is the collider it touched, `own` its collider that touched it. The pointers
// are valid for the call only.
struct Contact2D {
  Collider2D* other = nullptr;
  Collider2D* own = nullptr;
  // Velocity of the other side relative to this one at the contact point, at
  // first touch (before the collision was resolved).
  glm::vec2 relativeVelocity{0.0f};
  glm::vec2 point{0.0f};
  // Unit normal pointing from the other collider towards this one.
  glm::vec2 normal{0.0f};
};

}  // namespace engine
