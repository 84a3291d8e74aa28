/*
 * Finds a time's key by binary search, which needs sorted times, and blends towards the next key:
 * at 0.15, keys at 0 and 0.3 mix half and half.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>

namespace engine {

std::size_t AnimationCurve::KeyAt(float time) const {
  const auto after = std::upper_bound(times.begin(), times.end(), time);
  return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

glm::vec4 AnimationCurve::ValueAt(float time) const {
  const std::size_t key = KeyAt(time);
  if (IsStepped() || key + 1 >= times.size() || time <= times[key]) return values[key];
  const float span = times[key + 1] - times[key];
  const float t = span > 0.0f ? (time - times[key]) / span : 1.0f;
  return glm::mix(values[key], values[key + 1], t);
}

}  // namespace engine
