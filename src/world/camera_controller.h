#pragma once

#include "core/singleton.h"
#include "platform/objects/object.h"
#include "platform/objects/transform.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// The level's camera: after all frame updates it closes a fixed share of the
// distance to its target point (the physics step times CameraSpeed, so the lag
// per frame does not depend on the frame rate) and stays inside the borders.
// Depth follows the target too but is never clamped.
//   {"type": "CameraController", "CameraSpeed": 4, "MostLeftX": -20, "MostRightX": 40, ...}
class CameraController : public Singleton<CameraController> {
 public:
  float CameraSpeed = 1.0f;
  float MostLeftX = 0.0f;
  float MostRightX = 0.0f;
  float MostDownY = 0.0f;
  float MostUpY = 0.0f;
  engine::Ref<engine::Transform> TargetPoint;

  // The borders in force; the serialized defaults stay as they are.
  void UpdateCameraBorders(float mostLeftX, float mostRightX, float mostDownY, float mostUpY);
  void SetTargetPoint(engine::Transform* target) { TargetPoint = engine::Ref<engine::Transform>(target); }
  // Puts the camera on its target at once, inside the borders, so that a
  // level's first frame already shows where the player stands.
  void JumpToTarget();
  // Jolts the view by up to `strength` world units, dying out over
  // `ShakeTime`; a weaker shake does not cut a stronger one short. The view
  // holds still while the game stands still, and stays inside the borders.
  void Shake(float strength);
  float ShakeTime = 0.25f;

  static void DescribeFields(engine::Fields<CameraController>& f);

 protected:
  void AwakeSingleton() override;
  void OnLateUpdate() override;

 private:
  // Below a gives a, else above b gives b, even when a > b.
  static float Clamp(float value, float a, float b);

  glm::vec2 ShakeOffset() const;

  float shakeStrength_ = 0.0f;
  float shakeLeft_ = 0.0f;
  // The shake's part of the position last set, taken out again before following.
  glm::vec2 shakeApplied_{0.0f};
  float LeftX = 0.0f;
  float RightX = 0.0f;
  float DownY = 0.0f;
  float UpY = 0.0f;
};

}  // namespace game
