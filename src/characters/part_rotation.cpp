/*
 * Measures angles in degrees between vectors or rotations, and turns a part step by step towards a
 * target rotation.
 */
#include "characters/part_rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/transform.h"

namespace game {

float SignedAngle(glm::vec2 u, glm::vec2 v) {
  const float lengths = glm::length(u) * glm::length(v);
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  const float unsignedAngle = glm::degrees(std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)));
  // The cross product gives the side: (1,0) to (0,1) yields 1, so +90.
  return u.x * v.y - u.y * v.x < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::quat AboutScreenAxis(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

float AngleTo(const engine::Transform* part, const glm::quat& target) {
  if (!part) return 0.0f;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter way.
  const float cosHalf = std::min(std::fabs(glm::dot(part->LocalRotation(), target)), 1.0f);
  return glm::degrees(2.0f * std::acos(cosHalf));
}

void TurnTowards(engine::Transform* part, const glm::quat& target, float maxDegrees) {
  if (!part) return;
  const float angle = AngleTo(part, target);
  // 90 degrees away with a limit of 30 turns a third of the way. An angle of 0 takes the first
  // branch, so with a limit of 0 or more nothing is divided by zero.
  part->SetLocalRotation(angle <= maxDegrees ? target : glm::slerp(part->LocalRotation(), target, maxDegrees / angle));
}

}  // namespace game
