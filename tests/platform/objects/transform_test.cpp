/*
 * Checks how transforms combine along a chain of parents, how a world value set on a child is
 * turned back into a local one, and what changes of parent and of the active flag do to the tree.
 * The expected figures can be worked out by hand: a child's local position is scaled, then
 * rotated, then moved by its parent. Most comparisons allow a small tolerance, as rotations leave
 * rounding errors.
 */
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "support/runtime_fixture.h"

namespace {

class TransformTest : public test::RuntimeTest {};

// Compares each component to within 0.0001 and prints both vectors on a mismatch, since the bare
// condition would only report false.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y << ", "
      << expected.z << ")";
}

TEST_F(TransformTest, WorldPositionGoesThroughParentsScaleAndRotation) {
  auto& body = engine::GameObject::Create("Body");
  body.GetTransform().SetLocalPosition({10, 0, 0});
  body.GetTransform().SetLocalScale({-1, 1, 1});  // mirrored, facing left
  auto& arm = engine::GameObject::Create("Arm", &body.GetTransform());
  arm.GetTransform().SetLocalPosition({2, 1, 0});
  // The mirror turns the local x of 2 into -2, giving 10 - 2 = 8.
  ExpectNear(arm.GetTransform().Position(), {8, 1, 0});

  body.GetTransform().SetLocalEulerAngles({0, 0, 90});
  // Scaling comes first and makes (-2, 1); the quarter turn makes that (-1, -2), and adding the
  // body's (10, 0) gives (9, -2).
  ExpectNear(arm.GetTransform().Position(), {9, -2, 0});

  arm.GetTransform().SetPosition({0, 0, 0});
  ExpectNear(arm.GetTransform().Position(), {0, 0, 0});
}

TEST_F(TransformTest, WorldRotationComposesIndependentlyOfScale) {
  auto& body = engine::GameObject::Create("Body");
  body.GetTransform().SetLocalScale({-1, 2, 1});
  body.GetTransform().SetLocalEulerAngles({0, 0, 30});
  auto& arm = engine::GameObject::Create("Arm", &body.GetTransform());
  arm.GetTransform().SetLocalEulerAngles({0, 0, 15});
  // The angles simply add up, 30 + 15. The mirrored, uneven scale of the body must not leak in, as
  // it would if the angle were read from the combined matrix.
  EXPECT_NEAR(arm.GetTransform().EulerAngles().z, 45.0f, 1e-3f);
  ExpectNear(arm.GetTransform().Right(), {glm::cos(glm::radians(45.0f)), glm::sin(glm::radians(45.0f)), 0});

  arm.GetTransform().SetEulerAngles({0, 0, 100});
  // The world angle is set to 100 under a parent turned by 30, which leaves 70 as the local one.
  EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().z, 70.0f, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
  auto& a = engine::GameObject::Create("A");
  a.GetTransform().SetLocalPosition({5, 5, 0});
  a.GetTransform().SetLocalScale({2, 2, 1});
  auto& b = engine::GameObject::Create("B");
  b.GetTransform().SetLocalPosition({1, 1, 0});
  b.GetTransform().SetLocalEulerAngles({0, 0, 20});

  b.GetTransform().SetParent(&a.GetTransform());
  ExpectNear(b.GetTransform().Position(), {1, 1, 0});
  // Worked back through the new parent: (1 - 5) / 2 = -2 on both axes.
  ExpectNear(b.GetTransform().LocalPosition(), {-2, -2, 0});
  ExpectNear(b.GetTransform().LossyScale(), {1, 1, 1});
  EXPECT_NEAR(b.GetTransform().EulerAngles().z, 20.0f, 1e-3f);
  EXPECT_EQ(a.ChildCount(), 1u);

  // With false the local values are kept instead, so the local (-2, -2) becomes the world
  // position.
  b.GetTransform().SetParent(nullptr, false);
  ExpectNear(b.GetTransform().Position(), {-2, -2, 0});
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(a.ChildCount(), 0u);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
  auto& a = engine::GameObject::Create("A");
  auto& b = engine::GameObject::Create("B", &a.GetTransform());
  // Must exist before the call whose message it is to catch.
  engine::LogCapture log;
  a.GetTransform().SetParent(&b.GetTransform());
  EXPECT_TRUE(log.Contains("A transform cannot become a child of itself or of its own children"));
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsEveryParent) {
  auto& a = engine::GameObject::Create("A");
  auto& b = engine::GameObject::Create("B", &a.GetTransform());
  auto& c = engine::GameObject::Create("C", &b.GetTransform());
  a.SetActive(false);
  EXPECT_TRUE(c.ActiveSelf());
  EXPECT_FALSE(c.ActiveInHierarchy());
  // The search starts at the object itself, yet finds nothing: with A switched off, A and all
  // below it count as inactive. Passing true includes them.
  EXPECT_EQ(a.GetComponentInChildren<engine::Transform>(), nullptr);
  EXPECT_EQ(a.GetComponentInChildren<engine::Transform>(true), &a.GetTransform());
  a.SetActive(true);
  EXPECT_TRUE(c.ActiveInHierarchy());
  EXPECT_EQ(a.FindByPath("B/C"), &c);
}

}  // namespace
