// Doors opened by whoever stands in their trigger area, and the trigger
// forwarding that drives them.
#include "world/auto_door.h"

#include <string>

#include <gtest/gtest.h>

#include "characters/character.h"
#include "core/c.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "world/props_test_support.h"
#include "world/trigger_collider.h"

namespace {

using game::C;

// Sets up a door and the characters that walk through it. The helpers read the animator and the
// blocking collider separately, so a test can check that both agree with the door's own IsOpen.
class AutoDoorTest : public test::PropsTest {
 protected:
  game::AutoDoor& Door(glm::vec2 at = {0.0f, 0.0f}) {
    Ground(at.x, at.y, 20.0f);
    game::AutoDoor* door = Place("templates/props/door.json", at).GetComponent<game::AutoDoor>();
    EXPECT_NE(door, nullptr);
    return *door;
  }
  game::Character& HeroAt(glm::vec2 at) {
    game::Character& hero = Hero({at, 0.0f});
    // Tests read the door's state as soon as this returns, so the frames that report the hero's
    // entry have to run here.
    Step(2);
    return hero;
  }
  static bool LooksOpen(const game::AutoDoor& door) { return door.DoorAnimator()->GetBool(C::OpenDoorAnimation); }
  static bool Blocks(const game::AutoDoor& door) { return door.OnOffCollider->IsEnabled(); }
};

TEST_F(AutoDoorTest, StaysOpenUntilTheLastOfTwoCharactersHasLeftThenClosesOnceWithOneSound) {
  game::AutoDoor& door = Door();
  Step();
  ASSERT_FALSE(LooksOpen(door));
  ASSERT_TRUE(Blocks(door));

  // Both heroes end up inside the area together. The second entry meets an open door and must not
  // play the opening sound again, hence the count of 1 below.
  game::Character& first = HeroAt({-0.8f, 0.02f});
  game::Character& second = HeroAt({-0.6f, 0.02f});
  EXPECT_TRUE(door.IsOpen());
  EXPECT_TRUE(LooksOpen(door));
  EXPECT_FALSE(Blocks(door));
  EXPECT_EQ(Plays("door_open"), 1);

  // At x = -6 the first hero is out of the area while the second still stands at -0.6, so this
  // exit must leave the door as it is.
  MoveTo(first.GetGameObject(), {-6.0f, 0.02f});
  Step(3);
  EXPECT_TRUE(door.IsOpen());
  EXPECT_TRUE(LooksOpen(door));
  EXPECT_FALSE(Blocks(door));
  EXPECT_EQ(Plays("door_close"), 0);

  MoveTo(second.GetGameObject(), {-6.0f, 0.02f});
  Step(3);
  EXPECT_FALSE(door.IsOpen());
  EXPECT_FALSE(LooksOpen(door));
  EXPECT_TRUE(Blocks(door));
  EXPECT_EQ(Plays("door_close"), 1);
  EXPECT_EQ(Plays("door_open"), 1);
}

TEST_F(AutoDoorTest, ABodyOfALayerOutsideLayersTriggeredChangesNothing) {
  game::AutoDoor& door = Door();
  engine::GameObject& crate = engine::GameObject::Create("Crate");
  crate.SetLayer(Layer("DynamicProps"));
  // The crate is put at x = -0.8, where a hero opens the door in the test above, so its layer is
  // what keeps the door shut. Its bottom starts at 0.3 - 0.25 = 0.05, just above the ground's
  // height of 0.
  crate.GetTransform().SetPosition({-0.8f, 0.3f, 0.0f});
  crate.AddComponent<engine::Rigidbody2D>();
  crate.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
  Step(10);
  EXPECT_FALSE(door.IsOpen());
  EXPECT_FALSE(LooksOpen(door));
  EXPECT_TRUE(Blocks(door));
  EXPECT_EQ(Plays("door_open"), 0);
}

TEST_F(AutoDoorTest, ADoorOffScreenOpensAndClosesSilently) {
  game::AutoDoor& door = Door({40.0f, 0.0f});
  // The hero is again 0.8 to the left of the door: 40 - 0.8 = 39.2. The collider shows that the
  // door works as usual at this distance, while neither sound is counted.
  game::Character& hero = HeroAt({39.2f, 0.02f});
  EXPECT_FALSE(Blocks(door));
  MoveTo(hero.GetGameObject(), {34.0f, 0.02f});
  Step(3);
  EXPECT_TRUE(Blocks(door));
  EXPECT_EQ(Plays("door_open") + Plays("door_close"), 0);
}

TEST_F(AutoDoorTest, AnExitWithNobodyInsideRepeatsTheClosing) {
  game::AutoDoor& door = Door();
  Step();
  // The exit is handed straight to the door, without a trigger, for a hero who stands 6 units away
  // and never entered. The door is already closed, yet the closing runs again and its sound is
  // counted.
  door.OnSwitch(Hero({-6.0f, 0.02f, 0.0f}).GetGameObject(), false);
  EXPECT_FALSE(door.IsOpen());
  EXPECT_TRUE(Blocks(door));
  EXPECT_EQ(Plays("door_close"), 1);
}

TEST_F(AutoDoorTest, ATriggerWhoseTargetHasNoSwitchReportsEveryEntryAndExit) {
  Ground(0.0f, 0.0f, 20.0f);
  engine::GameObject& plain = engine::GameObject::Create("Plain");
  engine::GameObject& area = engine::GameObject::Create("Area");
  // The area stays inactive until its target is set, so the forwarder starts with GoWithSwitch in
  // place.
  area.SetActive(false);
  area.SetLayer(Layer("Triggers"));
  area.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  area.AddComponent<game::TriggerCollider>().GoWithSwitch = &plain;
  area.SetActive(true);
  ASSERT_EQ(area.GetComponent<game::TriggerCollider>()->Switch(), nullptr);

  // The capture begins after the area is set up, so the two errors counted below come from the
  // box: one for its entry, one for its exit.
  engine::LogCapture log;
  engine::GameObject& box = engine::GameObject::Create("Box");
  box.GetTransform().SetPosition({0.0f, 0.3f, 0.0f});
  box.AddComponent<engine::Rigidbody2D>();
  box.AddComponent<engine::BoxCollider2D>().SetSize({0.3f, 0.3f});
  Step(5);
  MoveTo(box, {5.0f, 0.3f});
  Step(3);
  const std::string expected = "Error: GameObject Plain without ISwitch interface";
  const auto errors = log.Messages(engine::LogLevel::Error);
  // Stops the test on a wrong count, since the lines below index both messages.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], expected);
  EXPECT_EQ(errors[1], expected);
}

}  // namespace
