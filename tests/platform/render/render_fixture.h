#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/headless/headless_backend.h"
#include "platform/render/screen.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace test {

// Writes a PNG of one colour, the way the art tools would.
inline void WriteSolidPng(const std::filesystem::path& file, int width, int height, SDL_Color color) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
}

// A picture converted to RGBA once, for reading many of its pixels.
class RgbaPixels {
 public:
  explicit RgbaPixels(const SDL_Surface& surface)
      : rgba_(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_RGBA32, 0)) {}
  RgbaPixels(const RgbaPixels&) = delete;
  RgbaPixels& operator=(const RgbaPixels&) = delete;
  ~RgbaPixels() { SDL_FreeSurface(rgba_); }

  // Counted from the bottom left like screen coordinates.
  glm::ivec4 At(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(rgba_->pixels) + (rgba_->h - 1 - y) * rgba_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* rgba_;
};

// RGBA of one pixel; RgbaPixels reads many for one conversion.
inline glm::ivec4 PixelAt(const SDL_Surface& surface, int x, int y) { return RgbaPixels(surface).At(x, y); }

// Compares colour channels, ignoring alpha, within `tolerance` each.
inline ::testing::AssertionResult ColorNear(glm::ivec4 actual, glm::ivec3 expected, int tolerance = 8) {
  const glm::ivec3 difference = glm::abs(glm::ivec3(actual) - expected);
  if (difference.x <= tolerance && difference.y <= tolerance && difference.z <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// A headless runtime over the fixture content that really draws, with a
// generated-content folder of its own holding a red and a blue sprite.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest()
      : generated_(std::filesystem::temp_directory_path() /
                   ("render_test_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    WriteSolidPng(generated_ / "sprites/render_red.png", 100, 100, {255, 0, 0, 255});
    WriteSolidPng(generated_ / "sprites/render_blue.png", 50, 50, {0, 0, 255, 255});
    engine::RuntimeOptions options;
    options.assets = FixtureAssets();
    options.generatedAssets = generated_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
  ~RenderTest() override {
    runtime_.reset();
    std::filesystem::remove_all(generated_);
  }

  engine::Runtime& Runtime() { return *runtime_; }
  engine::HeadlessBackend& Backend() { return static_cast<engine::HeadlessBackend&>(runtime_->GetBackend()); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }
  glm::ivec4 Pixel(int x, int y) { return PixelAt(*Backend().Frame(), x, y); }

  std::filesystem::path generated_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
