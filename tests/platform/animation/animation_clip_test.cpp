/*
 * Checks how clips are sampled, looped and turned into events, partly by asking a clip directly
 * and partly by watching an animated hero or door. The scene tests follow one path: build the
 * object, set a parameter or call Play, advance with Step, then read transforms, flags or renderer
 * fields. The first Step after a switch samples the new clip at time 0, so frame n, counted from
 * 0, shows n frame lengths. The expected numbers rest on that offset and on the keys in the JSON
 * clips.
 */
#include "platform/animation/animation_clip.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation_test_types.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/instantiate.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Frames of 1/8 s, so that clip times add up exactly.
class AnimationClipTest : public test::RuntimeTest {
 protected:
  AnimationClipTest() { frameSeconds_ = 0.125f; }

  // Each call instantiates the template again, so a test gets an animator with its own state and
  // parameters.
  engine::Animator& MakeHero() {
    const engine::Template* hero = Runtime().GetResources().LoadTemplate("animation/hero_template.json");
    EXPECT_NE(hero, nullptr);
    return *engine::Instantiate(*hero).GetComponent<engine::Animator>();
  }
  const engine::AnimationClip& Clip(const std::string& path) {
    const auto* clip = Runtime().GetResources().LoadPath<engine::AnimationClip>(path);
    EXPECT_NE(clip, nullptr) << path;
    return *clip;
  }
};

