// The small components scenes use for screen-relative layout, delayed hiding,
// hand placement, growth and animation hooks.
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "menus/keep_small_size.h"
#include "menus/left_hand_manager.h"
#include "menus/resize_position.h"
#include "menus/self_destroy.h"
#include "menus/to_animation_state.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/state_behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

// Puts one small component at a time on a fresh object, steps frames and compares the object's
// size, place, activity or animator state with values worked out by hand. Delays are tested from
// both sides: one check just before the time is up, one just after. Element supplies the canvas
// for the UI cases.
class LayoutHelpersTest : public test::RuntimeTest {
 protected:
  // A UI element on a canvas as large as a screen of `screen` pixels.
  engine::GameObject& Element(glm::vec2 screen) {
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Reference size and screen size are equal, so one canvas unit is one pixel and the expected
    // sizes can be read as pixels.
    canvas.referenceResolution = screen;
    canvas.SetScreenSize(screen);
    engine::GameObject& element = engine::GameObject::Create("Element", &root.GetTransform());
    element.AddComponent<engine::RectTransform>();
    return element;
  }
  // Rounds to the nearest frame. With frames of 1/60 second, 4.9 seconds is 294 frames; without
  // the added half, a quotient of 293.9999 would be cut to 293.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / frameSeconds_ + 0.5f)); }
};

TEST_F(LayoutHelpersTest, ResizePositionSizesUiRectanglesAsSharesOfTheScreen) {
  struct Case {
    const char* name;
    float widthPortion;
    bool fullScreen;
    bool webcam;
    glm::vec2 expected;
  };
  // Half width is 1920 * 50 / 100 = 960. In the turned picture the axes change places: the width
  // becomes the screen's 1080, and the height, 2112, is 1920 and a tenth more.
  const Case cases[] = {
      {"default portions", 100, false, false, {1920, 1080}},
      {"half width", 50, false, false, {960, 1080}},
      {"full screen", 100, true, false, {1920, 1080}},
      {"camera picture a quarter turned", 100, true, true, {1080, 2112}},
  };
  for (const Case& c : cases) {
    engine::GameObject& element = Element({1920, 1080});
    auto& resize = element.AddComponent<game::ResizePosition>();
    resize.doResize = true;
    resize.widthPortion = c.widthPortion;
    resize.isFullScreen = c.fullScreen;
    resize.isWebcamTexture = c.webcam;
    resize.customPosition = {12, 34, 0};
    Step();
    // The screen is taken in hundredths first, so the size is exact to a float's precision only.
    EXPECT_LT(glm::distance(element.GetComponent<engine::RectTransform>()->sizeDelta, c.expected), 1e-3f) << c.name;
    // The custom position is expected only in the full screen cases, and only its x and y count.
    if (c.fullScreen) {
      EXPECT_EQ(element.GetComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(12, 34)) << c.name;
    }
  }
}

TEST_F(LayoutHelpersTest, ResizePositionScalesAndPlacesWorldObjectsAsSharesOfTheCameraView) {
  // The orthographic size is half the view's height, so the view is 10 units high and 10 * aspect
  // wide.
  engine::GameObject::Create("Camera").AddComponent<engine::Camera>().orthographicSize = 5.0f;
  Step();  // the main camera is chosen when a frame is drawn
  const float aspect =
      static_cast<float>(engine::kLogicalScreenSize.x) / static_cast<float>(engine::kLogicalScreenSize.y);
  for (bool sprite : {false, true}) {
    engine::GameObject& object = engine::GameObject::Create("World");
    auto& resize = object.AddComponent<game::ResizePosition>();
    resize.isNormalTransform = true;
    resize.isSprite = sprite;
    resize.doResize = true;
    resize.doPosition = true;
    resize.widthPortion = 50.0f;
    resize.positionInWidth = 25.0f;
    resize.positionInHeight = -10.0f;
    Step();
    // A width portion of 50 gives half the view's width, but for a sprite half its height: 10 *
    // 0.5 = 5. The untouched height portion gives the full 10.
    const glm::vec3 expectedScale(sprite ? 5.0f : 10.0f * aspect * 0.5f, 10.0f, 0.0f);
    EXPECT_LT(glm::distance(object.GetTransform().LocalScale(), expectedScale), 1e-4f) << sprite;
    // The position takes 25 percent of the width and -10 percent of the height, 10 * -0.1 = -1,
    // measured from the centre.
    EXPECT_LT(glm::distance(object.GetTransform().LocalPosition(), glm::vec3(10.0f * aspect * 0.25f, -1.0f, 1.0f)),
              1e-4f)
        << sprite;
  }
}

