#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace game {

// The platform's float comparison against 0: below a relative tolerance, or
// within a few of the smallest float of 0, so only zero and denormals count.
inline bool IsApproximatelyZero(float value) {
  const float size = std::fabs(value);
  return size < std::max(0.000001f * size, 8.0f * std::numeric_limits<float>::denorm_min());
}

// The platform's vector equality: the squared length of the difference below 1e-10.
inline bool VectorEquals(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

// `current` moved towards `target` by at most `maxDelta`, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

}  // namespace game