TEST_F(AnimationClipTest, NumbersInterpolateBetweenKeysAndHoldAfterTheLast) {
  engine::Animator& hero = MakeHero();
  engine::Transform& root = hero.GetTransform();
  engine::Transform& body = hero.GetGameObject().FindChild("Body")->GetTransform();
  // z gets values that the curves do not supply, so a sampler that wrote all three components
  // would be caught at the end.
  root.SetLocalPosition({0.0f, 0.0f, 5.0f});
  body.SetLocalScale({1.0f, 1.0f, 7.0f});
  hero.SetBool("IsMove", true);  // Idle goes to Walk in the first frame
  struct Frame {
    glm::vec2 position;  // [0, [0, 0]] to [0.5, [1, 2]]
    glm::vec2 scale;     // [0, 1] to [0.25, [2, 3]]
  };
  // The second row is at 0.125 s: a quarter of the position span gives (0.25, 0.5), half of the
  // scale span gives (1.5, 2). The fifth is at 0.5 s, which wraps to 0 and so shows the first
  // keys, not the last.
  const Frame frames[] = {
      {{0.0f, 0.0f}, {1.0f, 1.0f}}, {{0.25f, 0.5f}, {1.5f, 2.0f}},
      {{0.5f, 1.0f}, {2.0f, 3.0f}}, {{0.75f, 1.5f}, {2.0f, 3.0f}},  // after the last scale key
      {{0.0f, 0.0f}, {1.0f, 1.0f}},                                 // the loop starts over
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    Step();
    EXPECT_FLOAT_EQ(root.LocalPosition().x, frames[i].position.x) << "frame " << i;
    EXPECT_FLOAT_EQ(root.LocalPosition().y, frames[i].position.y) << "frame " << i;
    EXPECT_FLOAT_EQ(body.LocalScale().x, frames[i].scale.x) << "frame " << i;
    EXPECT_FLOAT_EQ(body.LocalScale().y, frames[i].scale.y) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(root.LocalPosition().z, 5.0f) << "curves leave z alone";
  EXPECT_FLOAT_EQ(body.LocalScale().z, 7.0f);
}

TEST_F(AnimationClipTest, AOneKeyCurveHoldsItsPartThereEveryFrame) {
  engine::Animator& hero = MakeHero();  // idle: the body's angle held at 0 by one key
  engine::Transform& body = hero.GetGameObject().FindChild("Body")->GetTransform();
  // A sampler that applied the single key just once, on entry, would leave the second angle, -75,
  // standing.
  for (float turnedByCode : {30.0f, -75.0f}) {
    body.SetLocalEulerAngles({0.0f, 0.0f, turnedByCode});
    Step();
    EXPECT_NEAR(body.LocalEulerAngles().z, 0.0f, 1e-4f) << "turned to " << turnedByCode;
  }
}

TEST_F(AnimationClipTest, ALoopingClipWrapsAndAClampedOneHoldsItsEnd) {
  const engine::AnimationClip& walk = Clip("animation/walk.clip.json");
  const engine::AnimationClip& death = Clip("animation/death.clip.json");
  struct Case {
    double elapsed;
    float looping, clamped;
  };
  // At exactly 0.5 s, the length of both clips, the looping one is back at 0 while the clamped one
  // stays at its end. At 1.375 s two whole loops are taken off, leaving 0.375.
  for (const Case& c :
       {Case{0.0, 0.0f, 0.0f}, Case{0.25, 0.25f, 0.25f}, Case{0.5, 0.0f, 0.5f}, Case{1.375, 0.375f, 0.5f}}) {
    EXPECT_FLOAT_EQ(walk.LocalTime(c.elapsed), c.looping) << c.elapsed;
    EXPECT_FLOAT_EQ(death.LocalTime(c.elapsed), c.clamped) << c.elapsed;
  }

  engine::Animator& hero = MakeHero();
  engine::Transform& body = hero.GetGameObject().FindChild("Body")->GetTransform();
  hero.Play("Death");
  // The first of the ten steps shows time 0, so 9 * 0.125 = 1.125 s have passed, and 1.125 / 0.5 =
  // 2.25 clip lengths.
  Step(10);
  EXPECT_NEAR(body.LocalEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(hero.NormalizedTime(), 2.25f) << "the state's time runs on past a clamped clip's end";
}

TEST(RemainderOfLoops, IsFmodBitForBit) {
  // The fixed seed gives the same times in each run, so a failure can be reproduced.
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> spread(0.0, 1.0);
  const double lengths[] = {0.1, 0.15, 0.25, 0.3, 1.0 / 3.0, 0.5, 0.6, 1.6, 5.0, 1e-7, 3e5};
  for (const double length : lengths) {
    // Rounding can pick the wrong loop right next to a multiple, hence the nextafter values. 1e18
    // over a length of 1e-7 is 1e25 loops, more than a 64-bit integer can count. The negative
    // entries check that the sign follows the dividend, as with fmod.
    std::vector<double> elapsed = {0.0,
                                   -0.0,
                                   length,
                                   2.0 * length,
                                   7.0 * length,
                                   std::nextafter(length, 0.0),
                                   std::nextafter(3.0 * length, 0.0),
                                   std::nextafter(3.0 * length, 9.0),
                                   1e18,
                                   -0.3};
    // Times as an animator adds them up, frame by frame, and anywhere.
    double sum = 0.0;
    for (int frame = 0; frame < 2000; ++frame) elapsed.push_back(sum += 1.0 / 60.0);
    for (int i = 0; i < 2000; ++i) elapsed.push_back(spread(random) * 1e4 * length);
    for (const double e : elapsed) {
      const double expected = std::fmod(e, length);
      const double actual = engine::RemainderOfLoops(e, length);
      // Comparing bytes tells -0.0 from 0.0, which == calls equal.
      ASSERT_EQ(std::memcmp(&expected, &actual, sizeof expected), 0) << e << " % " << length;
    }
  }
}

TEST_F(AnimationClipTest, TheActiveFlagStepsFromKeyToKey) {
  // Half the usual frame puts a sample between the two keys. The four frames fall at 0, 0.0625,
  // 0.125 and 0.1875 s, so the flag drops in the third.
  frameSeconds_ = 0.0625f;
  engine::Animator& hero = MakeHero();
  engine::GameObject& muzzle = *hero.GetGameObject().FindChild("Muzzle");
  // Starting inactive, the muzzle needs the key at 0 to turn it on.
  muzzle.SetActive(false);
  hero.Play("Shoot");  // [0, true], [0.125, false]
  std::vector<bool> active;
  for (int i = 0; i < 4; ++i) {
    Step();
    active.push_back(muzzle.ActiveSelf());
  }
  EXPECT_THAT(active, ElementsAre(true, true, false, false)) << "no halfway value between true and false";
}

TEST_F(AnimationClipTest, EventsFireOnceForEachTimeTheClipPassesThem) {
  // walk: 0.5 s looping, "PlayStepSound" at 0 and "NobodyListens" at 0.25;
  // death: 0.5 s clamped, "PlayStepSound" at 0.5.
  struct Case {
    const char* clip;
    double from, to;
    bool includeFrom;
    std::vector<std::string> fired;
  };
  const std::string step = "PlayStepSound", nobody = "NobodyListens";
  // A span is open at from and closed at to, unless includeFrom takes in its start as well. Spans
  // that meet therefore report an event on their border once. From 0.4 to 1.6 the walk passes 0.5,
  // 0.75, 1, 1.25 and 1.5, which gives five calls in time order.
  const Case cases[] = {
      {"walk", 0.0, 0.0, true, {step}},  // entering the state
      {"walk", 0.0, 0.125, false, {}},
      {"walk", 0.125, 0.25, false, {nobody}},
      {"walk", 0.375, 0.5, false, {step}},  // the wrap lands on the event at 0
      {"walk", 0.5, 0.625, false, {}},      // and it does not fire again after it
      {"walk", 0.4, 1.6, false, {step, nobody, step, nobody, step}},
      {"death", 0.375, 0.5, false, {step}},
      {"death", 0.5, 10.0, false, {}},
      {"death", 0.0, 10.0, true, {step}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> fired;
    Clip(std::string("animation/") + c.clip + ".clip.json")
        .ForEachEventPassed(c.from, c.to, c.includeFrom, [&](const engine::AnimationEvent& e) {
          fired.push_back(e.function);
          return true;
        });
    EXPECT_THAT(fired, ElementsAreArray(c.fired)) << c.clip << " from " << c.from << " to " << c.to;
  }
}

TEST_F(AnimationClipTest, ClipEventsCallTheNamedFunctionOnEveryComponentOfTheObjectThatHasIt) {
  engine::Animator& hero = MakeHero();
  auto& listener = *hero.GetGameObject().GetComponent<test::StepListener>();
  // A second component of the same type shows that delivery does not stop at the first match.
  auto& disabled = hero.GetGameObject().AddComponent<test::StepListener>();
  disabled.SetEnabled(false);
  auto& onChild = hero.GetGameObject().FindChild("Body")->AddComponent<test::StepListener>();
  engine::LogCapture log;
  hero.SetBool("IsMove", true);  // Idle goes to Walk in the first frame
  // frames is how many more to run, steps the total heard so far. The checks end at 0, 0.375, 0.5
  // and 1 s of clip time, and the last two are wraps.
  struct Check {
    int frames;
    int steps;
  };
  // The step at 0 fires on entry and at every wrap, twice a second.
  for (const Check& c : {Check{1, 1}, Check{3, 1}, Check{1, 2}, Check{4, 3}}) {
    Step(c.frames);
    EXPECT_EQ(listener.steps, c.steps);
  }
  EXPECT_EQ(disabled.steps, 3) << "delivered whether enabled or not";
  EXPECT_EQ(onChild.steps, 0) << "only the animated object's own components";
  EXPECT_TRUE(log.Entries().empty()) << "an event nobody handles is ignored";
}

TEST_F(AnimationClipTest, ColourAndSpriteCurvesDriveTheSpriteRendererOfTheirTarget) {
  auto& door = engine::GameObject::Create("Door").AddComponent<engine::Animator>();
  auto& panel = engine::GameObject::Create("Panel", &door.GetTransform()).AddComponent<engine::SpriteRenderer>();
  door.SetController(Runtime().GetResources().LoadPath<engine::AnimatorController>("animation/door.controller.json"));
  const auto* closed = Runtime().GetResources().LoadPath<engine::Sprite>("animation/closed.png");
  const auto* open = Runtime().GetResources().LoadPath<engine::Sprite>("animation/open.png");
  // A placeholder in place of either image would make the sprite comparisons below prove nothing.
  ASSERT_TRUE(closed && open && !closed->IsPlaceholder() && !open->IsPlaceholder());
  door.SetBool("OpenDoor", true);  // colour [1, 1, 1] to [0, 0.5, 1, 0] over 0.5 s; sprite closed, then open at 0.25
  Step();
  EXPECT_EQ(panel.GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(panel.GetSprite(), closed);
  Step();
  // A quarter of the span is done at 0.125 s: red is 1 - 0.25 = 0.75, green 1 - 0.5 * 0.25 =
  // 0.875. The first key has no fourth number and counts as alpha 1, so alpha falls to 0.75 as
  // well. The sprite does not blend and waits for its key.
  EXPECT_EQ(panel.GetColor(), (engine::Color{0.75f, 0.875f, 1.0f, 0.75f}));
  EXPECT_EQ(panel.GetSprite(), closed);
  Step();
  EXPECT_EQ(panel.GetSprite(), open);
}

}  // namespace
