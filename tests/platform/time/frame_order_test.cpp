#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/objects/world.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"
#include "support/hook_recorder.h"
#include "support/runtime_fixture.h"

using test::HookRecorder;
using ::testing::ElementsAre;

namespace {

// Writes its routine's resumptions into the journal, to place them in the frame.
class RoutineRecorder : public HookRecorder {
 protected:
  void OnStart() override {
    HookRecorder::OnStart();
    StartRoutine(Loop());
  }
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame{};
      Journal().push_back(GetGameObject().Name() + ".routine");
    }
  }
};

// From its own update: wakes another component's resting hooks, enables
// another, disables a third, and disables and enables again a fourth.
class Waker : public HookRecorder {
 public:
  engine::Component* sleeper = nullptr;
  engine::Behaviour* disabled = nullptr;
  engine::Behaviour* disabling = nullptr;
  engine::Behaviour* toggled = nullptr;

 protected:
  void OnUpdate() override {
    HookRecorder::OnUpdate();
    if (sleeper) sleeper->SetHooksResting(false);
    if (disabled) disabled->SetEnabled(true);
    if (disabling) disabling->SetEnabled(false);
    if (toggled) {
      toggled->SetEnabled(false);
      toggled->SetEnabled(true);
    }
  }
};

class FrameOrderTest : public test::RuntimeTest {
 protected:
  FrameOrderTest() { HookRecorder::Journal().clear(); }

  // The next frame starts the component on `name`, and before any other hook.
  void ExpectNextFrameStartsFirst(const std::string& name) {
    HookRecorder::Journal().clear();
    Step();
    EXPECT_THAT(HookRecorder::Only("start"), ElementsAre(name + ".start"));
    ASSERT_FALSE(HookRecorder::Journal().empty());
    EXPECT_EQ(HookRecorder::Journal().front(), name + ".start");
  }
};

TEST_F(FrameOrderTest, HooksRunInTheWrittenOrderAcrossFrames) {
  frameSeconds_ = 0.03f;  // one physics step in the first frame, two in the second (0.06 s in all)
  auto& a = engine::GameObject::Create("A");
  a.AddComponent<RoutineRecorder>();
  auto& b = engine::GameObject::Create("B");
  b.AddComponent<HookRecorder>();
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("A.create", "A.enable", "B.create", "B.enable"));

  HookRecorder::Journal().clear();
  Step();
  EXPECT_THAT(HookRecorder::Journal(),
              ElementsAre("A.start", "B.start", "A.physics", "B.physics", "A.update", "B.update", "A.late", "B.late"));
  HookRecorder::Journal().clear();
  engine::Destroy(b);
  Step();
  EXPECT_THAT(HookRecorder::Journal(),
              ElementsAre("A.physics", "B.physics", "A.physics", "B.physics", "A.update", "B.update", "A.routine",
                          "A.late", "B.late", "B.disable", "B.destroy"));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowTheScaledFrameTime) {
  struct Case {
    float frameSeconds;
    float timeScale;
    int frames;
    std::size_t steps;
  };
  const Case cases[] = {
      {1.0f / 60.0f, 1.0f, 60, 50},                         // 50 steps a second
      {0.05f, 1.0f, 10, 25},        {0.05f, 0.5f, 10, 12},  // 0.25 s of game time: 12 whole steps, the rest waits
      {0.05f, 0.0f, 10, 0},         {2.0f, 1.0f, 1, 16},    // a stall counts as a third of a second
  };
  for (const Case& c : cases) {
    Restart();
    engine::GameObject::Create("P").AddComponent<HookRecorder>();
    frameSeconds_ = 0.0f;
    Step();  // the start hook, without time passing
    HookRecorder::Journal().clear();
    engine::Time::SetTimeScale(c.timeScale);
    frameSeconds_ = c.frameSeconds;
    Step(c.frames);
    EXPECT_EQ(HookRecorder::Only("physics").size(), c.steps) << c.frameSeconds << " s frames at scale " << c.timeScale;
    EXPECT_EQ(HookRecorder::Only("update").size(), static_cast<std::size_t>(c.frames));
  }
}

TEST_F(FrameOrderTest, ObjectsMadeDuringAnUpdateStartBeforeTheirFirstUpdateNextFrame) {
  class Spawner : public engine::Behaviour {
   protected:
    void OnUpdate() override {
      if (spawned_) return;
      spawned_ = true;
      engine::GameObject::Create("Child").AddComponent<HookRecorder>();
    }
    bool spawned_ = false;
  };
  engine::GameObject::Create("S").AddComponent<Spawner>();
  Step();
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("Child.create", "Child.enable"));
  ExpectNextFrameStartsFirst("Child");
}

TEST_F(FrameOrderTest, DeactivationAndDisablingRunTheirHooksAtOnce) {
  auto& parent = engine::GameObject::Create("Parent");
  parent.AddComponent<HookRecorder>();
  auto& child = engine::GameObject::Create("Child", &parent.GetTransform());
  auto& recorder = child.AddComponent<HookRecorder>();
  Step();
  HookRecorder::Journal().clear();

  parent.SetActive(false);
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("Parent.disable", "Child.disable"));
  Step();
  EXPECT_THAT(HookRecorder::Only("update"), ElementsAre());
  child.SetActive(false);  // stays inactive when the parent comes back
  HookRecorder::Journal().clear();
  parent.SetActive(true);
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("Parent.enable"));
  child.SetActive(true);
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("Parent.enable", "Child.enable", "Child.disable", "Child.enable"));
}

