#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "support/runtime_fixture.h"

namespace {

class CameraTest : public test::RuntimeTest {};

TEST_F(CameraTest, ScreenPointsMapToTheWorldFromTheBottomLeft) {
  auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  camera.orthographicSize = 3.6f;  // 100 logical pixels a unit on the 720-pixel-high screen
  camera.GetTransform().SetPosition({10, 20, -10});
  struct Case {
    glm::vec3 screen;
    glm::vec3 world;
  } cases[] = {
      {{640, 360, 0}, {10, 20, 0}},
      {{0, 0, 0}, {3.6f, 16.4f, 0}},
      {{1280, 720, 5}, {16.4f, 23.6f, 5}},
      {{740, 310, 0}, {11, 19.5f, 0}},
  };
  for (const Case& c : cases) {
    const glm::vec3 world = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f) << c.screen.x << ", " << c.screen.y;
    EXPECT_NEAR(world.y, c.world.y, 1e-4f) << c.screen.x << ", " << c.screen.y;
    EXPECT_FLOAT_EQ(world.z, c.world.z);
    const glm::vec3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  }
  const engine::Bounds2D view = camera.ViewBounds();
  EXPECT_NEAR(view.min.x, 3.6f, 1e-4f);
  EXPECT_NEAR(view.max.y, 23.6f, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheLowestDepthThenTheEarliest) {
  auto& first = engine::GameObject::Create("First").AddComponent<engine::Camera>();
  auto& second = engine::GameObject::Create("Second").AddComponent<engine::Camera>();
  Step();
  EXPECT_EQ(engine::Camera::Main(), &first);
  second.depth = -1.0f;
  Step();
  EXPECT_EQ(engine::Camera::Main(), &second);
  second.GetGameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(), nullptr);  // decided again at the next render
  Step();
  EXPECT_EQ(engine::Camera::Main(), &first);
}

}  // namespace
