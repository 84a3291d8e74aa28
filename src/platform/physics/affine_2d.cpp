/*
 * Flattens 3D transforms into the 2D placements physics works with. Local parts are multiplied
 * along the parent chain, so mirroring and skew survive, while a rigid pose takes only its
 * position from that product and its angle from the world rotation. Callers use the approximate
 * comparisons to skip work when nothing really moved.
 */
#include "platform/physics/affine_2d.h"

#include <cmath>

#include "platform/transform.h"

namespace engine {

namespace {
constexpr float kTolerance = 1e-5f;

bool Near(float a, float b) { return std::abs(a - b) <= kTolerance * (1.0f + std::abs(a)); }

// The xy block of a rotation: exact for rotations about z, and a mirror for a
// half turn about x or y, which is what such a turn looks like from the side.
glm::mat2 RotationBlock(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // glm indexes columns first: a half turn about y gives (-1, 0) and (0, 1), mirroring x.
  return glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]);
}
}  // namespace

bool Affine2D::NearlyEquals(const Affine2D& other) const {
  return Near(linear[0][0], other.linear[0][0]) && Near(linear[0][1], other.linear[0][1]) &&
         Near(linear[1][0], other.linear[1][0]) && Near(linear[1][1], other.linear[1][1]) &&
         Near(translation.x, other.translation.x) && Near(translation.y, other.translation.y);
}

Affine2D LocalAffine(const Transform& transform) {
  const glm::vec3& s = transform.LocalScale();
  const glm::mat2 scale(s.x, 0.0f, 0.0f, s.y);
  return {RotationBlock(transform.LocalRotation()) * scale, glm::vec2(transform.LocalPosition())};
}

Affine2D WorldAffine(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return parent ? WorldAffine(*parent) * LocalAffine(transform) : LocalAffine(transform);
}

Affine2D AffineBelow(const Transform& transform, const Transform& ancestor) {
  Affine2D result;
  // Walking upwards, each parent multiplies from the left. The same transform twice gives the
  // identity.
  for (const Transform* t = &transform; t && t != &ancestor; t = t->Parent()) result = LocalAffine(*t) * result;
  return result;
}

float RigidPose2D::Angle() const { return std::atan2(axis.y, axis.x); }

bool RigidPose2D::NearlyEquals(const RigidPose2D& other) const {
  return Near(position.x, other.position.x) && Near(position.y, other.position.y) && std::abs(axis.x - other.axis.x) <= kTolerance &&
         std::abs(axis.y - other.axis.y) <= kTolerance;
}

RigidPose2D WorldRigidPose(const Transform& transform) {
  const glm::vec3 x = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec2 axis(x.x, x.y);
  const float length = glm::length(axis);
  // An x axis pointing straight along z has no length in xy, so angle zero is used instead of
  // dividing by zero.
  return {WorldAffine(transform).translation, length > 0.0f ? axis / length : glm::vec2(1.0f, 0.0f)};
}

}  // namespace engine
