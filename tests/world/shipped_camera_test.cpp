// The camera that ships: its parallax layers cover the whole view wherever it scrolls.
#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/objects/instantiate.h"
#include "platform/render/camera.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"
#include "world/back_ground_controller.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedCameraTest, EveryLayerCoversTheViewWhileTheCameraTravelsAcrossTheLevel) {
  engine::RuntimeOptions options = test::ShippedContentOptions();
  engine::Runtime runtime(std::move(options));
  engine::GameObject& camera = engine::Instantiate(*runtime.GetResources().LoadTemplate("templates/camera.json"));
  runtime.RunFrame();
  auto* background = camera.GetComponentInChildren<game::BackGroundController>();
  ASSERT_NE(background, nullptr);
  const float halfWidth = camera.GetComponent<engine::Camera>()->ViewBounds().Size().x / 2.0f;
  // Far enough for even the slowest layer to wrap; few frames, as each one draws the pictures.
  for (int frame = 0; frame < 30; ++frame) {
    camera.GetTransform().SetPosition(camera.GetTransform().Position() + glm::vec3(18.0f, 0.0f, 0.0f));
    runtime.RunFrame();
    const float cameraX = camera.GetTransform().Position().x;
    for (const auto& layer : background->Backgrounds) {
      const auto first = layer.FirstSprite->WorldBounds();
      const auto second = layer.SecondSprite->WorldBounds();
      const float left = std::min(first.min.x, second.min.x);
      const float right = std::max(first.max.x, second.max.x);
      ASSERT_LE(left, cameraX - halfWidth) << layer.CaptionLayer << " at frame " << frame;
      ASSERT_GE(right, cameraX + halfWidth) << layer.CaptionLayer << " at frame " << frame;
      // The two pictures meet with a hair of overlap: no gap, not even a pixel column.
      const float overlap = std::min(first.max.x, second.max.x) - std::max(first.min.x, second.min.x);
      ASSERT_GT(overlap, 1e-3f) << layer.CaptionLayer;
      ASSERT_LT(overlap, 0.01f * layer.BorderByHorizontal) << layer.CaptionLayer;
    }
  }
}

}  // namespace
