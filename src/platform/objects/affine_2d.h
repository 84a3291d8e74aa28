#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace engine {

// Equal up to what composing placements in floats blurs.
inline bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-5f * (1.0f + std::abs(a)); }

// A placement in the plane of the screen with a general linear part, so that
// mirroring and non-uniform scale survive composition.
struct Affine2D {
  glm::mat2 linear{1.0f};
  glm::vec2 translation{0.0f};

  glm::vec2 Apply(const glm::vec2& point) const { return linear * point + translation; }
  Affine2D operator*(const Affine2D& inner) const {
    return {linear * inner.linear, linear * inner.translation + translation};
  }
  // Undoes Apply; a placement collapsed by a zero scale has no inverse and
  // gives non-finite values.
  Affine2D Inverse() const;
  bool NearlyEquals(const Affine2D& other) const;
};

}  // namespace engine
