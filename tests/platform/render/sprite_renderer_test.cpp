#include <fstream>

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"
#include "support/runtime_fixture.h"

namespace {

class SpriteRendererTest : public test::RuntimeTest {
 protected:
  // 200 x 100 pixels at 100 a unit: 2 x 1 units, pivot in the middle.
  engine::Sprite sprite_{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)};
};

void ExpectBounds(const engine::Bounds2D& bounds, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(bounds.min.x, min.x, 1e-4f) << what;
  EXPECT_NEAR(bounds.min.y, min.y, 1e-4f) << what;
  EXPECT_NEAR(bounds.max.x, max.x, 1e-4f) << what;
  EXPECT_NEAR(bounds.max.y, max.y, 1e-4f) << what;
}

TEST_F(SpriteRendererTest, TheDrawModeDecidesTheDrawnSizeAndBounds) {
  auto& renderer = engine::GameObject::Create("Bar").AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(&sprite_);
  renderer.SetSize({5, 0.5f});
  renderer.GetTransform().SetPosition({1, 1, 0});
  struct Case {
    engine::SpriteDrawMode mode;
    glm::vec2 min, max;
  } cases[] = {
      {engine::SpriteDrawMode::Simple, {0, 0.5f}, {2, 1.5f}},  // the picture's size; `size` does not apply
      {engine::SpriteDrawMode::Sliced, {-1.5f, 0.75f}, {3.5f, 1.25f}},
      {engine::SpriteDrawMode::Tiled, {-1.5f, 0.75f}, {3.5f, 1.25f}},
  };
  for (const Case& c : cases) {
    renderer.SetDrawMode(c.mode);
    ExpectBounds(renderer.WorldBounds(), c.min, c.max, std::string(engine::EnumName(c.mode)));
  }
}

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleAndAMirroredParent) {
  sprite_.SetPivot({0, 0});
  auto& root = engine::GameObject::Create("Character");
  root.GetTransform().SetPosition({10, 0, 0});
  auto& body = engine::GameObject::Create("Body", &root.GetTransform()).AddComponent<engine::SpriteRenderer>();
  body.SetSprite(&sprite_);
  body.GetTransform().SetLocalPosition({1, 0, 0});
  ExpectBounds(body.WorldBounds(), {11, 0}, {13, 1}, "facing right");
  root.GetTransform().SetLocalScale({-1, 1, 1});
  ExpectBounds(body.WorldBounds(), {7, 0}, {9, 1}, "mirrored by the root");
  body.GetTransform().SetLocalScale({1, 2, 1});
  ExpectBounds(body.WorldBounds(), {7, 0}, {9, 2}, "mirrored and stretched");
}

class SpriteFileTest : public test::RenderTest {
 protected:
  const engine::Sprite* Load(const std::string& path) { return Runtime().GetResources().LoadPath<engine::Sprite>(path); }
};

TEST_F(SpriteFileTest, TheDescriptionBesideThePictureSetsUnitsPivotAndBorders) {
  std::ofstream(generated_ / "sprites/render_blue.json")
      << R"({"pixels_per_unit": 25, "pivot": [0.5, 0], "border": [4, 5, 6, 7]})";
  const engine::Sprite* blue = Load("sprites/render_blue.png");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->Width(), 50);
  EXPECT_EQ(blue->Size(), glm::vec2(2, 2));
  EXPECT_EQ(blue->Pivot(), glm::vec2(0.5f, 0));
  EXPECT_EQ(blue->Border(), glm::vec4(4, 5, 6, 7));
  const engine::Sprite* red = Load("sprites/render_red.png");  // no description: the defaults
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Size(), glm::vec2(1, 1));
  EXPECT_EQ(red->Pivot(), glm::vec2(0.5f, 0.5f));
}

TEST_F(SpriteFileTest, AManifestDescribesPicturesWithoutOwnDescription) {
  std::ofstream(generated_ / "manifest.json") << R"({"pixels_per_unit": 50, "files": [
      {"path": "sprites/render_red.png", "kind": "sprite", "width": 100, "height": 100, "pivot": [0.25, 0.0]}]})";
  const engine::Sprite* red = Load("sprites/render_red.png");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Size(), glm::vec2(2, 2));
  EXPECT_EQ(red->Pivot(), glm::vec2(0.25f, 0));
}

TEST_F(SpriteFileTest, ABrokenDescriptionIsReportedAndThePictureKeepsItsDefaults) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"pixels_per_unit": 0})", "sprites/render_red.json/pixels_per_unit: expected a positive number up to 1000000"},
      {R"({"pixels_per_unit": 1e300})", "sprites/render_red.json/pixels_per_unit: expected a positive number up to 1000000"},
      {R"({"pixels_per_unit": 1e400})",
       "sprites/render_red.json: not valid JSON: line 1, column 25: expected a number within the range of a double, got 1e400"},
      {R"({"pivot": [1]})", "sprites/render_red.json/pivot: expected [x, y] of numbers from -1000000 to 1000000"},
      {R"({"pivot": [0.5, -1e39]})", "sprites/render_red.json/pivot: expected [x, y] of numbers from -1000000 to 1000000"},
      {R"({"border": [1, 2, -3, 4]})", "sprites/render_red.json/border/2: expected a number of pixels"},
      {R"({"pivots": [0, 0]})", "sprites/render_red.json: unknown key \"pivots\""},
  };
  for (const auto& c : cases) {
    std::ofstream(generated_ / "sprites/render_red.json") << c.json;
    engine::LogCapture log;
    auto sprite = engine::Sprite::Read(generated_ / "sprites/render_red.png", "sprites/render_red.png");
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{c.error}) << c.json;
    EXPECT_EQ(sprite->Size(), glm::vec2(1, 1)) << c.json;
  }
}

TEST_F(SpriteFileTest, APlaceholderIsDrawnWhereAPictureIsMissing) {
  engine::LogCapture log;
  engine::GameObject::Create("Camera").AddComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
  auto& renderer = engine::GameObject::Create("Lost").AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(Load("sprites/render_nowhere.png"));
  Step();
  // Half a unit (36 pixels) around the screen centre, in checks of 9 pixels,
  // magenta at the top left and black beside it.
  EXPECT_TRUE(test::ColorNear(Pixel(626, 374), {255, 0, 255}));
  EXPECT_TRUE(test::ColorNear(Pixel(635, 374), {0, 0, 0}));
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
