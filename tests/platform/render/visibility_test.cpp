#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/runtime_fixture.h"

namespace {

// The same checks with a back end that draws nothing and with the headless one
// that draws into a software surface: visibility must not depend on drawing.
class VisibilityTest : public ::testing::TestWithParam<bool> {
 protected:
  VisibilityTest() {
    engine::RuntimeOptions options;
    options.assets = test::FixtureAssets();
    if (GetParam()) options.backend = std::make_unique<engine::HeadlessBackend>();
    else options.backend = std::make_unique<test::SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    camera_ = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  }

  // A one-unit square at `position`.
  engine::SpriteRenderer& Square(glm::vec2 position) {
    auto& renderer = engine::GameObject::Create("Square").AddComponent<engine::SpriteRenderer>();
    renderer.sprite = &sprite_;
    renderer.GetTransform().SetPosition({position, 0.0f});
    return renderer;
  }
  void Step() { runtime_->RunFrame(); }

  float frameSeconds_ = 1.0f / 60.0f;
  engine::Sprite sprite_{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)};
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Camera* camera_;
};

TEST_P(VisibilityTest, ARendererIsVisibleWhenItsBoundsOverlapTheMainCamerasView) {
  // The view is 5 units above and below the centre and 5 * 16 / 9 = 8.89 to the sides.
  struct Case {
    glm::vec2 position;
    bool visible;
  } cases[] = {
      {{0, 0}, true},     {{9.3f, 0}, true},  {{9.5f, 0}, false}, {{-9.5f, 0}, false},
      {{0, 5.4f}, true},  {{0, 5.6f}, false}, {{0, -5.6f}, false}, {{9.3f, 5.4f}, true},
  };
  std::vector<engine::SpriteRenderer*> squares;
  for (const Case& c : cases) squares.push_back(&Square(c.position));
  Step();
  for (std::size_t i = 0; i < squares.size(); ++i)
    EXPECT_EQ(squares[i]->IsVisible(), cases[i].visible) << cases[i].position.x << ", " << cases[i].position.y;

  // Moving the camera brings the far ones in and the near ones out.
  camera_->GetTransform().SetPosition({10, 0, -10});
  Step();
  EXPECT_FALSE(squares[0]->IsVisible());
  EXPECT_TRUE(squares[2]->IsVisible());
}

TEST_P(VisibilityTest, DisabledInactiveAndCameralessRenderersAreNotVisible) {
  engine::SpriteRenderer& disabled = Square({0, 0});
  engine::SpriteRenderer& inactive = Square({0, 0});
  engine::SpriteRenderer& shown = Square({0, 0});
  Step();
  ASSERT_TRUE(disabled.IsVisible() && inactive.IsVisible() && shown.IsVisible());

  disabled.SetEnabled(false);
  inactive.GetGameObject().SetActive(false);
  EXPECT_FALSE(disabled.IsVisible());
  EXPECT_FALSE(inactive.IsVisible());
  Step();
  EXPECT_FALSE(disabled.IsVisible());
  EXPECT_FALSE(inactive.IsVisible());
  EXPECT_TRUE(shown.IsVisible());

  camera_->SetEnabled(false);
  Step();
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  EXPECT_FALSE(shown.IsVisible());
}

TEST_P(VisibilityTest, VisibleRenderersDrawBySortingLayerThenOrderThenCreation) {
  engine::SpriteRenderer& foreground = Square({0, 0});
  foreground.SetSortingLayerName("Foreground");
  engine::SpriteRenderer& second = Square({0, 0});
  second.SetSortingOrder(2);
  engine::SpriteRenderer& firstOfTwo = Square({0, 0});
  firstOfTwo.SetSortingOrder(1);
  engine::SpriteRenderer& secondOfTwo = Square({0, 0});
  secondOfTwo.SetSortingOrder(1);
  engine::SpriteRenderer& background = Square({0, 0});
  background.SetSortingLayerName("Background");
  background.SetSortingOrder(50);
  Step();
  EXPECT_EQ(runtime_->GetRenderSystem().VisibleRenderers(),
            (std::vector<engine::Renderer*>{&background, &firstOfTwo, &secondOfTwo, &second, &foreground}));
}

INSTANTIATE_TEST_SUITE_P(DrawingAndNot, VisibilityTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "SoftwareDrawing" : "NoDrawing"; });

}  // namespace