TEST_F(FrameOrderTest, RestingHooksArePassedByUntilWokenAndThenRunInTheirTurn) {
  frameSeconds_ = 0.02f;  // one physics step a frame
  auto& waker = engine::GameObject::Create("A").AddComponent<Waker>();
  auto& resting = engine::GameObject::Create("B").AddComponent<HookRecorder>();
  auto& disabled = engine::GameObject::Create("C").AddComponent<HookRecorder>();
  engine::GameObject::Create("D").AddComponent<HookRecorder>();
  resting.SetHooksResting(true);
  Step();
  // It still starts: a start is no per-frame hook.
  EXPECT_THAT(HookRecorder::Only("start"), ElementsAre("A.start", "B.start", "C.start", "D.start"));
  disabled.SetEnabled(false);
  HookRecorder::Journal().clear();
  Step();
  EXPECT_THAT(HookRecorder::Only("update"), ElementsAre("A.update", "D.update"));

  // Woken and enabled by A's update, the turns of B and C in the same walk are still to come.
  waker.sleeper = &resting;
  waker.disabled = &disabled;
  HookRecorder::Journal().clear();
  Step();
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("A.physics", "D.physics", "A.update", "C.enable", "B.update",
                                                   "C.update", "D.update", "A.late", "B.late", "C.late", "D.late"));
}

TEST_F(FrameOrderTest, ChangesMidWalkTakeEffectOnlyWhereTheWalkHasNotBeen) {
  frameSeconds_ = 0.02f;  // one physics step a frame
  auto& resting = engine::GameObject::Create("A").AddComponent<HookRecorder>();
  auto& waker = engine::GameObject::Create("B").AddComponent<Waker>();
  engine::GameObject::Create("C").AddComponent<HookRecorder>();
  auto& disabling = engine::GameObject::Create("D").AddComponent<HookRecorder>();
  auto& toggled = engine::GameObject::Create("E").AddComponent<HookRecorder>();
  resting.SetHooksResting(true);
  Step();
  waker.sleeper = &resting;
  waker.disabling = &disabling;
  waker.toggled = &toggled;
  HookRecorder::Journal().clear();
  Step();
  // A, woken behind B's turn, waits for the next walk; D, disabled ahead of
  // it, is passed by; E, disabled and enabled again, runs once in its turn.
  EXPECT_THAT(HookRecorder::Journal(),
              ElementsAre("B.physics", "C.physics", "D.physics", "E.physics", "B.update", "D.disable", "E.disable",
                          "E.enable", "C.update", "E.update", "A.late", "B.late", "C.late", "E.late"));
}

TEST_F(FrameOrderTest, ComponentsEnabledFramesAfterTheirCreationStartBeforeTheirFirstUpdate) {
  auto& waker = engine::GameObject::Create("A").AddComponent<Waker>();
  auto& byUpdate = engine::GameObject::Create("B").AddComponent<HookRecorder>();
  auto& byCaller = engine::GameObject::Create("C").AddComponent<HookRecorder>();
  byUpdate.SetEnabled(false);
  byCaller.SetEnabled(false);
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_THAT(HookRecorder::Only("start"), ElementsAre("A.start"));

  // Enabled between frames: it starts in the next frame's walk.
  byCaller.SetEnabled(true);
  ExpectNextFrameStartsFirst("C");

  // Enabled by an update, after the frame's start walk: it starts the frame after.
  waker.disabled = &byUpdate;
  Step();
  waker.disabled = nullptr;
  ExpectNextFrameStartsFirst("B");
}

TEST_F(FrameOrderTest, AComponentInTheSlotOfADestroyedRestingOneIsAwake) {
  auto& host = engine::GameObject::Create("Host");
  auto& resting = host.AddComponent<HookRecorder>();
  const std::uint32_t slot = resting.GetHandle().index;
  resting.SetHooksResting(true);
  engine::Destroy(resting);
  Step();
  // The freed slot goes to the next object made.
  auto& tenant = host.AddComponent<HookRecorder>();
  ASSERT_EQ(tenant.GetHandle().index, slot);
  EXPECT_FALSE(runtime_->GetWorld().HooksResting(tenant));
  HookRecorder::Journal().clear();
  Step();
  EXPECT_THAT(HookRecorder::Only("update"), ElementsAre("Host.update"));
}

TEST_F(FrameOrderTest, ObjectsFirstActivatedLaterAreCreatedThen) {
  auto& object = engine::GameObject::Create("Late");
  object.SetActive(false);
  object.AddComponent<HookRecorder>();
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre());
  object.SetActive(true);
  EXPECT_THAT(HookRecorder::Journal(), ElementsAre("Late.create", "Late.enable"));
}

}  // namespace
