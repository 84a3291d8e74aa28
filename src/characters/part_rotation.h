#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace game {

// Turning a figure's parts (arms, head) in the screen plane.

// Signed angle in degrees from u to v, counterclockwise positive.
float SignedAngle(glm::vec2 u, glm::vec2 v);
glm::quat AboutScreenAxis(float degrees);
// The smallest angle in degrees (0 to 180) that turns the part's local
// rotation into `target`; 0 without a part.
float AngleTo(const engine::Transform* part, const glm::quat& target);
// Along the shorter way, landing exactly on `target` when nearer than `maxDegrees`.
void TurnTowards(engine::Transform* part, const glm::quat& target, float maxDegrees);

}  // namespace game
