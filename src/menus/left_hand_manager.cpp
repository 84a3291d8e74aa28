/*
 * Sets the object's local position, and its local rotation if asked, once, after a fixed delay
 * from the start.
 */
#include "menus/left_hand_manager.h"

#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"

namespace game {

glm::quat LeftHandManager::RotationZXY(float x, float y, float z) {
  const glm::quat aboutX = glm::angleAxis(glm::radians(x), glm::vec3(1.0f, 0.0f, 0.0f));
  const glm::quat aboutY = glm::angleAxis(glm::radians(y), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat aboutZ = glm::angleAxis(glm::radians(z), glm::vec3(0.0f, 0.0f, 1.0f));
  // A quaternion product applies its rightmost factor first, so the order here matters. With x =
  // 90 and z = 90, the vector (1, 0, 0) turns about z to (0, 1, 0) and then about x to (0, 0, 1);
  // with the two swapped it would end at (0, 1, 0).
  return aboutY * aboutX * aboutZ;
}

void LeftHandManager::OnStart() { StartRoutine(PlaceLater()); }

engine::Routine LeftHandManager::PlaceLater() {
  co_await engine::WaitSeconds{kDelaySeconds};
  engine::Transform& transform = GetTransform();
  // The values replace the local position rather than being added to it.
  transform.SetLocalPosition({diffX, diffY, diffZ});
  if (manageRotation) transform.SetLocalRotation(RotationZXY(rotX, rotY, rotZ));
}

void LeftHandManager::DescribeFields(engine::Fields<LeftHandManager>& f) {
  f.Add("diffX", &LeftHandManager::diffX)
      .Add("diffY", &LeftHandManager::diffY)
      .Add("diffZ", &LeftHandManager::diffZ)
      .Add("manageRotation", &LeftHandManager::manageRotation)
      .Add("rotX", &LeftHandManager::rotX)
      .Add("rotY", &LeftHandManager::rotY)
      .Add("rotZ", &LeftHandManager::rotZ);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<LeftHandManager>("LeftHandManager");
}

}  // namespace game
