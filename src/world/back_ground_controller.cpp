#include "world/back_ground_controller.h"

#include <cmath>

#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"
#include "world/camera_controller.h"

namespace game {
namespace {
// Share of a picture's width by which it is drawn wider than its step.
constexpr float kJoinOverlap = 0.002f;
}  // namespace

void BackGroundController::OnStart() {
  if (const CameraController* camera = CameraController::Instance()) {
    GetTransform().SetParent(&camera->GetTransform(), true);
    PrevCameraPos = camera->GetTransform().Position();
  }
  for (BackgroundLayer& layer : Backgrounds) MakeCopy(layer);
}

void BackGroundController::MakeCopy(BackgroundLayer& layer) {
  engine::SpriteRenderer* first = layer.FirstSprite.Get();
  if (!first) return;
  const engine::Transform& original = first->GetTransform();
  // The copy sits beside the picture in the parent's units, whatever the picture's own scale.
  layer.BorderByHorizontal = first->DrawnSize().x * std::abs(original.LocalScale().x);
  // Both pictures reach a hair over their joins, which the sums of scrolled
  // positions would otherwise open by a pixel column now and then.
  glm::vec3 scale = original.LocalScale();
  scale.x *= 1.0f + kJoinOverlap;
  first->GetTransform().SetLocalScale(scale);
  engine::SpriteRenderer& copy = engine::Instantiate(*first, original.Parent());
  glm::vec3 position = original.LocalPosition();
  position.x = layer.BorderByHorizontal;
  copy.GetTransform().SetLocalPosition(position);
  layer.SecondSprite = engine::Ref<engine::SpriteRenderer>(&copy);
}

void BackGroundController::OnUpdate() {
  const CameraController* camera = CameraController::Instance();
  if (!camera) return;
  const glm::vec3 cameraPos = camera->GetTransform().Position();
  const glm::vec3 moved = PrevCameraPos - cameraPos;
  // Below this the move waits and adds up until it counts.
  if (glm::dot(moved, moved) < 1e-10f) return;
  PrevCameraPos = cameraPos;
  for (BackgroundLayer& layer : Backgrounds) {
    const glm::vec3 offset = moved * layer.MultiplierScrollSpeed;
    Scroll(layer.FirstSprite.Get(), offset, layer.BorderByHorizontal);
    Scroll(layer.SecondSprite.Get(), offset, layer.BorderByHorizontal);
  }
}

void BackGroundController::Scroll(engine::SpriteRenderer* picture, const glm::vec3& offset, float width) {
  if (!picture) return;
  engine::Transform& transform = picture->GetTransform();
  glm::vec3 position = transform.LocalPosition() + offset;
  if (position.x > width)
    position.x -= 2.0f * width;
  else if (position.x < -width)
    position.x += 2.0f * width;
  transform.SetLocalPosition(position);
}

void BackGroundController::BackgroundLayer::DescribeFields(engine::Fields<BackgroundLayer>& f) {
  f.Add("CaptionLayer", &BackgroundLayer::CaptionLayer)
      .Add("FirstSprite", &BackgroundLayer::FirstSprite)
      .Add("MultiplierScrollSpeed", &BackgroundLayer::MultiplierScrollSpeed);
}

void BackGroundController::DescribeFields(engine::Fields<BackGroundController>& f) {
  f.Add("Backgrounds", &BackGroundController::Backgrounds);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<BackGroundController>("BackGroundController");
}

}  // namespace game
