/*
 * Checks how the camera maps between screen and world, which camera becomes the main one, and what
 * fills the window around the screen. The first two tests use the fixture's runtime, where a new
 * main camera is chosen only when a frame is rendered. The last draws without running a frame,
 * through a software renderer of its own, and reads the colours from the surface behind it.
 */
#include "platform/render/camera.h"

#include <cstdint>

#include <SDL.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/render/screen.h"
#include "support/runtime_fixture.h"

namespace {

class CameraTest : public test::RuntimeTest {};

TEST_F(CameraTest, ScreenPointsMapToTheWorldFromTheBottomLeft) {
  auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  camera.orthographicSize = 3.6f;  // 100 logical pixels a unit on the 720-pixel-high screen
  camera.GetTransform().SetPosition({10, 20, -10});
  // For example, {740, 310} is 100 pixels right of the centre (640, 360) and 50 below it. At 100
  // pixels a unit that is 1 and -0.5 from the camera, so (11, 19.5).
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
    // z passes through as it is: 5 stays 5 with the camera at z = -10, so it is no distance from
    // the camera.
    EXPECT_FLOAT_EQ(world.z, c.world.z);
    const glm::vec3 back = camera.WorldToScreenPoint(world);
    // Looser than the world check, because 1e-4 units are already 1e-2 pixels here.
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

// A window whose shape differs from the screen's shows the game letterboxed:
// the bars are black, the camera's background fills the screen only.
TEST_F(CameraTest, TheLetterboxBarsAreBlackAroundTheCamerasBackground) {
  auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
  // The window is 180 rows higher than the 720-row screen, so each bar takes 90: rows 10 and 890
  // are in the bars, 100 and 450 in the screen.
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 1280, 900, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
  SDL_RenderSetLogicalSize(renderer, engine::kLogicalScreenSize.x, engine::kLogicalScreenSize.y);
  {
    engine::DrawContext context(renderer);
    context.BeginCamera(camera);
  }
  SDL_RenderPresent(renderer);
  const auto pixel = [&](int x, int y) {
    // RGBA32 stores the bytes as r, g, b, a on any machine. Rows are pitch bytes apart, which may
    // be more than width * 4.
    const auto* p = static_cast<const std::uint8_t*>(window->pixels) + y * window->pitch + x * 4;
    return glm::ivec3(p[0], p[1], p[2]);
  };
  EXPECT_EQ(pixel(640, 10), glm::ivec3(0, 0, 0)) << "the bar above";
  EXPECT_EQ(pixel(640, 890), glm::ivec3(0, 0, 0)) << "the bar below";
  EXPECT_EQ(pixel(0, 450), glm::ivec3(255, 0, 0));
  EXPECT_EQ(pixel(1279, 100), glm::ivec3(255, 0, 0));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(window);
}
