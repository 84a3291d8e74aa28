// Lifts: legs measured from the marker left behind, pauses in game time.
#include "world/lift.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "characters/character.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/time.h"
#include "world/props_test_support.h"

namespace {

// The shipped lift: markers 3 units apart, speed 1, a 1 s pause at each end.
class LiftTest : public test::PropsTest {
 protected:
  game::Lift& MakeLift() {
    game::Lift* lift = Place("templates/props/lift.json", {2.0f, -1.0f}).GetComponent<game::Lift>();
    EXPECT_NE(lift, nullptr);
    return *lift;
  }
  static bool Moving(const game::Lift& lift) { return glm::length(lift.RB()->Velocity()) > 0.0f; }

  // Game time of every start and end of a pause until `seconds` have passed,
  // with the lift's height at each pause start.
  struct Turn {
    double time;
    bool starts;
    float y;
  };
  std::vector<Turn> Turns(game::Lift& lift, float seconds) {
    std::vector<Turn> turns;
    bool moving = Moving(lift);
    const double until = engine::Time::GameTime() + seconds;
    while (engine::Time::GameTime() < until) {
      Step();
      if (Moving(lift) == moving) continue;
      moving = !moving;
      turns.push_back({engine::Time::GameTime(), !moving, lift.GetTransform().Position().y});
    }
    return turns;
  }
};

TEST_F(LiftTest, TakesThreeSecondsALegAndPausesOneSecondAtEachEndWithoutDrifting) {
  game::Lift& lift = MakeLift();
  const double start = engine::Time::GameTime();
  ASSERT_TRUE(Moving(lift));
  EXPECT_NEAR(lift.MaxSqrDistance(), 9.0f, 1e-4f);

  const std::vector<Turn> turns = Turns(lift, 16.5f);
  // Four legs and four pauses; the time of each is rounded up to the frame,
  // while the turning points stay on the markers.
  ASSERT_EQ(turns.size(), 8u);
  double previous = start;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(turns[i].starts, i % 2 == 0) << i;
    EXPECT_NEAR(turns[i].time - previous, turns[i].starts ? 3.0 : 1.0, 0.06) << i;
    previous = turns[i].time;
    if (turns[i].starts) {
      EXPECT_NEAR(turns[i].y, (i / 2) % 2 == 0 ? 2.0f : -1.0f, 0.05f) << i;
    }
  }
  // The markers stayed where the lift was placed and where its target was.
  EXPECT_NEAR(glm::distance(glm::vec2(lift.Target()->Position()), glm::vec2(2.0f, 2.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(glm::vec2(lift.OldTarget()->Position()), glm::vec2(2.0f, -1.0f)), 0.0f, 1e-4f);
}

TEST_F(LiftTest, StandsStillInItsPauseWhileTheTimeScaleIsZero) {
  game::Lift& lift = MakeLift();
  StepSeconds(3.2f);
  ASSERT_TRUE(lift.WaitTimeRoutine());
  engine::Time::SetTimeScale(0.0f);
  Step(180);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(Moving(lift));
  StepSeconds(0.9f);
  EXPECT_TRUE(Moving(lift));
}

TEST_F(LiftTest, IgnoresTheDistanceTestWhileItsPauseRuns) {
  game::Lift& lift = MakeLift();
  StepSeconds(3.2f);
  const engine::RoutineHandle pause = lift.WaitTimeRoutine();
  ASSERT_TRUE(pause);
  const glm::vec2 back = lift.Direction();
  EXPECT_NEAR(back.y, -1.0f, 1e-4f);
  // Put back at the start, a whole span from the marker it just reached.
  MoveTo(lift.GetGameObject(), {2.0f, -1.0f});
  StepSeconds(0.3f);
  EXPECT_EQ(lift.WaitTimeRoutine(), pause);
  EXPECT_EQ(lift.Direction(), back);
  EXPECT_FALSE(Moving(lift));
}

TEST_F(LiftTest, TurnsBackOverACharacterStandingUnderItInsteadOfPressingItThroughTheGround) {
  // The level-2 yard: the lift rests at ground level, and a character waits
  // under the end of the lift while it comes down.
  Ground(2.0f, 0.0f, 6.0f);
  game::Lift& lift = *Place("templates/props/lift.json", {2.0f, 0.0f}).GetComponent<game::Lift>();
  StepSeconds(3.5f);
  ASSERT_LT(lift.Direction().y, 0.0f) << "in its pause at the top, about to come down";
  game::Character& hero = Hero({2.8f, 0.0f, 0.0f});
  float lowest = lift.GetTransform().Position().y;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    lowest = std::min(lowest, lift.GetTransform().Position().y);

    ASSERT_GT(hero.Position().y, -0.1f) << "frame " << frame;
  }
  EXPECT_GT(lowest, 1.0f) << "it came down no lower than the character's head";
  EXPECT_FALSE(hero.IsDead());
}

}  // namespace