TEST_F(LayoutHelpersTest, TheFontRuleTruncatesTheScreenWidthTimesItsMultiplier) {
  engine::GameObject& element = Element({1280, 720});
  auto& text = element.AddComponent<engine::Text>();
  auto& resize = element.AddComponent<game::ResizePosition>();
  resize.doResize = true;
  resize.isText = true;
  Step();
  // Any product from 19 up to, but not including, 20 gives this size, as the fraction is dropped
  // and not rounded.
  EXPECT_EQ(text.fontSize, 19.0f);
  resize.takeScreenSize();
  EXPECT_EQ(resize.screenWidth, 1280.0f);
  EXPECT_EQ(resize.screenHeight, 720.0f);
}

TEST_F(LayoutHelpersTest, SelfDestroyHidesItsObjectOnceAndLeavesItInTheScene) {
  engine::GameObject& hint = engine::GameObject::Create("Hint");
  hint.AddComponent<game::SelfDestroy>();
  StepSeconds(4.9f);
  EXPECT_TRUE(hint.ActiveSelf());
  // 5.1 seconds have now passed in all, so the default delay must end between the two checks.
  StepSeconds(0.2f);
  EXPECT_FALSE(hint.ActiveSelf());
  // Shown again, the object must outlast twice the first delay: the hiding does not start over on
  // activation.
  hint.SetActive(true);
  StepSeconds(10.0f);
  EXPECT_TRUE(hint.ActiveSelf());
}

TEST_F(LayoutHelpersTest, KeepSmallSizeGrowsByItsSizeEveryFrame) {
  for (float size : {1.0f, 0.0f}) {
    engine::GameObject& object = engine::GameObject::Create("Grown");
    object.AddComponent<game::KeepSmallSize>().size = size;
    Step(3);
    // The size is added on each axis in each of the three frames: 1 + 3 * 1 = 4. A size of zero
    // leaves the scale at 1.
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f + 3.0f * size)) << size;
  }
}

TEST_F(LayoutHelpersTest, LeftHandManagerPlacesAndTurnsTheHandAfterOneSecondZThenXThenY) {
  engine::GameObject& hand = engine::GameObject::Create("Hand");
  auto& manager = hand.AddComponent<game::LeftHandManager>();
  manager.manageRotation = true;
  manager.rotX = 90.0f;
  manager.rotY = 0.0f;
  manager.rotZ = 90.0f;
  StepSeconds(0.9f);
  EXPECT_EQ(hand.GetTransform().LocalPosition(), glm::vec3(0.0f));
  StepSeconds(0.2f);
  // The test sets no position, so this is the component's default, applied only once the second
  // has passed.
  EXPECT_EQ(hand.GetTransform().LocalPosition(), glm::vec3(-0.172f));
  // x turned about z lands on y, which the turn about x then carries to z.
  const glm::vec3 turned = hand.GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
  // The order shows in the result: turned about x first, the x axis would stay where it is and the
  // turn about z would then leave it on y.
  EXPECT_NEAR(glm::distance(turned, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

TEST_F(LayoutHelpersTest, ToAnimationStateStartsTheAnimationAndTheStateHooksAct) {
  engine::GameObject& object = engine::GameObject::Create("Animated");
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(
      Runtime().GetResources().LoadPath<engine::AnimatorController>("animation/menu_hooks.controller.json"));
  object.AddComponent<game::ToAnimationState>().StartDellay = 0.5f;
  Step();
  // Set beforehand, so that the last check can see the trigger being cleared on entering "Play".
  animator.SetTrigger("Shot");
  StepSeconds(0.4f);
  EXPECT_FALSE(animator.GetBool("Animation"));
  EXPECT_TRUE(object.ActiveSelf());
  // This crosses the half second of the start delay; the bool, the change of state and the hooks
  // must all have followed by its end.
  StepSeconds(0.2f);
  EXPECT_TRUE(animator.GetBool("Animation"));
  EXPECT_EQ(animator.CurrentStateName(), "Play");
  EXPECT_FALSE(object.ActiveSelf());       // left "Wait", which hides its object
  EXPECT_TRUE(animator.GetBool("Flag"));   // set on entering "Play"
  EXPECT_FALSE(animator.GetBool("Shot"));  // cleared on entering "Play"
}

}  // namespace
