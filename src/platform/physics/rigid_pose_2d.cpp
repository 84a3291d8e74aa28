/*
 * Composes placements below an ancestor, and derives and compares poses whose rotation is a cosine
 * and sine pair.
 */
#include "platform/physics/rigid_pose_2d.h"

#include <cmath>

#include "platform/objects/transform.h"

namespace engine {

namespace {
constexpr float kAxisTolerance = 1e-5f;
}  // namespace

Affine2D AffineBelow(const Transform& transform, const Transform& ancestor) {
  Affine2D result;
  // Each parent is multiplied on the left, so the child's own placement applies first.
  for (const Transform* t = &transform; t && t != &ancestor; t = t->Parent()) result = t->LocalPlacement() * result;
  return result;
}

float RigidPose2D::Angle() const { return std::atan2(axis.y, axis.x); }

bool RigidPose2D::NearlyEquals(const RigidPose2D& other) const {
  // Comparing axes instead of angles keeps rotations just either side of half a turn equal.
  return NearlyEqual(position.x, other.position.x) && NearlyEqual(position.y, other.position.y) &&
         std::abs(axis.x - other.axis.x) <= kAxisTolerance && std::abs(axis.y - other.axis.y) <= kAxisTolerance;
}

RigidPose2D WorldRigidPose(const Transform& transform) {
  const glm::vec3 x = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec2 axis(x.x, x.y);
  const float length = glm::length(axis);
  // Rotation out of the plane shortens the flattened axis, so it is normalised again; a zero axis
  // gives angle 0.
  return {transform.WorldPlacement().translation, length > 0.0f ? axis / length : glm::vec2(1.0f, 0.0f)};
}

}  // namespace engine
