#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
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
    if (GetParam())
      options.backend = std::make_unique<engine::HeadlessBackend>();
    else
      options.backend = std::make_unique<test::SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    camera_ = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  }

  // A one-unit square at `position`.
  engine::SpriteRenderer& Square(glm::vec2 position) {
    // The renderer belongs to its game object, so the reference is good until that object is
    // destroyed. Squares share sprite_ by pointer and reach half a unit from `position` each way.
    auto& renderer = engine::GameObject::Create("Square").AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&sprite_);
    renderer.GetTransform().SetPosition({position, 0.0f});
    return renderer;
  }
  // A moved square or camera shows in IsVisible() once a frame has run, so this goes between such
  // a change and its check.
  void Step() { runtime_->RunFrame(); }

  // Stands above runtime_ because members are destroyed in reverse order: the runtime, whose back
  // end was given this address and whose renderers point at sprite_, has to go first.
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
      {{0, 0}, true},    {{9.3f, 0}, true},  {{9.5f, 0}, false},  {{-9.5f, 0}, false},
      {{0, 5.4f}, true}, {{0, 5.6f}, false}, {{0, -5.6f}, false}, {{9.3f, 5.4f}, true},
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
  // All three must start visible, or the later false answers would prove nothing about disabling
  // and deactivating.
  ASSERT_TRUE(disabled.IsVisible() && inactive.IsVisible() && shown.IsVisible());

  disabled.SetEnabled(false);
  inactive.GetGameObject().SetActive(false);
  // Switching off takes effect at once, without a frame in between; the same checks after Step()
  // show that the frame does not bring them back.
  EXPECT_FALSE(disabled.IsVisible());
  EXPECT_FALSE(inactive.IsVisible());
  Step();
  EXPECT_FALSE(disabled.IsVisible());
  EXPECT_FALSE(inactive.IsVisible());
  EXPECT_TRUE(shown.IsVisible());

  // This is the sole camera, so no main camera is left, and a renderer that is itself still
  // enabled has no view to be visible in.
  camera_->SetEnabled(false);
  Step();
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  EXPECT_FALSE(shown.IsVisible());
}

TEST_P(VisibilityTest, VisibleRenderersDrawBySortingLayerThenOrderThenCreation) {
  // Made first, in view only later.
  engine::SpriteRenderer& comesIntoView = Square({20, 0});
  comesIntoView.SetSortingOrder(1);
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

  // The order is kept from frame to frame: what comes into view and what is
  // given a new order take their places among the others.
  comesIntoView.GetTransform().SetPosition({0, 0, 0});
  second.SetSortingOrder(-1);
  foreground.SetSortingLayerName("Background");
  Step();
  EXPECT_EQ(
      runtime_->GetRenderSystem().VisibleRenderers(),
      (std::vector<engine::Renderer*>{&foreground, &background, &second, &comesIntoView, &firstOfTwo, &secondOfTwo}));
  // A new order given and taken back within a frame leaves one entry; one
  // given as the renderer leaves the view leaves none.
  firstOfTwo.SetSortingOrder(7);
  firstOfTwo.SetSortingOrder(1);
  secondOfTwo.SetSortingOrder(3);
  secondOfTwo.GetTransform().SetPosition({20, 0, 0});
  Step();
  EXPECT_EQ(runtime_->GetRenderSystem().VisibleRenderers(),
            (std::vector<engine::Renderer*>{&foreground, &background, &second, &comesIntoView, &firstOfTwo}));
  EXPECT_FALSE(secondOfTwo.IsVisible());
}

