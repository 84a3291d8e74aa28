/*
 * Checks that culling renderers as a group through a volume gives the same visibility as testing
 * each one by its own bounds. A rig of root, arm and hand is moved, turned and rearranged, and
 * after each frame its renderers are compared with that plain test. A frame has to run between a
 * change and its check. Further tests cover a volume too small for its parts, which is logged as
 * an error, and the draw order of parts that join, reorder or leave.
 */
#include "platform/render/cull_volume.h"

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/runtime_fixture.h"

namespace {

// The view is 5 units above and below the centre and 5 * 16 / 9 = 8.89 to the sides.
class CullVolumeTest : public test::RuntimeTest {
 protected:
  // Nothing is set on the camera, so the expected numbers below rest on its default size and
  // position.
  CullVolumeTest() { camera_ = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>(); }

  // A one-unit square `x` units right of its parent.
  engine::SpriteRenderer& Square(engine::Transform& parent, float x) {
    auto& renderer = engine::GameObject::Create("Square", &parent).AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&sprite_);
    renderer.GetTransform().SetLocalPosition({x, 0, 0});
    return renderer;
  }
  // A volume 6 units wide and 4 high on a root, an arm one unit right of it
  // and a hand one unit further: both well inside the box however the arm turns.
  struct Rig {
    // These refer to live objects, so a Rig must not be used once its root is destroyed.
    engine::Transform& root;
    engine::SpriteRenderer& arm;
    engine::SpriteRenderer& hand;
  };
  Rig MakeRig(bool withVolume = true) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    if (withVolume) root.AddComponent<engine::CullVolume>().SetBox({6, 4}, {0, 0});
    engine::SpriteRenderer& arm = Square(root.GetTransform(), 1);
    // The hand hangs on the arm, so turning the arm swings it round. With the root at x, the arm
    // is at x + 1 and the hand at x + 2; at 180 degrees the hand is back at x.
    return {root.GetTransform(), arm, Square(arm.GetTransform(), 1)};
  }
  // The reference answer, which takes no account of volumes. It reads the bounds and the view as
  // they are now, so call it after the frame whose result is being checked.
  bool Exact(const engine::SpriteRenderer& renderer) const {
    return renderer.IsActiveAndEnabled() && renderer.WorldBounds().Overlaps(camera_->ViewBounds());
  }
  void ExpectExact(const Rig& rig, const std::string& when) {
    EXPECT_EQ(rig.arm.IsVisible(), Exact(rig.arm)) << "arm, " << when;
    EXPECT_EQ(rig.hand.IsVisible(), Exact(rig.hand)) << "hand, " << when;
  }

  // 100 pixels make the one unit Square speaks of; four bytes of 255 a pixel make it opaque white.
  engine::Sprite sprite_{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)};
  engine::Camera* camera_;
};

TEST_F(CullVolumeTest, PartsUnderAVolumeAreExactlyAsVisibleAsTheirOwnBounds) {
  Rig rig = MakeRig();
  // The view ends at 8.89. With the root at 7.5 the arm spans 8 to 9 and crosses that edge, while
  // the hand spans 9 to 10 and is past it. At 8.6 and turned round, the arm starts at 9.1 and the
  // hand spans 8.1 to 9.1, so only the hand shows.
  struct Case {
    const char* where;
    float rootX;
    float armDegrees;  // the arm turns the hand round itself
    bool armVisible;
    bool handVisible;
  } cases[] = {
      {"the box wholly in view", 0, 0, true, true},
      {"the box across the right edge, the hand past it", 7.5f, 0, true, false},
      {"the box across the left edge, the arm past it", -10.5f, 0, false, true},
      {"far right, the arm turned round meanwhile", 30, 180, false, false},
      {"the box across the right edge, turned round", 8.6f, 180, false, true},
      {"the box wholly in view, turned up", 2, 90, true, true},
      {"far left", -40, 0, false, false},
  };
  for (const Case& c : cases) {
    rig.root.SetPosition({c.rootX, 0, 0});
    // The turn made at 30 happens out of view and still holds at 8.6, so a change made while the
    // rig is culled must not be lost.
    rig.arm.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(c.armDegrees), glm::vec3(0, 0, 1)));
    Step();
    // The table is worked out by hand, so it also catches an error in the bounds that Exact would
    // share.
    EXPECT_EQ(rig.arm.IsVisible(), c.armVisible) << c.where;
    EXPECT_EQ(rig.hand.IsVisible(), c.handVisible) << c.where;
    ExpectExact(rig, c.where);
  }
}

