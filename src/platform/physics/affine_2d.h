#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

// A 2D placement with a general linear part, so that mirroring and non-uniform
// scale survive the composition that collider shapes go through.
struct Affine2D {
  glm::mat2 linear{1.0f};
  glm::vec2 translation{0.0f};

  glm::vec2 Apply(const glm::vec2& point) const { return linear * point + translation; }
  Affine2D operator*(const Affine2D& inner) const { return {linear * inner.linear, linear * inner.translation + translation}; }
  bool NearlyEquals(const Affine2D& other) const;
};

// The xy part of a transform's local position, rotation and scale.
Affine2D LocalAffine(const Transform& transform);
// The xy part of LocalToWorldMatrix(), without building 4x4 matrices.
Affine2D WorldAffine(const Transform& transform);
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
