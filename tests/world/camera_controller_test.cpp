/*
 * Checks how the camera closes in on its target, stops at its borders, holds still without a
 * target and shakes. Each test makes a camera with known borders, gives it a target where it needs
 * one, runs frames and compares positions. Many use a speed of 50, at which the camera covers the
 * whole gap in one frame, so that the borders or the shake alone explain any difference from the
 * target.
 */
#include "world/camera_controller.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/runtime.h"
#include "platform/time/time.h"
#include "support/runtime_fixture.h"

namespace {

using game::CameraController;

class CameraControllerTest : public test::RuntimeTest {
 protected:
  // A camera at `start` with borders x -5..5, y -2..3, created as a scene file would.
  CameraController& MakeCamera(float speed, glm::vec3 start = {0.0f, 0.0f, -10.0f}) {
    engine::GameObject& object = engine::GameObject::Create("Camera");
    // The fields are set while the object is inactive, so the camera starts with these borders and
    // this speed.
    object.SetActive(false);
    object.GetTransform().SetPosition(start);
    auto& camera = object.AddComponent<CameraController>();
    camera.CameraSpeed = speed;
    camera.MostLeftX = -5.0f;
    camera.MostRightX = 5.0f;
    camera.MostDownY = -2.0f;
    camera.MostUpY = 3.0f;
    object.SetActive(true);
    return camera;
  }
  engine::Transform& MakeTarget(glm::vec3 position) {
    engine::GameObject& object = engine::GameObject::Create("Target");
    object.GetTransform().SetPosition(position);
    return object.GetTransform();
  }
};

TEST_F(CameraControllerTest, EachFrameTheCameraCoversTheShareStepTimesSpeedOfTheRemainingGap) {
  const struct Case {
    const char* name;
    float speed;
    float frameSeconds;
    // The share is a step of 0.02 times the speed, kept within 0 to 1: 5 gives 0.1, 50 gives 1,
    // and 120 would give 2.4 but is held at 1. The frame time plays no part in it.
    float share;  // of the gap covered per frame
  } cases[] = {
      {"a tenth", 5.0f, 1.0f / 60.0f, 0.1f},
      {"the same at another frame rate", 5.0f, 1.0f / 20.0f, 0.1f},
      {"a jump at step x speed = 1", 50.0f, 1.0f / 60.0f, 1.0f},
      {"no overshoot above 1", 120.0f, 1.0f / 60.0f, 1.0f},
      {"standing still at 0", 0.0f, 1.0f / 60.0f, 0.0f},
      {"never backwards", -5.0f, 1.0f / 60.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run per case leaves no earlier camera or target behind. The frame time is set after
    // it and reaches the new back end, which reads it through a pointer to this field.
    Restart();
    frameSeconds_ = c.frameSeconds;
    CameraController& camera = MakeCamera(c.speed, {0.0f, 0.0f, -10.0f});
    camera.SetTargetPoint(&MakeTarget({4.0f, 2.0f, 0.0f}));
    const glm::vec3 target{4.0f, 2.0f, 0.0f};
    glm::vec3 expected{0.0f, 0.0f, -10.0f};
    for (int frame = 1; frame <= 3; ++frame) {
      Step();
      // With a share of 0.1 and a target at x = 4, the camera goes to 0.4, then 0.76, then 1.084:
      // the gap shrinks by a tenth of what is left, not of the first distance.
      expected += (target - expected) * c.share;
      const glm::vec3 at = camera.GetTransform().Position();
      EXPECT_NEAR(at.x, expected.x, 1e-5f) << frame;
      EXPECT_NEAR(at.y, expected.y, 1e-5f) << frame;
      EXPECT_NEAR(at.z, expected.z, 1e-5f) << frame;  // depth follows by the same rule
    }
    if (c.share == 1.0f) {
      // A full share must land on the target itself, so no tolerance is allowed here.
      EXPECT_EQ(camera.GetTransform().Position(), target);
    }
  }
}

TEST_F(CameraControllerTest, TheCameraStopsAtTheBordersWhileDepthIsNeverClamped) {
  const struct Case {
    glm::vec3 target;
    glm::vec3 camera;
  } cases[] = {
      {{100.0f, -100.0f, 30.0f}, {5.0f, -2.0f, 30.0f}},
      {{-100.0f, 100.0f, -30.0f}, {-5.0f, 3.0f, -30.0f}},
      {{4.0f, 2.5f, 1.0f}, {4.0f, 2.5f, 1.0f}},
  };
  for (const Case& c : cases) {
    Restart();
    CameraController& camera = MakeCamera(50.0f);
    camera.SetTargetPoint(&MakeTarget(c.target));
    Step(2);
    // In the first case x is held at 5 and y at -2, while z goes all the way to 30.
    EXPECT_EQ(camera.GetTransform().Position(), c.camera);
  }
}

TEST_F(CameraControllerTest, NewBordersReplaceTheOnesInForceAndTheDefaultsStay) {
  CameraController& camera = MakeCamera(50.0f);
  engine::Transform& target = MakeTarget({100.0f, 100.0f, 0.0f});
  camera.SetTargetPoint(&target);
  // The order is left, right, down, up: a target far to the upper right stops the camera at (20,
  // 40), one far to the lower left at (10, 30).
  camera.UpdateCameraBorders(10.0f, 20.0f, 30.0f, 40.0f);
  Step();
  EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(20.0f, 40.0f, 0.0f));
  target.SetPosition({-100.0f, -100.0f, 0.0f});
  Step();
  EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(10.0f, 30.0f, 0.0f));
  EXPECT_EQ(camera.MostLeftX, -5.0f);
  EXPECT_EQ(camera.MostUpY, 3.0f);
}

