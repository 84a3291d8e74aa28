/*
 * Follows a target in the late update and lays a fading shake over the result. AwakeSingleton puts
 * the serialized borders in force, OnLateUpdate follows, clamps and shakes, and JumpToTarget skips
 * the gradual approach. Following works on the unshaken position, so code here that places the
 * camera must also keep shakeApplied_ equal to the offset contained in that position.
 */
#include "world/camera_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "characters/battle_entity.h"
#include "platform/resources/type_registry.h"
#include "platform/time/time.h"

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

void CameraController::Shake(float strength) {
  // Written as a negation so that NaN is rejected along with zero and negative strengths.
  if (!(strength > 0.0f) || BattleEntity::GameInPause()) return;
  // What is left of the running shake: strength 0.4 with 0.1 of 0.25 seconds to go counts as 0.16,
  // so a new 0.1 is ignored while 0.2 takes over for a full ShakeTime.
  const float current = shakeLeft_ > 0.0f ? shakeStrength_ * shakeLeft_ / ShakeTime : 0.0f;
  if (strength < current) return;
  shakeStrength_ = strength;
  shakeLeft_ = ShakeTime;
}

// Two unrelated wobbles of game time: a jolt that looks random but draws no
// random numbers, so a shake never changes how the level plays.
glm::vec2 CameraController::ShakeOffset() const {
  if (shakeLeft_ <= 0.0f || !(ShakeTime > 0.0f)) return glm::vec2(0.0f);
  const float t = static_cast<float>(engine::Time::GameTime());
  glm::vec2 wobble(std::sin(t * 71.0f), std::cos(t * 89.0f));
  // Sine and cosine at different rates can together reach a length of about 1.41; cutting that to
  // 1 keeps the offset within the shake's strength.
  if (glm::length(wobble) > 1.0f) wobble = glm::normalize(wobble);
  return shakeStrength_ * (shakeLeft_ / ShakeTime) * wobble;
}

void CameraController::JumpToTarget() {
  const engine::Transform* target = TargetPoint.Get();
  if (!target) return;
  const glm::vec3 q = target->Position();
  // The new position contains no shake, so the next late update must have nothing to subtract.
  shakeApplied_ = glm::vec2(0.0f);
  GetTransform().SetPosition({Clamp(q.x, LeftX, RightX), Clamp(q.y, DownY, UpY), q.z});
}

void CameraController::OnLateUpdate() {
  const engine::Transform* target = TargetPoint.Get();
  if (!target) return;
  // A pause drops the shake instead of freezing it, so nothing is left to resume afterwards.
  if (BattleEntity::GameInPause())
    shakeLeft_ = 0.0f;
  else
    shakeLeft_ = std::max(0.0f, shakeLeft_ - engine::Time::DeltaTime());
  engine::Transform& camera = GetTransform();
  const glm::vec3 p = camera.Position() - glm::vec3(shakeApplied_, 0.0f);
  const glm::vec3 q = target->Position();
  // A step of 0.02 at speed 4 gives 0.08, so a gap of 10 shrinks to 9.2. The upper limit of 1
  // prevents overshooting the target.
  const float t = Clamp(engine::Time::FixedDeltaTime() * CameraSpeed, 0.0f, 1.0f);
  // p + (q - p) t, exact at both ends: at t = 1 the camera lands on the target.
  const glm::vec3 r = glm::mix(p, q, t);
  const glm::vec2 rest(Clamp(r.x, LeftX, RightX), Clamp(r.y, DownY, UpY));
  const glm::vec2 shaken = rest + ShakeOffset();
  const glm::vec2 placed(Clamp(shaken.x, LeftX, RightX), Clamp(shaken.y, DownY, UpY));
  // Measured after the clamp: resting at 39.9 with a border at 40, an offset of 0.3 moves the view
  // by only 0.1. Subtracting the full 0.3 next frame would drag the follow position backwards.
  shakeApplied_ = placed - rest;
  camera.SetPosition({placed, r.z});
}

void CameraController::DescribeFields(engine::Fields<CameraController>& f) {
  f.Add("CameraSpeed", &CameraController::CameraSpeed)
      .Add("MostLeftX", &CameraController::MostLeftX)
      .Add("MostRightX", &CameraController::MostRightX)
      .Add("MostDownY", &CameraController::MostDownY)
      .Add("MostUpY", &CameraController::MostUpY)
      .Add("TargetPoint", &CameraController::TargetPoint)
      .Add("ShakeTime", &CameraController::ShakeTime);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<CameraController, SingletonBase>("CameraController");
}

}  // namespace game
