/*
 * Checks how the layers of a background slide against the camera's motion and how two pictures
 * side by side take turns to cover the view. The fixture builds the camera, the background and its
 * layers; a test then moves the camera, which also runs one frame, and reads where the pictures
 * are. The background is a child of the camera, so a picture's local position tells its place on
 * screen and its world position tells how far it followed. PrevCameraPos holds the camera position
 * up to which motion has been applied.
 */
#include "world/back_ground_controller.h"

#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "support/runtime_fixture.h"
#include "world/camera_controller.h"

namespace {

using game::BackGroundController;

// A camera without a target, moved by hand, and a background at the world
// origin with three layers of 4-unit pictures sliding back by 0, 1/2 and 1 of
// the camera's motion.
class BackGroundControllerTest : public test::RuntimeTest {
 protected:
  BackGroundControllerTest() {
    camera_ = &engine::GameObject::Create("Camera").GetTransform();
    camera_->SetPosition({0.0f, 0.0f, -10.0f});
    camera_->GetGameObject().AddComponent<game::CameraController>();
    engine::GameObject& object = engine::GameObject::Create("Background");
    // The background is inactive while layers are added, so the controller starts with its full
    // list. The frame run at the end means that test bodies find the copies already made.
    object.SetActive(false);
    background_ = &object.AddComponent<BackGroundController>();
    for (float share : {0.0f, 0.5f, 1.0f}) AddLayer(object, share, 1.0f);
    object.SetActive(true);
    Step();
  }

  // Needs background_ to point at the controller already, because the layer is added to that one;
  // the object passed in serves as the picture's parent.
  void AddLayer(engine::GameObject& background, float share, float scaleX) {
    engine::GameObject& picture = engine::GameObject::Create("Picture", &background.GetTransform());
    picture.GetTransform().SetLocalPosition({0.0f, 1.0f, 5.0f});
    picture.GetTransform().SetLocalScale({scaleX, 1.0f, 1.0f});
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sprite.SetSize({4.0f, 2.0f});
    // The copy and the width are left blank here, and the controller fills them in when it starts.
    background_->Backgrounds.push_back({"layer", engine::Ref<engine::SpriteRenderer>(&sprite), share, {}, 0.0f});
  }

  void MoveCamera(glm::vec3 by) {
    camera_->SetPosition(camera_->Position() + by);
    Step();
  }
  BackGroundController::BackgroundLayer& Layer(int i) { return background_->Backgrounds[static_cast<std::size_t>(i)]; }
  static float X(const engine::Ref<engine::SpriteRenderer>& picture) {
    return picture->GetTransform().LocalPosition().x;
  }