// Whatever changes about a renderer or the objects above it while it is off
// screen, its visibility is exactly "its bounds overlap the view", right at the
// view's edge too.
TEST_P(VisibilityTest, VisibilityStaysExactWhenAFarRendererChanges) {
  // A limb one unit right of its joint, on a root that starts at x 9.5: the
  // limb covers x 10..11, just right of the view's edge at 8.89.
  struct Rig {
    engine::Transform& root;
    engine::Transform& joint;
    engine::SpriteRenderer& limb;
  };
  const engine::Sprite wide{3000, 100, std::vector<std::uint8_t>(3000 * 100 * 4, 255)};
  struct Case {
    const char* change;
    std::function<void(Rig&)> apply;
    bool visible;
  } cases[] = {
      {"the root comes into view",
       [](Rig& r) {
         r.root.SetPosition({-1, 0, 0});
       },
       true},
      {"the root stops just outside",
       [](Rig& r) {
         r.root.SetPosition({8.394f, 0, 0});
       },
       false},
      {"the root stops just inside",
       [](Rig& r) {
         r.root.SetPosition({8.384f, 0, 0});
       },
       true},
      {"the root turns round",
       [](Rig& r) { r.root.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1))); }, true},
      {"the root is mirrored",
       [](Rig& r) {
         r.root.SetLocalScale({-1, 1, 1});
       },
       true},
      {"the joint moves",
       [](Rig& r) {
         r.joint.SetLocalPosition({-10, 0, 0});
       },
       true},
      {"the limb moves",
       [](Rig& r) {
         r.limb.GetTransform().SetLocalPosition({-10, 0, 0});
       },
       true},
      {"the limb leaves its parent", [](Rig& r) { r.limb.GetTransform().SetParent(nullptr, false); }, true},
      {"the joint changes parent",
       [](Rig& r) { r.joint.SetParent(&engine::GameObject::Create("Near").GetTransform(), false); }, true},
      {"the limb is stretched",
       [](Rig& r) {
         r.limb.SetDrawMode(engine::SpriteDrawMode::Sliced);
         r.limb.SetSize({30, 1});
       },
       true},
      {"the limb gets a wide sprite", [&wide](Rig& r) { r.limb.SetSprite(&wide); }, true},
      {"the limb is disabled as it comes into view",
       [](Rig& r) {
         r.limb.SetEnabled(false);
         r.root.SetPosition({-1, 0, 0});
       },
       false},
      {"the limb is deactivated as it comes into view",
       [](Rig& r) {
         r.limb.GetGameObject().SetActive(false);
         r.root.SetPosition({-1, 0, 0});
       },
       false},
  };
  const auto exact = [this](const engine::SpriteRenderer& limb) {
    return limb.IsActiveAndEnabled() && limb.WorldBounds().Overlaps(camera_->ViewBounds());
  };
  for (const Case& c : cases) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& joint = engine::GameObject::Create("Joint", &root.GetTransform());
    engine::SpriteRenderer& limb = Square({0, 0});
    limb.GetTransform().SetParent(&joint.GetTransform(), false);
    limb.GetTransform().SetLocalPosition({1, 0, 0});
    Rig rig{root.GetTransform(), joint.GetTransform(), limb};
    for (const float x : {9.5f, 9.6f, 9.5f}) {
      root.GetTransform().SetPosition({x, 0, 0});
      Step();
      ASSERT_FALSE(limb.IsVisible()) << c.change;
    }
    c.apply(rig);
    Step();
    EXPECT_EQ(limb.IsVisible(), c.visible) << c.change;
    EXPECT_EQ(limb.IsVisible(), exact(limb)) << c.change;
    // And out again wherever it went, when the root can take it.
    root.GetTransform().SetPosition(root.GetTransform().Position() + glm::vec3(40, 0, 0));
    Step();
    EXPECT_EQ(limb.IsVisible(), exact(limb)) << c.change << ", then moved away";
    engine::Transform* top = &limb.GetTransform();
    while (top->Parent()) top = top->Parent();
    engine::Destroy(root);
    if (&top->GetGameObject() != &root) engine::Destroy(top->GetGameObject());
    Step();
  }
}