TEST_F(CameraControllerTest, WithoutATargetOrOnceItIsDestroyedTheCameraHoldsStill) {
  CameraController& camera = MakeCamera(50.0f, {1.0f, 1.0f, -10.0f});
  Step();
  EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(1.0f, 1.0f, -10.0f));

  engine::Transform& target = MakeTarget({2.0f, 2.0f, 0.0f});
  camera.SetTargetPoint(&target);
  Step();
  EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(2.0f, 2.0f, 0.0f));
  // The target moves and is destroyed with no frame in between, so a camera that still followed it
  // would leave (2, 2).
  target.SetPosition({3.0f, 3.0f, 0.0f});
  Runtime().GetWorld().DestroyNow(target.GetGameObject());
  Step(3);
  EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(2.0f, 2.0f, 0.0f));
}

// A hit or a blast jolts the view for a moment, never past the borders and
// never while the game stands still; then the follow goes on as before.
TEST_F(CameraControllerTest, AShakeJoltsTheViewInsideTheBordersDiesOutAndWaitsWhileTheGameStandsStill) {
  CameraController& camera = MakeCamera(50.0f, {0.0f, 0.0f, -10.0f});
  engine::Transform& target = MakeTarget({1.0f, 1.0f, 0.0f});
  camera.SetTargetPoint(&target);
  Step();
  // The camera has already reached its target, so any later distance from this point comes from
  // the shake.
  const glm::vec3 still = camera.GetTransform().Position();
  camera.Shake(0.5f);
  float largest = 0.0f;
  // The largest of several frames is taken because the jolt in a single frame may be small.
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    largest = std::max(largest, glm::distance(camera.GetTransform().Position(), still));
  }
  EXPECT_GT(largest, 0.05f);
  EXPECT_LE(largest, 0.5f + 1e-4f);
  // Converts the shake's length in seconds to frames of 1/60 second. Six frames have already run,
  // so this goes past its end.
  Step(static_cast<int>(camera.ShakeTime * 60.0f));
  EXPECT_EQ(camera.GetTransform().Position(), still) << "died out";

  // The target sits on the right and upper borders, so any jolt to the right or upwards would
  // cross them if the shake were added after clamping.
  target.SetPosition({5.0f, 3.0f, 0.0f});
  Step(20);
  camera.Shake(0.5f);
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    EXPECT_LE(camera.GetTransform().Position().x, 5.0f);
    EXPECT_LE(camera.GetTransform().Position().y, 3.0f);
  }

  engine::Time::SetTimeScale(0.0f);
  Step(static_cast<int>(camera.ShakeTime * 60.0f));
  // The reference is read once time has stopped and before the new shake is asked for, so a change
  // would have to come from frames run while paused.
  const glm::vec3 paused = camera.GetTransform().Position();
  camera.Shake(0.5f);
  Step(3);
  EXPECT_EQ(camera.GetTransform().Position(), paused) << "no shake while paused";
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
