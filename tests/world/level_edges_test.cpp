// Wherever the camera can go in a shipped level, the level draws the whole
// view: no strip of the camera's clear colour at any edge.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/runtime.h"
#include "support/shipped_level_fixture.h"
#include "world/camera_controller.h"

namespace {

// Where the frame shows exactly the clear colour: how many pixels, and the
// rectangle around them (rows counted from the top).
struct ClearArea {
  int pixels = 0;
  SDL_Rect box{0, 0, 0, 0};
};

ClearArea FindClear(const SDL_Surface& frame, const engine::Color& clear) {
  const auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
  const int r = channel(clear.r), g = channel(clear.g), b = channel(clear.b);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&frame), SDL_PIXELFORMAT_RGBA32, 0);
  ClearArea area;
  int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[x * 4] != r || row[x * 4 + 1] != g || row[x * 4 + 2] != b) continue;
      ++area.pixels;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (area.pixels > 0) area.box = {left, top, right - left + 1, bottom - top + 1};
  SDL_FreeSurface(rgba);
  return area;
}

class LevelEdgesTest : public test::ShippedLevelFixture<::testing::TestWithParam<std::string>> {};

TEST_P(LevelEdgesTest, TheLevelFillsTheViewWhereverTheCameraCanGo) {
  LoadLevel(GetParam());
  game::CameraController* camera = game::CameraController::Instance();
  ASSERT_NE(camera, nullptr);
  // The camera jumps straight to a point it follows; the borders keep it
  // inside what it can reach, so a sweep past them covers every place.
  engine::GameObject& point = engine::GameObject::Create("Sweep");
  camera->SetTargetPoint(&point.GetTransform());
  camera->CameraSpeed = 1000.0f;
  const engine::Camera& view = *camera->GetGameObject().GetComponent<engine::Camera>();
  const auto& frame = *static_cast<engine::HeadlessBackend&>(runtime_->GetBackend()).Frame();
  // The strips show where the borders stop the camera: it travels along all
  // four of them, with the target beyond each, and through the middle.
  std::vector<glm::vec2> targets;
  for (float x = -40.0f; x <= 200.0f; x += 6.0f)
    for (float y : {-100.0f, 4.0f, 100.0f}) targets.emplace_back(x, y);
  for (float y = -20.0f; y <= 30.0f; y += 2.0f)
    for (float x : {-200.0f, 300.0f}) targets.emplace_back(x, y);
  // The four corners come last, so that their pictures are kept for a person
  // to look at, strip or not.
  const glm::vec2 corners[] = {{-200.0f, 100.0f}, {300.0f, 100.0f}, {300.0f, -100.0f}, {-200.0f, -100.0f}};
  targets.insert(targets.end(), std::begin(corners), std::end(corners));
  const std::filesystem::path folder = std::filesystem::path(GAME_BINARY).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  const std::string level = std::filesystem::path(GetParam()).stem().string();
  int failures = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    point.GetTransform().SetPosition({targets[i], 0.0f});
    runtime_->RunFrame();
    runtime_->RunFrame();
    const std::size_t corner = i + std::size(corners) - targets.size();
    if (corner < std::size(corners))
      runtime_->SaveScreenshot(folder / (level + "_corner_" + std::to_string(corner + 1) + ".png"));
    const ClearArea clear = FindClear(frame, view.backgroundColor);
    if (clear.pixels == 0 || failures++ > 8) continue;
    const glm::vec3 at = camera->GetTransform().Position();
    ADD_FAILURE() << clear.pixels << " pixels of the clear colour in " << clear.box.w << " x " << clear.box.h << " at "
                  << clear.box.x << ", " << clear.box.y << " with the camera at " << at.x << ", " << at.y;
    runtime_->SaveScreenshot(folder / (level + "_strip_" + std::to_string(failures) + ".png"));
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelEdgesTest,
                         ::testing::Values("maps/level1.tmj", "maps/level2.tmj", "maps/level3.tmj", "maps/level4.tmj",
                                           "maps/level5.tmj"),
                         [](const ::testing::TestParamInfo<std::string>& level) {
                           return std::filesystem::path(level.param).stem().string();
                         });

}  // namespace
