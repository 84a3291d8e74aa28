// Ground counting under the feet, without a character: shapes of one collider
// count once, only ground counts, and the air state changes at the crossings.
#include "characters/ground_sensor.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/physics/box_collider_2d.h"
#include "support/runtime_fixture.h"

namespace {

// Feeds a sensor by hand: tests pass plain boxes to Enter and Exit with the ground flag they
// choose, so no physics contact is needed. The sensor's callback logs each air state it reports,
// and comparing the whole log at the end also catches a repeated or misordered report.
class GroundSensorTest : public test::RuntimeTest {
 protected:
  engine::Collider2D& Box(const char* name) {
    return engine::GameObject::Create(name).AddComponent<engine::BoxCollider2D>();
  }

  std::vector<bool> inAirChanges_;
  // Declared after inAirChanges_, which its callback fills, so the log is built first and
  // destroyed last.
  game::GroundSensor sensor_{[this](bool inAir) { inAirChanges_.push_back(inAir); }};
};

TEST_F(GroundSensorTest, AColliderCountsOnceFromItsFirstShapeInToItsLastShapeOut) {
  engine::Collider2D& ground = Box("Ground");
  EXPECT_TRUE(sensor_.Enter(ground, true));
  EXPECT_FALSE(sensor_.Enter(ground, true));
  EXPECT_FALSE(sensor_.Enter(ground, false)) << "a later shape cannot change what it came in as";
  EXPECT_EQ(sensor_.GroundCollided(), 1);
  // Three shapes came in, so it takes three exits: the first two return false and the count stays
  // 1, the third returns true and drops it to 0.
  EXPECT_FALSE(sensor_.Exit(ground));
  EXPECT_FALSE(sensor_.Exit(ground));
  EXPECT_EQ(sensor_.GroundCollided(), 1);
  EXPECT_TRUE(sensor_.Exit(ground));
  EXPECT_EQ(sensor_.GroundCollided(), 0);
  EXPECT_FALSE(sensor_.Exit(ground)) << "already gone";
  EXPECT_EQ(sensor_.GroundCollided(), 0);
  EXPECT_EQ(inAirChanges_, (std::vector<bool>{false, true}));
}

TEST_F(GroundSensorTest, OnlyGroundCountsAndTheAirStateChangesOnlyAtTheCrossings) {
  engine::Collider2D& first = Box("First");
  engine::Collider2D& second = Box("Second");
  engine::Collider2D& loot = Box("Loot");
  EXPECT_TRUE(sensor_.InAir());
  sensor_.Enter(first, true);
  sensor_.Enter(loot, false);
  sensor_.Enter(second, true);
  EXPECT_EQ(sensor_.GroundCollided(), 2);
  EXPECT_EQ(sensor_.LastColision(), &second);
  sensor_.Exit(first);
  EXPECT_FALSE(sensor_.InAir());
  // True here means the collider's last shape has left, whether or not it was ground.
  EXPECT_TRUE(sensor_.Exit(loot));
  sensor_.Exit(second);
  EXPECT_TRUE(sensor_.InAir());
  EXPECT_EQ(inAirChanges_, (std::vector<bool>{false, true}));
}

TEST_F(GroundSensorTest, AGroundDestroyedWhileOverlappingIsForgottenAsIfItHadLeft) {
  engine::Collider2D& kept = Box("Kept");
  engine::Collider2D& doomed = Box("Doomed");
  sensor_.Enter(kept, true);
  sensor_.Enter(doomed, true);
  engine::Destroy(doomed.GetGameObject());
  // The frame lets the destruction take effect; no Exit is called for the box.
  Step();
  sensor_.ForgetDestroyed();
  EXPECT_EQ(sensor_.GroundCollided(), 1);
  engine::Destroy(kept.GetGameObject());
  Step();
  sensor_.ForgetDestroyed();
  // Repeating the call must change nothing: no count below 0 and no second "true" in the log.
  sensor_.ForgetDestroyed();
  EXPECT_EQ(sensor_.GroundCollided(), 0);
  EXPECT_EQ(sensor_.LastColision(), nullptr);
  EXPECT_EQ(inAirChanges_, (std::vector<bool>{false, true}));
}

}  // namespace