  engine::Transform* camera_ = nullptr;
  BackGroundController* background_ = nullptr;
};

TEST_F(BackGroundControllerTest, AtStartItHangsFromTheCameraWhereItWasAndEachPictureGetsACopyOnItsRight) {
  EXPECT_EQ(background_->GetTransform().Parent(), camera_);
  // The camera stands at z = -10, so staying at the world origin means that the change of parent
  // kept the world position, not the local one.
  EXPECT_EQ(background_->GetTransform().Position(), glm::vec3(0.0f));
  EXPECT_EQ(background_->PrevCameraPos, camera_->Position());
  for (int i = 0; i < 3; ++i) {
    const auto& layer = Layer(i);
    ASSERT_TRUE(layer.SecondSprite);
    EXPECT_NE(layer.SecondSprite.Get(), layer.FirstSprite.Get());
    EXPECT_EQ(layer.SecondSprite->GetTransform().Parent(), layer.FirstSprite->GetTransform().Parent());
    // The width is the sprite's 4 units times its scale of 1, and the copy stands that far to the
    // right of the first picture.
    EXPECT_EQ(layer.BorderByHorizontal, 4.0f);
    EXPECT_EQ(layer.SecondSprite->GetTransform().LocalPosition(), glm::vec3(4.0f, 1.0f, 5.0f));
  }
}

TEST_F(BackGroundControllerTest, APictureScaledByItsObjectIsJoinedAtItsScaledWidth) {
  engine::GameObject& object = engine::GameObject::Create("Wide");
  object.SetActive(false);
  // From here AddLayer and Layer work on the new background in place of the fixture's. Its width
  // is 4 * 2 = 8.
  background_ = &object.AddComponent<BackGroundController>();
  AddLayer(object, 1.0f, 2.0f);
  object.SetActive(true);
  Step();
  EXPECT_EQ(Layer(0).BorderByHorizontal, 8.0f);
  EXPECT_EQ(X(Layer(0).SecondSprite), 8.0f);
}

TEST_F(BackGroundControllerTest, EachLayerSlidesBackByItsShareOfTheCameraMotionOnBothAxes) {
  // These steps and the shares are sums of powers of two, so the results are exact in a float and
  // can be compared without a tolerance.
  const glm::vec3 move{1.0f, 0.5f, 0.25f};
  const glm::vec3 worldBefore[] = {Layer(0).FirstSprite->GetTransform().Position(),
                                   Layer(1).FirstSprite->GetTransform().Position(),
                                   Layer(2).FirstSprite->GetTransform().Position()};
  MoveCamera(move);
  const float shares[] = {0.0f, 0.5f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(shares[i]);
    // In the world a layer follows the camera by 1 - share: 0 stays on screen, 1 stays put.
    EXPECT_EQ(Layer(i).FirstSprite->GetTransform().Position(), worldBefore[i] + move * (1.0f - shares[i]));
    // With share 0.5 and a camera step of 1 in x, the copy goes from 4 to 3.5 on screen, the same
    // slide as the first picture, so the two stay joined.
    EXPECT_EQ(Layer(i).SecondSprite->GetTransform().LocalPosition(), glm::vec3(4.0f, 1.0f, 5.0f) - move * shares[i]);
  }
  EXPECT_EQ(background_->PrevCameraPos, camera_->Position());
}

TEST_F(BackGroundControllerTest, APictureJumpsTwoWidthsOnlyOncePastPlusOrMinusItsWidth) {
  // The layer that moves by the whole of the camera's motion; pictures at 0 and 4.
  const struct Case {
    const char* name;
    glm::vec3 move;
    float first;
    float second;
  } cases[] = {
      {"upwards only: the copy stays exactly at +width", {0.0f, 3.0f, 0.0f}, 0.0f, 4.0f},
      {"the copy passes +width", {-0.5f, 0.0f, 0.0f}, 0.5f, -3.5f},
      {"back: the copy passes -width, the first lands on it", {4.5f, 0.0f, 0.0f}, -4.0f, 0.0f},
      {"upwards again: the first stays exactly at -width", {0.0f, 1.0f, 0.0f}, -4.0f, 0.0f},
      {"the first passes -width", {0.5f, 0.0f, 0.0f}, 3.5f, -0.5f},
  };
  // The cases run in order on one background, each starting where the last one ended. In the
  // second, the pictures slide to 0.5 and 4.5; 4.5 is past 4, so the copy goes back by 8 to -3.5.
  // In the third, they reach -4 and -8, and the copy comes forward by 8 to 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveCamera(c.move);
    EXPECT_EQ(X(Layer(2).FirstSprite), c.first);
    EXPECT_EQ(X(Layer(2).SecondSprite), c.second);
  }
  EXPECT_EQ(Layer(2).FirstSprite->GetTransform().LocalPosition().y, 1.0f - 4.0f);  // no wrap vertically
}

TEST_F(BackGroundControllerTest, MotionTooSmallToCountAddsUpUntilItDoes) {
  const glm::vec3 start = camera_->Position();
  for (int i = 0; i < 4; ++i) MoveCamera({2e-6f, 0.0f, 0.0f});  // 8e-6 in all: below the 1e-5 that counts
  // Motion below the threshold must not be recorded as applied. If this position moved along with
  // the camera, the small steps would be lost.
  EXPECT_EQ(background_->PrevCameraPos, start);
  EXPECT_EQ(X(Layer(2).FirstSprite), 0.0f);
  // The gap from the recorded position is now 8e-6 + 4e-6 = 1.2e-5, past the threshold, so the
  // whole of it is applied in this one frame.
  MoveCamera({4e-6f, 0.0f, 0.0f});
  EXPECT_NEAR(X(Layer(2).FirstSprite), -1.2e-5f, 1e-10f);
  EXPECT_EQ(background_->PrevCameraPos, camera_->Position());
}

}  // namespace
