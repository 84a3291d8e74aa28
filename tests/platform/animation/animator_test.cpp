/*
 * Drives animators through parameters, triggers and Play and checks which state they reach, when,
 * and with what log messages. A parameter set between frames takes effect in the next Step, while
 * Play and SetController change the state at once. The tests read back the current state, its
 * normalised time, poses, and the journal that RecordState fills on entry and exit. That journal
 * is shared by the whole process, so the fixture empties it before each test.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation_test_types.h"
#include "platform/log.h"
#include "platform/objects/instantiate.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;

namespace {

// Frames of 1/8 s, so that clip times add up exactly.
class AnimatorTest : public test::RuntimeTest {
 protected:
  AnimatorTest() {
    frameSeconds_ = 0.125f;
    test::RecordState::Journal().clear();
  }

  // A hero (with its Body and Muzzle) whose Animator has the fixture controller from its template.
  engine::Animator& MakeHero(const std::string& name = "Hero") {
    const engine::Template* hero = Runtime().GetResources().LoadTemplate("animation/hero_template.json");
    EXPECT_NE(hero, nullptr);
    engine::GameObject& object = engine::Instantiate(*hero);
    object.SetName(name);
    return *object.GetComponent<engine::Animator>();
  }

  // Counts whole lines, so the text must include the object's name, as in "Hero: enter Death".
  static long Entries(const std::string& line) {
    const auto& journal = test::RecordState::Journal();
    return std::count(journal.begin(), journal.end(), line);
  }
};

TEST_F(AnimatorTest, ABoolConditionSwitchesBothWays) {
  engine::Animator& hero = MakeHero();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  Step();
  hero.SetBool("IsMove", true);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Walk");
  Step(3);
  EXPECT_EQ(hero.CurrentStateName(), "Walk");
  hero.SetBool("IsMove", false);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  // The exit of the old state comes before the entry of the new one. The three further frames in
  // Walk add no lines, because staying in a state does not enter it again.
  EXPECT_THAT(test::RecordState::Journal(), ElementsAre("Hero: enter Idle", "Hero: exit Idle", "Hero: enter Walk",
                                                        "Hero: exit Walk", "Hero: enter Idle"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesItThenIsGone) {
  engine::Animator& hero = MakeHero();
  Step();
  hero.SetTrigger("Shot");
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Shoot");
  EXPECT_FALSE(hero.GetBool("Shot")) << "consumed by the transition it let through";

  hero.SetTrigger("Shot");  // no transition out of Shoot names it: it waits
  // Shoot was entered at time 0, so two frames bring it to 0.25 s, its end. That frame takes the
  // transition to Idle and no other; the waiting trigger is used in the next one.
  Step(2);
  EXPECT_EQ(hero.CurrentStateName(), "Idle") << "the shot clip ended";
  EXPECT_TRUE(hero.GetBool("Shot"));
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Shoot");
  Step(2);
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  Step(4);
  EXPECT_EQ(hero.CurrentStateName(), "Idle") << "two shots fired, two shots played";

  hero.SetTrigger("Shot");
  // Withdrawn before a frame could use it, the trigger must have no effect.
  hero.ResetTrigger("Shot");
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnExitTimeWaitsForTheNormalisedTimeOfTheSourceClip) {
  frameSeconds_ = 0.1f;  // the 0.25 s shot ends between the second and the third frame
  engine::Animator& hero = MakeHero();
  ASSERT_TRUE(hero.Play("Shoot"));
  // Each frame adds 0.1 / 0.25 = 0.4. The fourth would stand at 1.2, past the end of the clip, so
  // the exit is taken there.
  const float expected[] = {0.0f, 0.4f, 0.8f};
  for (float normalised : expected) {
    Step();
    EXPECT_EQ(hero.CurrentStateName(), "Shoot");
    EXPECT_NEAR(hero.NormalizedTime(), normalised, 1e-5f);
  }
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  // The 0.05 s by which the shot was overrun is not carried into Idle.
  EXPECT_FLOAT_EQ(hero.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateAndNeverReentersItsTarget) {
  for (const char* from : {"Idle", "Walk", "Run", "Shoot"}) {
    Restart();
    // The journal is a static of the test code and outlives Restart, so it is cleared by hand for
    // each starting state.
    test::RecordState::Journal().clear();
    engine::Animator& hero = MakeHero();
    hero.Play(from);
    Step();
    hero.SetBool("IsDead", true);
    Step();
    EXPECT_EQ(hero.CurrentStateName(), "Death") << from;
    // IsDead stays true, so the any-state condition still holds in these frames. A re-entry would
    // reset the time; instead 5 * 0.125 = 0.625 s over the 0.5 s clip gives 1.25.
    Step(5);
    EXPECT_EQ(hero.CurrentStateName(), "Death") << from;
    EXPECT_FLOAT_EQ(hero.NormalizedTime(), 1.25f) << from << ": the clip ran on without restarting";
    EXPECT_EQ(Entries("Hero: enter Death"), 1) << from;
  }
}

TEST_F(AnimatorTest, NumberConditionsCompareWithTheirThreshold) {
  engine::Animator& hero = MakeHero();
  hero.SetBool("IsMove", true);
  Step();
  struct Case {
    float moveSpeed;
    const char* state;
  };
  // The order matters, as each case starts from the state the one before it left. 3.0 changes
  // nothing in either direction: Walk needs more than that to reach Run, and Run needs less to
  // fall back to Walk.
  for (const Case& c : {Case{3.0f, "Walk"}, Case{3.5f, "Run"}, Case{3.0f, "Run"}, Case{2.9f, "Walk"}}) {
    hero.SetFloat("MoveSpeed", c.moveSpeed);
    Step();
    EXPECT_EQ(hero.CurrentStateName(), c.state) << c.moveSpeed;
  }
  EXPECT_FLOAT_EQ(hero.GetFloat("MoveSpeed"), 2.9f);

  hero.SetBool("IsMove", false);
  Step();
  hero.SetInteger("Combo", 2);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  hero.SetInteger("Combo", 3);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Run");
  EXPECT_EQ(hero.GetInteger("Combo"), 3);
}

TEST_F(AnimatorTest, PlaySwitchesToAStateByNameAtOnce) {
  engine::Animator& hero = MakeHero();
  engine::Transform& body = hero.GetGameObject().FindChild("Body")->GetTransform();
  Step();
  // Drops the entry into Idle, which leaves just the lines that Play causes.
  test::RecordState::Journal().clear();
  ASSERT_TRUE(hero.Play("Death"));
  EXPECT_EQ(hero.CurrentStateName(), "Death");
  // No Step lies between Play and this check, so both callbacks ran inside Play.
  EXPECT_THAT(test::RecordState::Journal(), ElementsAre("Hero: exit Idle", "Hero: enter Death"));
  Step();
  EXPECT_NEAR(body.LocalEulerAngles().z, 0.0f, 1e-4f) << "the first pose is the clip's start";
  Step();
  // One frame in, 0.125 / 0.5 is a quarter of the way to 90 degrees.
  EXPECT_NEAR(body.LocalEulerAngles().z, 22.5f, 1e-3f);

  engine::LogCapture log;
  EXPECT_FALSE(hero.Play("Fly"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("Animator: cannot play \"Fly\": animation/hero.controller.json has no such state"));
  EXPECT_EQ(hero.CurrentStateName(), "Death");
}

TEST_F(AnimatorTest, BoolsAndTriggersAreBothFlagsButOtherMismatchesAreReported) {
  engine::Animator& hero = MakeHero();
  Step();
  hero.SetTrigger("IsMove");  // the character both fires and sets some flags
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Walk");
  EXPECT_TRUE(hero.GetBool("IsMove")) << "a bool is not consumed";

  // The four calls name a missing parameter or one of another type, and are reported in call
  // order. A refused read gives 0, and a refused write changes nothing, which the last check
  // confirms for IsMove.
  engine::LogCapture log;
  hero.SetBool("IsMoving", true);
  hero.SetFloat("IsMove", 1.0f);
  EXPECT_EQ(hero.GetInteger("MoveSpeed"), 0);
  hero.SetTrigger("Combo");
  EXPECT_THAT(
      log.Messages(engine::LogLevel::Error),
      ElementsAre("Animator: cannot set \"IsMoving\" as a bool: animation/hero.controller.json has no such parameter",
                  "Animator: cannot set \"IsMove\" as a float: its type in animation/hero.controller.json is bool",
                  "Animator: cannot read \"MoveSpeed\" as an int: its type in animation/hero.controller.json is float",
                  "Animator: cannot fire \"Combo\" as a trigger: its type in animation/hero.controller.json is int"));
  EXPECT_TRUE(hero.GetBool("IsMove"));
}

TEST_F(AnimatorTest, WithoutAControllerNothingAnimatesAndUsesAreReported) {
  auto& animator = engine::GameObject::Create("Bare").AddComponent<engine::Animator>();
  Step();
  EXPECT_EQ(animator.CurrentStateName(), "");
  engine::LogCapture log;
  animator.SetBool("IsMove", true);
  EXPECT_FALSE(animator.Play("Idle"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("Animator: cannot set \"IsMove\" as a bool: there is no controller",
                          "Animator: cannot play \"Idle\": there is no controller"));
  animator.SetController(
      Runtime().GetResources().LoadPath<engine::AnimatorController>("animation/hero.controller.json"));
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // Set again because the call made without a controller was refused, not stored for later.
  animator.SetBool("IsMove", true);
  Step();
  EXPECT_EQ(animator.CurrentStateName(), "Walk");
}

TEST_F(AnimatorTest, StateBehavioursAreMadeForEachAnimatorWithTheFieldsOfTheFile) {
  const auto* door = Runtime().GetResources().LoadPath<engine::AnimatorController>("animation/door.controller.json");
  ASSERT_NE(door, nullptr);
  auto& first = engine::GameObject::Create("First").AddComponent<engine::Animator>();
  auto& second = engine::GameObject::Create("Second").AddComponent<engine::Animator>();
  // Both animators share one controller asset. Parameters or behaviour results kept in the asset
  // would make Opened true on the second animator too.
  first.SetController(door);
  second.SetController(door);
  Step();
  first.SetBool("OpenDoor", true);
  Step();
  EXPECT_TRUE(first.GetBool("Opened")) << "set on entry by the behaviour, with the name and value of the file";
  EXPECT_FALSE(second.GetBool("Opened"));
  first.SetBool("OpenDoor", false);
  Step();
  EXPECT_THAT(test::RecordState::Journal(),
              ElementsAre("First: enter Closed", "Second: enter Closed", "First: exit Closed", "First: enter Open",
                          "First: exit Open", "First: enter Closed"));
}

TEST_F(AnimatorTest, ItRunsAfterTheFrameUpdatesAndBeforeTheLateUpdates) {
  // Sets the flag in OnUpdate and reads the state in OnLateUpdate of the same frame, which pins
  // the animator between the two. If it ran before the updates or after the late updates, the late
  // read would still give Idle.
  class Probe : public engine::Behaviour {
   public:
    std::string inUpdate, inLateUpdate;

   protected:
    void OnUpdate() override {
      auto* animator = GetGameObject().GetComponent<engine::Animator>();
      inUpdate = animator->CurrentStateName();
      animator->SetBool("IsMove", true);
    }
    void OnLateUpdate() override {
      inLateUpdate = GetGameObject().GetComponent<engine::Animator>()->CurrentStateName();
    }
  };
  engine::Animator& hero = MakeHero();
  // The probe is added after the Animator, so updating components simply in the order they were
  // added would fail this test.
  auto& probe = hero.GetGameObject().AddComponent<Probe>();
  Step();
  EXPECT_EQ(probe.inUpdate, "Idle");
  EXPECT_EQ(probe.inLateUpdate, "Walk");
}

}  // namespace