TEST_F(CullVolumeTest, APartFoundOutsideItsVolumeIsReportedOnceAndItsPartsAreCulledOneByOneFromThen) {
  engine::LogCapture log;
  Rig rig = MakeRig();
  // This box reaches 0.5 from the root, just where the arm begins, so arm and hand both lie
  // outside it.
  rig.root.GetGameObject().GetComponent<engine::CullVolume>()->SetBox({1, 1}, {0, 0});
  // The box across the right edge: the parts are worked out and found outside it.
  // Then wholly in view while the hand is not: only one by one tells.
  for (const float x : {8.5f, 8.6f, 0.0f, 5.5f, 7.5f, 8.5f}) {
    // At 7.5 the box spans 7 to 8, wholly in view, but the hand spans 9 to 10: trusting the box
    // would show it.
    rig.root.SetPosition({x, 0, 0});
    Step();
    ExpectExact(rig, "the root at " + std::to_string(x));
  }
  // Six frames and two parts outside still make a single message.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

// Whatever changes about a volume or the parts below it, visibility stays exact.
TEST_F(CullVolumeTest, VisibilityStaysExactWhenVolumesComeGoOrLoseTheirParts) {
  struct Case {
    const char* change;
    bool withVolume;
    std::function<void(Rig&)> apply;
  } cases[] = {
      {"the hand leaves for a far object", true,
       [](Rig& r) { r.hand.GetTransform().SetParent(&engine::GameObject::Create("Far").GetTransform(), false); }},
      {"the hand moves far from its arm under a new parent", true,
       [](Rig& r) {
         // From here on the hand no longer follows the root, so the root's volume must stop
         // deciding for it.
         engine::Transform& far = engine::GameObject::Create("Far").GetTransform();
         far.SetPosition({-30, 0, 0});
         r.hand.GetTransform().SetParent(&far, true);
       }},
      {"a volume is added over parts already shown", false,
       [](Rig& r) {
         r.root.GetGameObject().AddComponent<engine::CullVolume>().SetBox({6, 4}, {0, 0});
       }},
      {"the volume is destroyed", true,
       [](Rig& r) { engine::Destroy(*r.root.GetGameObject().GetComponent<engine::CullVolume>()); }},
      {"the hand is disabled", true, [](Rig& r) { r.hand.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    Rig rig = MakeRig(c.withVolume);
    rig.root.SetPosition({0, 0, 0});
    // This frame works out visibility before the change, so the change meets settled results and
    // not a fresh rig.
    Step();
    c.apply(rig);
    // Wholly in view, across the right edge, across the left edge, out of view, and back again.
    for (const float x : {0.0f, 7.5f, -10.5f, 30.0f, 0.0f}) {
      rig.root.SetPosition({x, 0, 0});
      Step();
      ExpectExact(rig, std::string(c.change) + ", the root at " + std::to_string(x));
    }
    // The hand may now hang under another object, which would outlive the root and stay in the
    // next case. Its topmost parent is looked up while the rig still exists, and destroyed
    // separately only if it is not the root.
    engine::Transform* top = &rig.hand.GetTransform();
    while (top->Parent()) top = top->Parent();
    engine::Destroy(rig.root.GetGameObject());
    if (top != &rig.root) engine::Destroy(top->GetGameObject());
    Step();
  }
}

TEST_F(CullVolumeTest, AVolumeWhollyInViewFrameAfterFrameShowsWhatJoinsItReordersOrLeavesIt) {
  Rig rig = MakeRig();
  auto drawn = [&] {
    std::vector<const engine::Renderer*> order;
    // The list can hold null entries, which are no part of the order.
    for (const engine::Renderer* r : runtime_->GetRenderSystem().VisibleRenderers())
      if (r != nullptr) order.push_back(r);
    return order;
  };
  // Several frames without a change, so that what follows happens to a volume that was already
  // wholly in view.
  for (int i = 0; i < 3; ++i) Step();
  ASSERT_EQ(drawn(), (std::vector<const engine::Renderer*>{&rig.arm, &rig.hand}));

  engine::SpriteRenderer& joined = Square(rig.root, -1);
  Step();
  EXPECT_EQ(drawn(), (std::vector<const engine::Renderer*>{&rig.arm, &rig.hand, &joined}));
  // A higher order draws later: the arm moves to the end and the other two keep their order.
  rig.arm.SetSortingOrder(5);
  Step();
  EXPECT_EQ(drawn(), (std::vector<const engine::Renderer*>{&rig.hand, &joined, &rig.arm}));
  rig.hand.SetEnabled(false);
  Step();
  EXPECT_EQ(drawn(), (std::vector<const engine::Renderer*>{&joined, &rig.arm}));
  rig.root.SetPosition({30, 0, 0});
  Step();
  EXPECT_TRUE(drawn().empty());
  rig.root.SetPosition({0, 0, 0});
  Step();
  // The list is read after a second frame in view. The hand, disabled before the rig went away,
  // must not return with it.
  Step();
  EXPECT_EQ(drawn(), (std::vector<const engine::Renderer*>{&joined, &rig.arm}));
  EXPECT_TRUE(rig.arm.IsVisible() && joined.IsVisible() && !rig.hand.IsVisible());
}

}  // namespace
