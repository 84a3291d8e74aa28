#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/log.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/scenes/scene.h"

namespace {

using PhysicsBodiesTest = test::PhysicsTest;

TEST_F(PhysicsBodiesTest, AContactCarriesTheRelativeVelocityOfFirstTouchToBothSides) {
  auto& ground = Ground("Ground", {0.0f, -0.5f}, {4, 1});
  engine::GameObject& ball = Object("Ball", {0.0f, 2.0f}, kEnemy);
  engine::Rigidbody2D& body = Body(ball, 0.0f);
  ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
  auto& ballLog = ball.AddComponent<test::PhysicsEventLog>();
  body.SetVelocity({1.0f, -5.0f});
  Step(60);

  ASSERT_EQ(ballLog.contacts.size(), 1u);
  const engine::Contact2D& seenByBall = ballLog.contacts[0];
  EXPECT_EQ(seenByBall.other, ground.GetGameObject().GetComponent<engine::Collider2D>());
  EXPECT_EQ(seenByBall.own, ball.GetComponent<engine::Collider2D>());
  EXPECT_NEAR(seenByBall.relativeVelocity.x, -1.0f, 1e-4f);
  EXPECT_NEAR(seenByBall.relativeVelocity.y, 5.0f, 1e-4f);
  EXPECT_NEAR(seenByBall.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(seenByBall.point.y, 0.0f, 0.02f);

  ASSERT_EQ(ground.contacts.size(), 1u);
  EXPECT_NEAR(ground.contacts[0].relativeVelocity.y, -5.0f, 1e-4f);
  EXPECT_NEAR(ground.contacts[0].normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(body.Velocity().y, 0.0f, 0.1f);  // the hit was resolved after the event's velocity was taken
}

TEST_F(PhysicsBodiesTest, AKinematicBodyMovesByItsVelocityAndIsNotPushed) {
  engine::GameObject& lift = Object("Lift", {0, 0}, kGround);
  engine::Rigidbody2D& body = lift.AddComponent<engine::Rigidbody2D>();
  body.SetKinematic(true);
  Box(lift, {2.0f, 0.5f});
  body.SetVelocity({0.0f, 1.0f});
  body.AddForce({100.0f, 0.0f}, engine::ForceMode2D::Impulse);
  Step(60);  // 50 fixed steps: one second
  EXPECT_NEAR(lift.GetTransform().Position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(lift.GetTransform().Position().y, 1.0f, 1e-4f);
  EXPECT_EQ(body.Velocity(), glm::vec2(0.0f, 1.0f));

  // A dynamic body is pushed: an impulse changes its velocity by impulse / mass.
  engine::GameObject& crate = Object("Crate", {5, 0}, kGround);
  engine::Rigidbody2D& crateBody = Body(crate, 0.0f);
  Box(crate, {1.0f, 1.0f});
  crateBody.SetMass(4.0f);
  crateBody.AddForce({8.0f, 0.0f}, engine::ForceMode2D::Impulse);
  EXPECT_NEAR(crateBody.Velocity().x, 2.0f, 1e-5f);
}

// Walks on at a set speed every step, as a character does while its key is held.
class Walker : public engine::Behaviour {
 public:
  float speed = 0.0f;
  static constexpr float kSpeedChange = 0.5f;  // per step

 protected:
  void OnPhysicsStep() override {
    auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>();
    const float vx = body->Velocity().x;
    body->SetVelocity({vx + std::clamp(speed - vx, -kSpeedChange, kSpeedChange), body->Velocity().y});
  }
};

// A character's feet and body (a circle under a box) walking into the far wall
// of a pit with its feet just below the top: the feet rest on the wall's
// corner, which the push holds them on unless there is no friction there.
TEST_F(PhysicsBodiesTest, ABodyThatSlidesDownWallsHasNoFrictionOnThemButKeepsItOnTheGround) {
  struct Case {
    const char* what;
    bool slides;
    float lowestEndY;
    float highestEndY;
  };
  const Case cases[] = {
      {"pushing onto the corner, it hangs on its friction", false, 2.8f, 3.0f},
      {"pushing onto the corner, it slides down", true, -1000.0f, 0.0f},
  };
  // Side by side, far enough apart not to meet.
  std::vector<engine::GameObject*> heroes;
  for (const Case& c : cases) {
    const glm::vec2 apart(10.0f * static_cast<float>(heroes.size()), 0.0f);
    Box(Object("Wall", glm::vec2(0.5f, -2.0f) + apart, kGround), {1.0f, 10.0f});
    engine::GameObject& hero = Object("Hero", glm::vec2(-0.18f, 2.902f) + apart, kPlayer);
    engine::Rigidbody2D& body = Body(hero, 2.0f);
    body.SetSlidesDownWalls(c.slides);
    body.SetLinearDrag(2.5f);
    auto& feet = hero.AddComponent<engine::CircleCollider2D>();
    feet.SetRadius(0.2f);
    feet.SetOffset({0.0f, 0.2f});
    Box(hero, {0.36f, 0.5f}).SetOffset({0.0f, 0.62f});
    hero.AddComponent<Walker>().speed = 4.5f;
    heroes.push_back(&hero);
  }
  // On the ground the feet still grip: a body let go slows down as fast with the
  // option as without it.
  engine::Rigidbody2D* letGo[2];
  for (bool slides : {false, true}) {
    const glm::vec2 apart(100.0f + 50.0f * static_cast<float>(slides), 0.0f);
    Ground("Floor", glm::vec2(0.0f, -0.5f) + apart, {40.0f, 1.0f});
    engine::GameObject& hero = Object("Hero", apart, kPlayer);
    letGo[slides] = &Body(hero, 2.0f);
    letGo[slides]->SetSlidesDownWalls(slides);
    Box(hero, {0.36f, 0.5f}).SetOffset({0.0f, 0.25f});
    letGo[slides]->SetVelocity({3.0f, 0.0f});
  }
  Step(120);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const float y = heroes[i]->GetTransform().Position().y;
    EXPECT_GE(y, cases[i].lowestEndY);
    EXPECT_LE(y, cases[i].highestEndY);
  }
  const float stopped[2] = {letGo[0]->Velocity().x, letGo[1]->Velocity().x};
  EXPECT_LT(stopped[0], 2.0f) << "friction slows the body";
  EXPECT_EQ(stopped[1], stopped[0]);
}

TEST_F(PhysicsBodiesTest, AMirroredObjectMirrorsItsColliderOffsets) {
  engine::GameObject& hero = Object("Hero", {0, 0}, kPlayer);
  Body(hero, 0.0f);
  Box(hero, {0.5f, 0.5f}).SetOffset({1.0f, 0.0f});
  std::vector<engine::Collider2D*> found;
  auto hitsAt = [&](float x) { return Runtime().GetPhysics().OverlapCircle({x, 0.0f}, 0.1f, {~0u}, found) == 1; };
  Step();
  EXPECT_TRUE(hitsAt(1.0f));
  EXPECT_FALSE(hitsAt(-1.0f));

  hero.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Step();
  EXPECT_FALSE(hitsAt(1.0f));
  EXPECT_TRUE(hitsAt(-1.0f));
}

TEST_F(PhysicsBodiesTest, ColliderBelongsToTheNearestBodyUpItsChain) {
  engine::GameObject& hero = Object("Hero", {0, 0}, kPlayer);
  engine::GameObject& hand = Object("Hand", {1, 0}, kPlayer, &hero.GetTransform());
  engine::BoxCollider2D& handBox = Box(hand, {0.2f, 0.2f});
  EXPECT_EQ(handBox.AttachedRigidbody(), nullptr);  // static until a body comes

  engine::Rigidbody2D& body = Body(hero);
  EXPECT_EQ(handBox.AttachedRigidbody(), &body);
  Step(30);
  EXPECT_LT(hand.GetTransform().Position().y, -0.5f);  // falls with the body

  engine::Destroy(body);
  Step();
  EXPECT_EQ(handBox.AttachedRigidbody(), nullptr);
  const float y = hand.GetTransform().Position().y;
  Step(10);
  EXPECT_EQ(hand.GetTransform().Position().y, y);
}

TEST_F(PhysicsBodiesTest, AStaticColliderFollowsEveryMoveOfItsParentsAlone) {
  // A level piece two groups down: only the groups above it move.
  engine::GameObject& outer = Object("Outer", {0, 0});
  engine::GameObject& inner = Object("Inner", {0, 0}, 0, &outer.GetTransform());
  Box(Object("Wall", {5, 0}, 0, &inner.GetTransform()), {1.0f, 1.0f});
  std::vector<engine::Collider2D*> found;
  auto wallAt = [&](float x) { return Runtime().GetPhysics().OverlapCircle({x, 0.0f}, 0.1f, {~0u}, found) == 1; };
  Step();
  EXPECT_TRUE(wallAt(5.0f));

  outer.GetTransform().SetLocalPosition({2, 0, 0});
  Step();
  EXPECT_TRUE(wallAt(7.0f));
  EXPECT_FALSE(wallAt(5.0f));

  // Twice before a step, then a step with nothing moved.
  inner.GetTransform().SetLocalPosition({1, 0, 0});
  outer.GetTransform().SetLocalPosition({-2, 0, 0});
  Step(2);
  EXPECT_TRUE(wallAt(4.0f));
  EXPECT_FALSE(wallAt(7.0f));
}

TEST_F(PhysicsBodiesTest, WhatCodeChangesBetweenTheStepsOfAFallingBodyReachesIt) {
  // The body writes its pose back after every step; a change made by code in
  // between, on the body's object or on a shape's object below it, still counts.
  // (Two frames hold at least one step.)
  engine::GameObject& hero = Object("Hero", {0, 0}, kPlayer);
  engine::GameObject& hand = Object("Hand", {1, 0}, kPlayer, &hero.GetTransform());
  Body(hero);
  Box(hero, {0.2f, 0.2f});
  Box(hand, {0.2f, 0.2f});
  std::vector<engine::Collider2D*> found;
  auto handAt = [&](glm::vec2 offset, int layer) {
    const glm::vec2 at = glm::vec2(hero.GetTransform().Position()) + offset;
    Runtime().GetPhysics().OverlapCircle(at, 0.05f, {1u << layer}, found);
    return found.size() == 1 && &found[0]->GetGameObject() == &hand;
  };
  Step(5);
  ASSERT_TRUE(handAt({1.0f, 0.0f}, kPlayer));

  hand.GetTransform().SetLocalPosition({-1, 0, 0});
  Step(2);
  EXPECT_TRUE(handAt({-1.0f, 0.0f}, kPlayer));
  EXPECT_FALSE(handAt({1.0f, 0.0f}, kPlayer));

  hero.GetTransform().SetPosition({10, 5, 0});
  Step(2);
  EXPECT_NEAR(hero.GetTransform().Position().x, 10.0f, 1e-4f);
  EXPECT_GT(hero.GetTransform().Position().y, 4.9f);
  EXPECT_TRUE(handAt({-1.0f, 0.0f}, kPlayer));

  hand.SetLayer(kGround);
  Step(2);
  EXPECT_TRUE(handAt({-1.0f, 0.0f}, kGround));
  EXPECT_FALSE(handAt({-1.0f, 0.0f}, kPlayer));
}

TEST_F(PhysicsBodiesTest, AColliderTooSmallToSimulateLeavesItsBodyWhenTheBodyGoes) {
  engine::LogCapture log;
  engine::GameObject& crate = Object("Crate", {0, 0}, kGround);
  engine::Rigidbody2D& body = Body(crate);
  engine::BoxCollider2D& box = Box(crate, {0.0f, 0.0f});  // no fixture at all
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  engine::Destroy(body);
  Step();
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  box.SetSize({1.0f, 1.0f});  // rebuilds on the body it has now, not on the freed one
  Step(5);
  EXPECT_EQ(crate.GetTransform().Position().y, 0.0f);  // static now: it stays
  EXPECT_TRUE(log.Contains("A collider shape is too small to simulate and is left out"));
}

TEST_F(PhysicsBodiesTest, SceneFilesSetThePhysicsFields) {
  ASSERT_TRUE(Scenes().LoadSceneNow(Scenes().SceneIndex("physics_fields")));
  engine::Scene& scene = Scenes().ActiveScene();
  engine::GameObject& lift = scene.Root(0);
  auto* body = lift.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
  EXPECT_FLOAT_EQ(body->GravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(body->LinearDrag(), 0.25f);
  EXPECT_TRUE(body->FreezeRotation());
  EXPECT_TRUE(body->SlidesDownWalls());
  auto* box = lift.GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Size(), glm::vec2(2.0f, 0.5f));
  EXPECT_EQ(box->Offset(), glm::vec2(0.0f, 0.25f));
  auto* rider = lift.FindChild("Rider")->GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(rider->IsTrigger());
  EXPECT_FLOAT_EQ(rider->Radius(), 0.3f);
  EXPECT_EQ(rider->AttachedRigidbody(), body);
  auto* terrain = scene.Root(1).GetComponent<engine::EdgeCollider2D>();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->Points().size(), 3u);
  EXPECT_EQ(terrain->Layer(), 8);
}

}  // namespace
