#pragma once

#include <glm/glm.hpp>

#include "platform/objects/affine_2d.h"

namespace engine {

class Transform;

// The local placements from `transform` up to `ancestor` (exclusive) composed:
// where `transform` sits in the unrotated, unmoved frame of `ancestor`.
Affine2D AffineBelow(const Transform& transform, const Transform& ancestor);

// Where a physics body sits: a position and a rotation, as Box2D keeps it.
struct RigidPose2D {
  glm::vec2 position{0.0f};
  glm::vec2 axis{1.0f, 0.0f};  // cosine and sine of the angle

  float Angle() const;
  bool NearlyEquals(const RigidPose2D& other) const;
  // The rotation undone: takes world directions into the body's frame.
  glm::mat2 InverseRotation() const { return glm::mat2(axis.x, -axis.y, axis.y, axis.x); }
};

// The world position and the rotation alone (scale left out) of a transform.
RigidPose2D WorldRigidPose(const Transform& transform);

}  // namespace engine
