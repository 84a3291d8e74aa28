#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/objects/world.h"
#include "platform/physics/edge_collider_2d.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// A character as the game builds it: a dynamic body with a box, and a small
// trigger at the feet on a child object.
class TriggerEventsTest : public test::PhysicsTest {
 protected:
  void MakeCharacter(glm::vec2 position) {
    character = &Object("Hero", position, kPlayer);
    body = &Body(*character);
    Box(*character, {0.8f, 1.0f});
    engine::GameObject& feet = Object("Feet", {0.0f, -0.5f}, kPlayer, &character->GetTransform());
    Box(feet, {0.7f, 0.2f}, true);
    feetLog = &feet.AddComponent<test::PhysicsEventLog>();
  }

  engine::GameObject* character = nullptr;
  engine::Rigidbody2D* body = nullptr;
  test::PhysicsEventLog* feetLog = nullptr;
};

TEST_F(TriggerEventsTest, FeetCountBothGroundCollidersAndBothSidesHearIt) {
  auto& left = Ground("Left", {-0.5f, -0.5f}, {1, 1});
  auto& right = Ground("Right", {0.5f, -0.5f}, {1, 1});
  MakeCharacter({0.0f, 1.0f});
  Step(60);
  EXPECT_EQ(feetLog->enters, 2);
  EXPECT_EQ(feetLog->exits, 0);
  EXPECT_NEAR(character->GetTransform().Position().y, 0.5f, 0.03f);  // standing on the boxes
  // The feet reach below the box, so they touch first.
  EXPECT_THAT(left.lines, ElementsAre("enter Feet", "contact Hero"));
  EXPECT_THAT(right.lines, ElementsAre("enter Feet", "contact Hero"));

  // Moved by code: the body follows, and both grounds are left.
  character->GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
  Step(2);
  EXPECT_EQ(feetLog->exits, 2);
  EXPECT_GT(character->GetTransform().Position().y, 9.9f);
  EXPECT_THAT(left.lines, ElementsAre("enter Feet", "contact Hero", "exit Feet"));
}

TEST_F(TriggerEventsTest, EnteringTwiceWithinOneFrameIsHeardTwice) {
  class Shuttle : public engine::Behaviour {
   protected:
    void OnPhysicsStep() override {
      inside_ = !inside_;
      GetTransform().SetPosition({inside_ ? 0.0f : 5.0f, 0.0f, 0.0f});
    }

   private:
    bool inside_ = false;
  };
  auto& zone = Ground("Zone", {0, 0}, {1, 1});
  zone.GetGameObject().GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  engine::GameObject& shuttle = Object("Shuttle", {5, 0}, kEnemy);
  Body(shuttle, 0.0f);
  Box(shuttle, {0.5f, 0.5f});
  shuttle.AddComponent<Shuttle>();
  Step();  // starts the shuttle

  frameSeconds_ = 3 * 0.02f;  // in, out, in
  Step();
  EXPECT_EQ(zone.enters, 2);
  EXPECT_EQ(zone.exits, 1);
}

// However a touching ground collider leaves the world, the feet hear it leave
// exactly once, and nothing more afterwards.
TEST_F(TriggerEventsTest, AColliderLeavingTheWorldWhileTouchingSendsItsExit) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject& ground)> remove;
  };
  const Case cases[] = {
      {"destroy collider", [](engine::GameObject& g) { engine::Destroy(*g.GetComponent<engine::BoxCollider2D>()); }},
      {"destroy object", [](engine::GameObject& g) { engine::Destroy(g); }},
      {"disable collider", [](engine::GameObject& g) { g.GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }},
      {"deactivate object", [](engine::GameObject& g) { g.SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    auto& ground = Ground("Ground", {0.0f, -0.5f}, {4, 1});
    MakeCharacter({0.0f, 0.55f});  // feet in the ground, box just above it
    body->SetGravityScale(0.0f);
    Step(3);
    ASSERT_EQ(feetLog->enters, 1);
    c.remove(ground.GetGameObject());
    Step(3);
    EXPECT_EQ(feetLog->exits, 1);
    EXPECT_THAT(feetLog->lines, ElementsAre("enter Ground", "exit Ground"));
  }
}

TEST_F(TriggerEventsTest, TheCollisionMatrixFiltersTriggersAndContacts) {
  auto& playerZone = Ground("PlayerZone", {0, 0}, {2, 2}, kPlayer);
  playerZone.GetGameObject().GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto& enemyZone = Ground("EnemyZone", {10, 0}, {2, 2}, kEnemy);
  enemyZone.GetGameObject().GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  MakeCharacter({0.0f, 0.0f});  // Player and Player do not collide
  body->SetGravityScale(0.0f);
  Step(2);
  EXPECT_THAT(playerZone.lines, IsEmpty());

  character->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  Step(2);
  EXPECT_THAT(enemyZone.lines, UnorderedElementsAre("enter Hero", "enter Feet"));

  // A layer changed by code takes effect at the next step.
  enemyZone.GetGameObject().SetLayer(kPlayer);
  Step(2);
  EXPECT_THAT(enemyZone.lines, UnorderedElementsAre("enter Hero", "enter Feet", "exit Hero", "exit Feet"));
}

TEST_F(TriggerEventsTest, TurningRoundKeepsTheFeetOnTheGroundAndMirrorsThem) {
  Ground("Ground", {0.0f, -0.5f}, {1, 1});
  MakeCharacter({0.4f, 0.6f});
  // Feet off-centre, behind the character: mirroring moves them to its other side.
  character->FindChild("Feet")->GetTransform().SetLocalPosition({-0.35f, -0.55f, 0.0f});
  body->SetGravityScale(0.0f);
  Step(3);
  ASSERT_EQ(feetLog->enters, 1);

  character->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});  // feet now at x = 0.75, still over the ground
  Step(3);
  EXPECT_THAT(feetLog->lines, ElementsAre("enter Ground"));
  // Mirrored feet at x = 1.55 are off the ground; unmirrored ones (0.85) would still touch its edge.
  character->GetTransform().SetPosition({1.2f, 0.6f, 0.0f});
  Step(3);
  EXPECT_THAT(feetLog->lines, ElementsAre("enter Ground", "exit Ground"));
}

TEST_F(TriggerEventsTest, AnEdgeChainIsGroundFromAboveAndBelow) {
  engine::GameObject& terrain = Object("Terrain", {0, 0}, kGround);
  terrain.AddComponent<engine::EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {5, 0}});
  MakeCharacter({2.0f, 1.0f});
  Step(60);
  EXPECT_NEAR(character->GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_EQ(feetLog->enters, 1);

  character->GetTransform().SetPosition({2.0f, -1.0f, 0.0f});
  body->SetVelocity({0.0f, 6.0f});
  body->SetGravityScale(0.0f);
  Step(30);
  EXPECT_LT(character->GetTransform().Position().y, -0.45f);  // stopped from below
}

}  // namespace
