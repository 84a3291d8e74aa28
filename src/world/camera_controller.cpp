#include "world/camera_controller.h"

#include <glm/glm.hpp>

#include "platform/time.h"
#include "platform/type_registry.h"

namespace game {

void CameraController::AwakeSingleton() { UpdateCameraBorders(MostLeftX, MostRightX, MostDownY, MostUpY); }

void CameraController::UpdateCameraBorders(float mostLeftX, float mostRightX, float mostDownY, float mostUpY) {
  LeftX = mostLeftX;
  RightX = mostRightX;
  DownY = mostDownY;
  UpY = mostUpY;
}

float CameraController::Clamp(float value, float a, float b) {
  if (value < a) return a;
  if (value > b) return b;
  return value;
}

void CameraController::OnLateUpdate() {
  const engine::Transform* target = TargetPoint.Get();
  if (!target) return;
  engine::Transform& camera = GetTransform();
  const glm::vec3 p = camera.Position();
  const glm::vec3 q = target->Position();
  const float t = Clamp(engine::Time::FixedDeltaTime() * CameraSpeed, 0.0f, 1.0f);
  // p + (q - p) t, exact at both ends: at t = 1 the camera lands on the target.
  const glm::vec3 r = glm::mix(p, q, t);
  camera.SetPosition({Clamp(r.x, LeftX, RightX), Clamp(r.y, DownY, UpY), r.z});
}

void CameraController::DescribeFields(engine::Fields<CameraController>& f) {
  f.Add("CameraSpeed", &CameraController::CameraSpeed)
      .Add("MostLeftX", &CameraController::MostLeftX)
      .Add("MostRightX", &CameraController::MostRightX)
      .Add("MostDownY", &CameraController::MostDownY)
      .Add("MostUpY", &CameraController::MostUpY)
      .Add("TargetPoint", &CameraController::TargetPoint);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<CameraController, SingletonBase>("CameraController");
}

}  // namespace game
