// The level's furniture is heard: what lands, a mine that is armed, footsteps.
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "world/props_test_support.h"

namespace {

// Gives each test a new battle and a floor for things to land on; sounds are then counted by clip
// name.
class ContentSoundsTest : public test::PropsTest {
 protected:
  ContentSoundsTest() {
    game::BattleEntity::StartNew();
    Ground(0.0f, 0.0f, 20.0f);
  }
};

TEST_F(ContentSoundsTest, CratesBarrelsAndBodiesLandWithASound) {
  const struct Case {
    const char* templatePath;
    const char* clip;
  } cases[] = {{"templates/props/crate.json", "land"}, {"templates/props/barrel.json", "hit_metal"}};
  float x = -3.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templatePath);
    // The crate falls at x = -1 and the barrel at x = 1, clear of each other and of the hero, who
    // drops at x = 3.
    Place(c.templatePath, {x += 2.0f, 1.5f});
    Step(60);
    EXPECT_EQ(Plays(c.clip), 1);
  }
  Hero({3.0f, 1.5f, 0.0f});
  Step(60);
  EXPECT_EQ(Plays("land"), 2) << "the crate's and the body's";
}

TEST_F(ContentSoundsTest, AMineBeepsOnceWhenItIsArmed) {
  Place("templates/props/mine.json", {0.0f, 0.0f});
  game::Character& hero = Hero({-3.0f, 0.02f, 0.0f});
  // The hero settles 3 units from the mine first, so the beep can only come from the move onto it.
  Step(2);
  MoveTo(hero.GetGameObject(), {0.0f, 0.02f});
  Step(5);
  EXPECT_EQ(Plays("mine_beep"), 1) << "one beep however many colliders stepped on";
}

TEST_F(ContentSoundsTest, FootstepsTakeTurnsBetweenTwoSounds) {
  game::Character& hero = Hero({0.0f, 0.02f, 0.0f});
  Step(5);
  // Four steps over two sounds give two plays of each; a sound picked without alternating could
  // split unevenly.
  for (int step = 0; step < 4; ++step) hero.PlayStepSound();
  EXPECT_EQ(Plays("step1"), 2);
  EXPECT_EQ(Plays("step2"), 2);
}

}  // namespace
