/*
 * Checks what a copy made by Instantiate shares with its source and what it gets of its own. The
 * source can be a live object, a template loaded from a file or a single component, and in each
 * case the tests compare the copied TestFields with the source's values. References are the
 * delicate part: those pointing into the copied tree must lead to the copy's own parts, those
 * pointing out of it stay as they were. One test also follows the copy's hooks through the
 * journal, which it clears between phases so that each list holds one phase alone.
 */
#include "platform/objects/instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/objects/world.h"
#include "support/hook_recorder.h"
#include "support/runtime_fixture.h"
#include "support/test_components.h"

using test::HookRecorder;
using test::TestFields;
using ::testing::ElementsAre;

namespace {

class InstantiateTest : public test::RuntimeTest {};

TEST_F(InstantiateTest, CopiesALiveObjectAndRepointsReferencesInsideIt) {
  auto& outside = engine::GameObject::Create("Outside");
  auto& original = engine::GameObject::Create("Turret");
  original.SetLayer(9);
  original.GetTransform().SetLocalPosition({3, 4, 0});
  auto& barrel = engine::GameObject::Create("Barrel", &original.GetTransform());
  barrel.SetActive(false);
  auto& fields = original.AddComponent<TestFields>();
  fields.Count = 7;
  fields.Label = "turret";
  fields.Points = {{1, 2}};
  fields.Setting.Value = 5;
  fields.Hand = &barrel.GetTransform();
  fields.Target = &outside;
  fields.runtimeOnly = 42;
  auto& barrelFields = barrel.AddComponent<TestFields>();
  fields.Peer = &barrelFields;
  // The two Peer references form a cycle across parent and child, so whichever component is copied
  // first refers to one that has no copy yet.
  barrelFields.Peer = &fields;
  barrelFields.SetEnabled(false);

  engine::GameObject& copy = engine::Instantiate(original);
  auto* copied = copy.GetComponent<TestFields>();
  ASSERT_NE(copied, nullptr);
  // Both checks must end the test on failure, since the lines below dereference the component and
  // take the first child.
  ASSERT_EQ(copy.ChildCount(), 1u);
  engine::GameObject& copiedBarrel = copy.Child(0);
  auto* copiedBarrelFields = copiedBarrel.GetComponent<TestFields>();

  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.Name(), "Turret");
  EXPECT_EQ(copy.Layer(), 9);
  EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(3, 4, 0));
  EXPECT_FALSE(copiedBarrel.ActiveSelf());
  EXPECT_FALSE(copiedBarrelFields->IsEnabled());
  EXPECT_EQ(copied->Count, 7);
  EXPECT_EQ(copied->Label, "turret");
  EXPECT_EQ(copied->Points, fields.Points);
  EXPECT_EQ(copied->Setting.Value, 5);
  // The source holds 42 here; the copy starts from 0 because this field is not carried over.
  EXPECT_EQ(copied->runtimeOnly, 0);
  EXPECT_EQ(copied->Hand.Get(), &copiedBarrel.GetTransform());
  EXPECT_EQ(copied->Peer.Get(), copiedBarrelFields);
  EXPECT_EQ(copiedBarrelFields->Peer.Get(), copied);
  EXPECT_EQ(copied->Target.Get(), &outside);  // outside the copied tree: kept
}

TEST_F(InstantiateTest, TheCopyIsCreatedDuringTheCallAndStartsBeforeItsFirstUpdate) {
  auto& original = engine::GameObject::Create("Original");
  original.AddComponent<HookRecorder>();
  // Lets the original get its start over with, so that the copy's is the only one in the journal
  // later.
  Step();
  HookRecorder::Journal().clear();

  auto& parent = engine::GameObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  engine::GameObject& copy = engine::Instantiate(original, &parent.GetTransform());
  copy.SetName("Copy");
  EXPECT_THAT(HookRecorder::Journal(),
              ElementsAre("Original.create", "Original.enable"));  // named after its original until renamed
  EXPECT_EQ(copy.Parent(), &parent);
  // The copy keeps the original's local position, the origin, and so lands on the parent at x =
  // 10.
  EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(10, 0, 0));
  HookRecorder::Journal().clear();
  Step();
  EXPECT_THAT(HookRecorder::Only("start"), ElementsAre("Copy.start"));
  EXPECT_THAT(HookRecorder::Only("update"), ElementsAre("Original.update", "Copy.update"));
}

TEST_F(InstantiateTest, TemplatesCopyTheirTreeWithoutEverRunningTheTemplatesHooks) {
  const engine::Template* pickup = Runtime().GetResources().LoadTemplate("templates/pickup.json");
  ASSERT_NE(pickup, nullptr);
  engine::GameObject& a = engine::Instantiate(*pickup);
  engine::GameObject& b = engine::Instantiate(*pickup);
  // Both copies are checked, each against its own Glow child: a reference still leading to the
  // template's child, or to the other copy's, would fail.
  EXPECT_EQ(a.GetComponent<TestFields>()->Target.Get(), a.FindChild("Glow"));
  EXPECT_EQ(b.GetComponent<TestFields>()->Target.Get(), b.FindChild("Glow"));
  EXPECT_FALSE(pickup->Root().IsLive());
  EXPECT_EQ(Runtime().GetWorld().FindObjectsOfType<TestFields>().size(), 2u);
}

TEST_F(InstantiateTest, ComponentFormReturnsTheCopysComponent) {
  auto& original = engine::GameObject::Create("Gun");
  original.AddComponent<HookRecorder>();
  auto& fields = original.AddComponent<TestFields>();
  fields.Count = 3;
  // Passing a component copies the object that holds it and returns the matching component there,
  // hence the different owner below.
  TestFields& copy = engine::Instantiate(fields);
  EXPECT_NE(&copy, &fields);
  EXPECT_EQ(copy.Count, 3);
  EXPECT_NE(&copy.GetGameObject(), &original);
}

}  // namespace