// Renderers are filed by place in columns; the ones no column suits (wider than
// many columns, far out, not a number) are still exactly visible or not.
TEST_P(VisibilityTest, RenderersOfAnyWidthAndPlaceAreExactlyVisible) {
  struct Case {
    const char* what;
    glm::vec2 position;
    glm::vec2 size;
    bool visible;
  } cases[] = {
      {"wider than the grid files, across the view", {0, 0}, {500, 1}, true},
      {"wider than the grid files, above the view", {0, 20}, {500, 1}, false},
      {"across many columns, ending inside the view", {-40, 0}, {80.1f, 1}, true},
      {"far out", {1e9f, 0}, {1, 1}, false},
      {"far out and wide enough to reach the view", {-1e9f, 0}, {2.1e9f, 1}, true},
      {"not a number", {std::nanf(""), 0}, {1, 1}, false},
  };
  std::vector<engine::SpriteRenderer*> renderers;
  for (const Case& c : cases) {
    engine::SpriteRenderer& renderer = Square(c.position);
    renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
    renderer.SetSize(c.size);
    renderers.push_back(&renderer);
  }
  Step();
  for (std::size_t i = 0; i < renderers.size(); ++i)
    EXPECT_EQ(renderers[i]->IsVisible(), cases[i].visible) << cases[i].what;
  // The camera moving along them keeps each answer exact.
  for (const float x : {30.0f, -300.0f, 0.0f}) {
    camera_->GetTransform().SetPosition({x, 0, -10});
    Step();
    for (engine::SpriteRenderer* renderer : renderers)
      EXPECT_EQ(renderer->IsVisible(), renderer->WorldBounds().Overlaps(camera_->ViewBounds()))
          << renderer->GetTransform().Position().x << " at " << x;
  }
}

TEST_P(VisibilityTest, ADestroyedFarRendererIsNeverDrawn) {
  engine::GameObject& root = engine::GameObject::Create("Root");
  engine::SpriteRenderer& limb = Square({0, 0});
  limb.GetTransform().SetParent(&root.GetTransform(), false);
  // Two frames at different places off screen let the renderer be handled as a moving far one
  // before it goes.
  for (const float x : {20.0f, 21.0f}) {
    root.GetTransform().SetPosition({x, 0, 0});
    Step();
  }
  engine::Destroy(limb.GetGameObject());
  // Brings the place where the limb hung into view in the same frame as its destruction, so a
  // leftover entry for it would show up in the list.
  root.GetTransform().SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(runtime_->GetRenderSystem().VisibleRenderers().empty());
}

TEST_P(VisibilityTest, ASleeperWaitingForARendererWakesWhenItIsSeenOrGone) {
  // What happens to a far square after the sleeper starts waiting, and
  // whether the sleeper's hooks still rest a frame later.
  struct Case {
    const char* name;
    std::function<void(engine::SpriteRenderer&)> then;
    bool stillResting;
  } cases[] = {
      {"stays far", [](engine::SpriteRenderer&) {}, true},
      {"moves far",
       [](engine::SpriteRenderer& r) {
         r.GetTransform().SetPosition({40, 0, 0});
       },
       true},
      {"comes into view",
       [](engine::SpriteRenderer& r) {
         r.GetTransform().SetPosition({8, 0, 0});
       },
       false},
      {"is disabled", [](engine::SpriteRenderer& r) { r.SetEnabled(false); }, false},
      {"is destroyed", [](engine::SpriteRenderer& r) { engine::Destroy(r.GetGameObject()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SpriteRenderer& square = Square({20, 0});
    auto& sleeper = engine::GameObject::Create("Sleeper").AddComponent<engine::Behaviour>();
    Step();
    sleeper.SetHooksResting(true);
    square.WakeWhenSeen(sleeper);
    c.then(square);
    Step();
    EXPECT_EQ(runtime_->GetWorld().HooksResting(sleeper), c.stillResting);
  }
  // One already in view wakes its sleeper at once.
  engine::SpriteRenderer& near = Square({0, 0});
  auto& sleeper = engine::GameObject::Create("Sleeper").AddComponent<engine::Behaviour>();
  Step();
  sleeper.SetHooksResting(true);
  near.WakeWhenSeen(sleeper);
  EXPECT_FALSE(runtime_->GetWorld().HooksResting(sleeper));
}

INSTANTIATE_TEST_SUITE_P(DrawingAndNot, VisibilityTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& drawing) {
                           return drawing.param ? "SoftwareDrawing" : "NoDrawing";
                         });

}  // namespace
