/*
 * Draws real frames without a window and checks the colours of single pixels, in the last frame
 * and in a saved PNG. ScreenshotTest loads the fixture scene and draws one frame before each test,
 * so the tests start with a finished picture. TiledScreenshotTest starts without that scene and
 * builds its own camera, tile picture and sprites.
 */
#include <fstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scenes/scene.h"
#include "render_fixture.h"

namespace {

class ScreenshotTest : public test::RenderTest {
 protected:
  // The base constructor has already written the pictures, so the sprites folder exists. The
  // description must be complete before the scene loads the sprite; the temporary stream closes
  // the file at the end of its statement.
  ScreenshotTest() {
    // The red sprite is described beside its picture: 2 units wide, pivot at its bottom left.
    std::ofstream(generated_ / "sprites/render_red.json") << R"({"pixels_per_unit": 50, "pivot": [0, 0]})";
    // An EXPECT, since googletest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(Runtime().GetScenes().LoadSceneNow(Runtime().GetProject().SceneIndex("render_basic")));
    Step();
  }
  // Searches the roots only, not their children. The first root of that name decides, and an
  // unknown name gives null.
  engine::Renderer* RendererOf(const std::string& name) {
    engine::Scene* scene = Runtime().GetScenes().FindLoaded("render_basic");
    for (std::size_t i = 0; i < scene->RootCount(); ++i)
      if (scene->Root(i).Name() == name) return scene->Root(i).GetComponent<engine::Renderer>();
    return nullptr;
  }
};

// Camera at the origin, 5 units half height: 72 pixels a unit, the origin at (640, 360).
struct PixelCase {
  const char* what;
  // Counted from the bottom left. A world point (x, y) is at (640 + 72x, 360 + 72y), so (424, 432)
  // is the point (-3, 1), the middle of the red sprite.
  int x, y;
  glm::ivec3 rgb;
};

TEST_F(ScreenshotTest, TheFixtureSceneDrawsSpritesAndAFadingLineWhereTheCameraSeesThem) {
  // The blue sprite spans 3.75 to 4.25, pixels 910 to 946, so 952 just misses it. Over a black
  // background a white line's brightness is its opacity: half transparent gives 128 of 255.
  const PixelCase cases[] = {
      {"red sprite, above and right of its bottom-left pivot at (-4, 0)", 424, 432, {255, 0, 0}},
      {"below the red sprite's pivot: background", 340, 350, {0, 0, 0}},
      {"blue sprite at (4, 0), half a unit wide", 928, 360, {0, 0, 255}},
      {"just outside the blue sprite", 952, 360, {0, 0, 0}},
      {"screen centre: background", 640, 360, {0, 0, 0}},
      {"line near its opaque start", 244, 144, {245, 245, 245}},
      {"line halfway, half transparent", 640, 144, {128, 128, 128}},
      {"line near its transparent end", 1036, 144, {10, 10, 10}},
  };
  for (const PixelCase& c : cases) EXPECT_TRUE(test::ColorNear(Pixel(c.x, c.y), c.rgb, 12)) << c.what;
}

TEST_F(ScreenshotTest, TheWrittenPngHoldsTheLastFrame) {
  const std::filesystem::path file = generated_ / "shot.png";
  ASSERT_TRUE(Runtime().SaveScreenshot(file));
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, engine::kLogicalScreenSize.x);
  EXPECT_EQ(shot->h, engine::kLogicalScreenSize.y);
  // Also shows that the file is not upside down: mirrored, this pixel would be the background
  // below the red sprite.
  EXPECT_TRUE(test::ColorNear(test::PixelAt(*shot, 424, 432), {255, 0, 0}));
  EXPECT_TRUE(test::ColorNear(test::PixelAt(*shot, 928, 360), {0, 0, 255}));
  SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, DrawingDecidesVisibilityLikeTheWindowlessRun) {
  EXPECT_TRUE(RendererOf("Red")->IsVisible());
  EXPECT_TRUE(RendererOf("Blue")->IsVisible());
  EXPECT_TRUE(RendererOf("Trace")->IsVisible());
  EXPECT_FALSE(RendererOf("Far")->IsVisible());
  // Blue is in the Foreground sorting layer, so it draws last.
  EXPECT_EQ(Runtime().GetRenderSystem().VisibleRenderers().back(), RendererOf("Blue"));
}

TEST_F(ScreenshotTest, AMissingPictureIsReportedOnceAndDrawnAsAPlaceholder) {
  // Capturing starts before the first load, the one that reports.
  engine::LogCapture log;
  const engine::Sprite* missing = Runtime().GetResources().LoadPath<engine::Sprite>("sprites/render_missing.png");
  const engine::Sprite* again = Runtime().GetResources().LoadPath<engine::Sprite>("sprites/render_missing.png");
  ASSERT_NE(missing, nullptr);
  // The second load returns the same sprite and does not look for the picture again, so there is
  // no second message.
  EXPECT_EQ(missing, again);
  EXPECT_TRUE(missing->IsPlaceholder());
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            std::vector<std::string>{"sprites/render_missing.png: picture not found, drawing a placeholder"});
}

}  // namespace

namespace {

class TiledScreenshotTest : public test::RenderTest {};

// Tile sums drift by a rounding error, and one uv past 1 used to make the whole
// sprite vanish: every size in the table must come out filled.
TEST_F(TiledScreenshotTest, TiledSpritesOfAnySizeDraw) {
  // At 0.64 units a tile, 16 and 12.8 take 25 and 20 whole tiles and 2.56 takes 4, while 2 takes
  // 3.125 and so ends in a cut tile.
  const glm::vec2 sizes[] = {{16.0f, 2.0f}, {16.0f, 0.64f}, {12.8f, 2.56f}, {12.8f, 2.0f}};
  auto& camera = engine::GameObject::Create("Camera");
  camera.GetTransform().SetLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().orthographicSize = 5.0f;
  // Must be written before the first LoadPath, which would otherwise return a placeholder.
  test::WriteSolidPng(generated_ / "sprites/tile64.png", 64, 64,
                      {0, 0, 255, 255});  // 0.64 units: not a binary fraction
  const engine::Sprite* tile = Runtime().GetResources().LoadPath<engine::Sprite>("sprites/tile64.png");
  ASSERT_NE(tile, nullptr);
  for (const glm::vec2 size : sizes) {
    auto& ground = engine::GameObject::Create("Ground");
    auto& sprite = ground.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(tile);
    sprite.SetDrawMode(engine::SpriteDrawMode::Tiled);
    sprite.SetSize(size);
    Step();
    EXPECT_TRUE(test::ColorNear(Pixel(640, 360), {0, 0, 255})) << size.x << " x " << size.y;
    engine::Destroy(ground);
    // The old sprite has to be gone before the next size is drawn, or it would fill the centre
    // pixel and hide a sprite that vanished.
    Step();
  }
}

}  // namespace
