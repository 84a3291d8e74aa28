#pragma once

#include "core/singleton.h"
#include "platform/fields.h"
#include "platform/object.h"
#include "platform/transform.h"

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

  static void DescribeFields(engine::Fields<CameraController>& f);

 protected:
  void AwakeSingleton() override;
  void OnLateUpdate() override;

 private:
  // Below a gives a, else above b gives b, even when a > b.
  static float Clamp(float value, float a, float b);

  float LeftX = 0.0f;
  float RightX = 0.0f;
  float DownY = 0.0f;
  float UpY = 0.0f;
};

}  // namespace game
