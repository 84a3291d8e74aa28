/*
 * Inverts a placement and compares two of them number by number.
 */
#include "platform/objects/affine_2d.h"

namespace engine {

Affine2D Affine2D::Inverse() const {
  const glm::mat2 undone = glm::inverse(linear);
  // Solving q = L * p + t for p: scale 2 with translation 6 inverts to scale 0.5 with translation
  // -3.
  return {undone, -(undone * translation)};
}

bool Affine2D::NearlyEquals(const Affine2D& other) const {
  return NearlyEqual(linear[0][0], other.linear[0][0]) && NearlyEqual(linear[0][1], other.linear[0][1]) &&
         NearlyEqual(linear[1][0], other.linear[1][0]) && NearlyEqual(linear[1][1], other.linear[1][1]) &&
         NearlyEqual(translation.x, other.translation.x) && NearlyEqual(translation.y, other.translation.y);
}

}  // namespace engine
