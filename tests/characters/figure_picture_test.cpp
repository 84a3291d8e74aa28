// What the player sees of a figure: drawn headless over the shipped content,
// and kept as screenshots beside the test program.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "characters/character_test_support.h"
#include "platform/headless/headless_backend.h"
#include "platform/objects/instantiate.h"
#include "platform/render/camera.h"
#include "platform/render/render_fixture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace {

class FigurePictureTest : public test::GameContentTest {
 protected:
  FigurePictureTest() : GameContentTest(std::make_unique<engine::HeadlessBackend>()) {
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.5f, -10.0f});
    camera_ = &camera.AddComponent<engine::Camera>();
    camera_->orthographicSize = 1.5f;
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/sound_controller.json"));
  }

  int Plays(const std::string& clip) const {
    const auto& counts = runtime_->GetAudio().PlayCounts();
    const auto it = counts.find(clip);
    return it == counts.end() ? 0 : it->second;
  }

  // Keeps the last frame as `name`.png for a person to look at.
  const SDL_Surface& Picture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(GAME_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    runtime_->SaveScreenshot(folder / (name + ".png"));
    return *static_cast<engine::HeadlessBackend&>(runtime_->GetBackend()).Frame();
  }

  // Pixels of the figure (anything but the clear colour) in a world box, or
  // with `white` only the near-white ones.
  int FigurePixels(const SDL_Surface& picture, glm::vec2 from, glm::vec2 to, bool white = false) const {
    const glm::vec3 low = camera_->WorldToScreenPoint({from, 0.0f});
    const glm::vec3 high = camera_->WorldToScreenPoint({to, 0.0f});
    const engine::Color clear = camera_->backgroundColor;
    const glm::ivec3 background(clear.r * 255.0f + 0.5f, clear.g * 255.0f + 0.5f, clear.b * 255.0f + 0.5f);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGBA32, 0);
    int count = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
      for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
        const glm::ivec3 pixel(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
        const glm::ivec3 difference = glm::abs(pixel - background);
        count += white ? std::min({pixel.x, pixel.y, pixel.z}) > 235
                       : std::max({difference.x, difference.y, difference.z}) > 6;
      }
    }
    SDL_FreeSurface(rgba);
    return count;
  }

  // On the ground in the middle of the view, aiming right.
  game::Character& StandingHero() {
    Ground(0.0f, 0.0f, 20.0f);
    game::Character& hero = Hero({0.0f, 0.02f, 0.0f});
    input_->aimPos = {5.0f, 0.8f};
    Step(20);
    return hero;
  }

  engine::Camera* camera_ = nullptr;
};

// The head and the gun arm lie with the torso instead of standing beside it.
TEST_F(FigurePictureTest, ADeadBodyLiesAsOneFigure) {
  game::Character& hero = StandingHero();
  // Where the upright figure has its head and its gun arm.
  const glm::vec2 headFrom(-0.15f, 0.8f), headTo(0.15f, 1.1f);
  const glm::vec2 armFrom(0.15f, 0.6f), armTo(0.6f, 0.85f);
  const SDL_Surface& alive = Picture("figure_alive");
  ASSERT_GT(FigurePixels(alive, headFrom, headTo), 200);
  ASSERT_GT(FigurePixels(alive, armFrom, armTo), 100);

  hero.SetDamage(1000.0f);
  Step(90);
  const SDL_Surface& dead = Picture("figure_dead");
  EXPECT_LT(FigurePixels(dead, headFrom, headTo), 10) << "the head stays up";
  EXPECT_LT(FigurePixels(dead, armFrom, armTo), 10) << "the gun arm stays up";
  EXPECT_GT(FigurePixels(dead, {-1.2f, 0.0f}, {0.3f, 0.45f}), 1500) << "the body lies on the ground";
}

// A hit reads at once: the figure flashes white for a few frames and thuds.
TEST_F(FigurePictureTest, AHitFlashesTheFigureWhiteForAMoment) {
  game::Character& hero = StandingHero();
  const glm::vec2 from(-0.3f, 0.05f), to(0.3f, 1.1f);
  ASSERT_LT(FigurePixels(Picture("figure_before_hit"), from, to, true), 50);
  hero.SetDamage(10.0f);
  Step();
  EXPECT_GT(FigurePixels(Picture("figure_hit"), from, to, true), 2000) << "white";
  EXPECT_EQ(Plays("hit_body"), 1);
  Step(20);
  EXPECT_LT(FigurePixels(Picture("figure_after_hit"), from, to, true), 50) << "back to its colours";
}

}  // namespace
