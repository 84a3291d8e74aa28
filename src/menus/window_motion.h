#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace game {

// The platform's position comparison: equal below a squared distance of 1e-10,
// so a slide that lands within rounding of its target counts as arrived.
inline bool SamePosition(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

// `current` moved straight towards `target` by at most `maxDistance`, landing
// exactly on it when closer.
inline glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance) {
  const glm::vec2 d = target - current;
  const float distance = std::sqrt(glm::dot(d, d));
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + d / distance * maxDistance;
}

// The platform's float comparison: within a millionth of the larger size, or
// within a few of the smallest float.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace game
