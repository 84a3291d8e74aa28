/*
 * Checks which component Instance() gives through duplicates, destruction and scene loads. The
 * first to wake takes the place and runs AwakeSingleton(); a later one removes itself without
 * running it, unless the earlier one is gone. The awakened count tells these apart.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "platform/resources/type_registry.h"
#include "support/hook_recorder.h"
#include "support/runtime_fixture.h"

namespace {

class Jukebox : public game::Singleton<Jukebox> {
 public:
  int awakened = 0;

 protected:
  void AwakeSingleton() override { ++awakened; }
};

// Registration runs during static initialisation, before the tests, so that scene data can create
// the component by name. The variable exists only for that side effect.
[[maybe_unused]] const bool registered = engine::RegisterComponent<Jukebox, game::SingletonBase>("TestJukebox");

class SingletonTest : public test::RuntimeTest {};

TEST_F(SingletonTest, ASecondInstanceRemovesItsOwnComponentAndKeepsItsObject) {
  auto& first = engine::GameObject::Create("First").AddComponent<Jukebox>();
  auto& secondObject = engine::GameObject::Create("Second");
  auto& second = secondObject.AddComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), &first);
  EXPECT_EQ(first.awakened, 1);
  EXPECT_EQ(second.awakened, 0);
  // The duplicate's component is removed by the time this frame ends, while its object can still
  // be queried.
  Step();
  EXPECT_EQ(secondObject.GetComponent<Jukebox>(), nullptr);
  EXPECT_EQ(Jukebox::Instance(), &first);
}

TEST_F(SingletonTest, ADestroyedInstanceReadsAsAbsentAndALaterOneTakesItsPlace) {
  auto& first = engine::GameObject::Create("First").AddComponent<Jukebox>();
  engine::Destroy(first.GetGameObject());
  Step();
  EXPECT_EQ(Jukebox::Instance(), nullptr);
  auto& next = engine::GameObject::Create("Next").AddComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), &next);
  EXPECT_EQ(next.awakened, 1);
}

TEST_F(SingletonTest, TheSurvivingInstanceStaysRegisteredAcrossLoads) {
  auto& object = engine::GameObject::Create("Keeper");
  // Adding a component to an active object wakes it at once, so the object stays inactive until
  // dontDestroyOnLoad is set and the singleton wakes with the flag in place.
  object.SetActive(false);
  auto& keeper = object.AddComponent<Jukebox>();
  keeper.dontDestroyOnLoad = true;
  object.SetActive(true);
  Scenes().LoadScene("second");
  Step();
  ASSERT_EQ(Jukebox::Instance(), &keeper);
  EXPECT_EQ(keeper.GetGameObject().GetScene(), &Scenes().SurvivingScene());
}

TEST_F(SingletonTest, AnInstanceLeavingItsSceneAtLoadDoesNotMakeTheNextObjectMissItsHooks) {
  // The journal is shared static state, so entries from earlier tests must go before the exact
  // comparison below.
  test::HookRecorder::Journal().clear();
  ASSERT_TRUE(Scenes().LoadSceneNow(Scenes().SceneIndex("survivor_first")));
  ASSERT_NE(Jukebox::Instance(), nullptr);
  EXPECT_EQ(Jukebox::Instance()->GetGameObject().GetScene(), &Scenes().SurvivingScene());
  EXPECT_EQ(test::HookRecorder::Journal(), (std::vector<std::string>{"After.create", "After.enable"}));
}

}  // namespace
