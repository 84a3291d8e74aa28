#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace game {

// Puts a hand in its place a second after the start, once the animation that
// holds it at first has let go; optionally turns it as well.
//   {"type": "LeftHandManager", "diffX": -0.2, "diffY": 0.1, "diffZ": 0, "manageRotation": true, "rotZ": 30}
class LeftHandManager : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 1.0f;

  float diffX = -0.172f;
  float diffY = -0.172f;
  float diffZ = -0.172f;
  bool manageRotation = false;
  float rotX = -0.172f;
  float rotY = -0.172f;
  float rotZ = -0.172f;

  // The Euler angles in degrees turned about z first, then x, then y.
  static glm::quat RotationZXY(float x, float y, float z);

  static void DescribeFields(engine::Fields<LeftHandManager>& f);

 protected:
  void OnStart() override;

 private:
  engine::Routine PlaceLater();
};

}  // namespace game
