/*
 * Checks when a destruction takes effect and what it leaves behind in references, hooks and object
 * slots. The tests build objects, ask for a destruction and then call Step to run frames, because
 * the request alone leaves the object in place until the frame's late update is over. A Ref shows
 * the outcome by turning empty, while the journal shared by the HookRecorder components shows
 * which hooks ran and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/objects/world.h"
#include "platform/time/time.h"
#include "support/hook_recorder.h"
#include "support/runtime_fixture.h"

using test::HookRecorder;
using ::testing::ElementsAre;

namespace {

class DestroyTest : public test::RuntimeTest {
 protected:
  // The journal is static and outlives a test, so entries left by an earlier one would break the
  // exact lists expected below.
  DestroyTest() { HookRecorder::Journal().clear(); }
};

TEST_F(DestroyTest, ReferencesEmptyOnlyOnceTheObjectIsDestroyedAfterTheLateUpdate) {
  class DestroysInUpdate : public engine::Behaviour {
   public:
    engine::Ref<engine::GameObject> victim;
    bool stillThereInLateUpdate = false;

   protected:
    void OnUpdate() override {
      if (victim) engine::Destroy(*victim);
    }
    void OnLateUpdate() override { stillThereInLateUpdate = static_cast<bool>(victim); }
  };
  auto& victim = engine::GameObject::Create("Victim");
  victim.AddComponent<HookRecorder>();
  auto& child = engine::GameObject::Create("VictimChild", &victim.GetTransform());
  child.AddComponent<HookRecorder>();
  engine::Ref<engine::GameObject> childRef(&child);
  auto& killer = engine::GameObject::Create("Killer").AddComponent<DestroysInUpdate>();
  killer.victim = &victim;

  // Exactly one frame: a second late update would find the reference empty and overwrite the flag
  // with false.
  Step();
  EXPECT_TRUE(killer.stillThereInLateUpdate);
  EXPECT_FALSE(killer.victim);
  EXPECT_FALSE(childRef);
  EXPECT_THAT(HookRecorder::Only("destroy"), ElementsAre("Victim.destroy", "VictimChild.destroy"));
}

TEST_F(DestroyTest, DelayedDestructionWaitsForGameTime) {
  auto& object = engine::GameObject::Create("Delayed");
  object.AddComponent<HookRecorder>();
  engine::Ref<engine::GameObject> ref(&object);
  engine::Destroy(object, 0.5f);
  Step(29);  // 0.483 s
  EXPECT_TRUE(ref);
  Step(1);
  EXPECT_FALSE(ref);

  auto& paused = engine::GameObject::Create("Paused");
  engine::Ref<engine::GameObject> pausedRef(&paused);
  engine::Destroy(paused, 0.1f);
  engine::Time::SetTimeScale(0.0f);
  Step(120);
  EXPECT_TRUE(pausedRef);
  engine::Time::SetTimeScale(1.0f);
  // Nothing was counted during the pause, so the whole 0.1 s is still to run: six frames at 60 per
  // second, plus one to spare for rounding.
  Step(7);
  EXPECT_FALSE(pausedRef);
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObject) {
  auto& object = engine::GameObject::Create("Holder");
  auto& recorder = object.AddComponent<HookRecorder>();
  engine::Ref<HookRecorder> ref(&recorder);
  engine::Destroy(recorder);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
  // Asked for without delay: no more regular hooks before it goes.
  EXPECT_THAT(HookRecorder::Journal(),
              ElementsAre("Holder.create", "Holder.enable", "Holder.disable", "Holder.destroy"));
}

TEST_F(DestroyTest, ASlotReusedByANewObjectDoesNotReviveAnOldReference) {
  auto* first = &engine::GameObject::Create("First");
  engine::Ref<engine::GameObject> old(first);
  engine::Destroy(*first);
  // The slot is freed when this frame carries out the destruction, so the second object has to be
  // created after it.
  Step();
  auto& second = engine::GameObject::Create("Second");
  EXPECT_FALSE(old);
  EXPECT_EQ(old.GetHandle().index, second.GetHandle().index);  // the slot was reused, the generation tells them apart
}

}  // namespace
