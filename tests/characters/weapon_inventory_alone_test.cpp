// The inventory as a plain member, with no trigger area feeding it: how many
// slots it is given decides a pick-up, and what stays in reach is the loot it
// was told of, nearest first, until it leaves or goes away.
#include <string>

#include <gtest/gtest.h>

#include "characters/weapon_inventory.h"
#include "characters/weapon_test_support.h"

namespace {

class WeaponInventoryAloneTest : public test::WeaponTest {
 protected:
  // Far from the hero, so its own feet never reach it.
  game::Loot& Lying(const std::string& weapon, float x) {
    game::Loot* loot = MakeLoot(weapon, 20, 5, {x, 100.0f, 0.0f});
    EXPECT_NE(loot, nullptr);
    return *loot;
  }
};

TEST_F(WeaponInventoryAloneTest, TheSlotsGivenDecideWhetherANewKindIsTakenOrWaitsInReach) {
  const struct Case {
    const char* name;
    bool startingWeapon;
    int slots;
    bool taken;
  } cases[] = {
      {"an empty inventory with a slot", false, 1, true},
      {"the only slot taken", true, 1, false},
      {"a second slot", true, 2, true},
      {"no slots at all", false, 0, false},
  };
  game::Character& hero = ArmedHero("resources/Pistol.json");
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::WeaponInventory inventory(hero);
    if (c.startingWeapon) inventory.TakeStartingWeapon(Item("Pistol"));
    const std::size_t before = inventory.Weapons().size();
    game::Loot& loot = Lying("Rifle", x += 10.0f);
    inventory.LootReached(loot, c.slots);
    EXPECT_EQ(inventory.Weapons().size(), before + (c.taken ? 1 : 0));
    EXPECT_EQ(inventory.LootInInteractionZone(), c.taken ? nullptr : &loot);
    if (c.taken) {
      EXPECT_EQ(inventory.Weapons().back()->CartridgesInMagazine(), 5);
    }
    EXPECT_EQ(inventory.SelectedWeapon() != nullptr, c.startingWeapon) << "a pick-up selects nothing";
    inventory.Swap();
    EXPECT_EQ(inventory.Weapons().size(), before + (c.taken ? 1 : 0)) << "a swap needs a weapon in hand";
    inventory.PutAway();
  }
}

TEST_F(WeaponInventoryAloneTest, TheNearestLootStillInReachIsTheOneASwapWouldTake) {
  game::Character& hero = ArmedHero("resources/Pistol.json");
  game::WeaponInventory inventory(hero);
  const float x = hero.Position().x;
  game::Loot& far = Lying("Rifle", x + 3.0f);
  game::Loot& near = Lying("RailGun", x - 1.0f);
  game::Loot& middle = Lying("RayGun", x + 2.0f);
  for (game::Loot* loot : {&far, &near, &middle, &near}) inventory.LootReached(*loot, 0);
  EXPECT_EQ(inventory.LootInInteractionZone(), &near);
  inventory.LootLeft(near);
  EXPECT_EQ(inventory.LootInInteractionZone(), &middle) << "reached twice, left once: gone";
  engine::Destroy(middle.GetGameObject());
  Step();
  EXPECT_EQ(inventory.LootInInteractionZone(), &far) << "a destroyed loot is out of reach";
  inventory.LootLeft(far);
  EXPECT_EQ(inventory.LootInInteractionZone(), nullptr);
}

}  // namespace
