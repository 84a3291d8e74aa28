// The inventory: switching weapons, picking up and topping up from loot, and
// swapping the weapon in hand for the one on the ground.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/weapon_test_support.h"
#include "control/key_binding.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

using game::WeaponEntity;

// Loot is made on the ground or at the hero's feet, a few steps let the game notice it, and the
// tests then read the slots, the weapon in hand, the loot and the HUD. The hero starts with the
// pistol in slot 0, and Carry fills slots 1 and 2 in the order of its calls. With three weapons
// the inventory is full: loot of a new kind then stays on the ground, and the interaction key
// exchanges it with the weapon in hand. Loot is held by Ref, so a test can ask whether it still
// exists.
class WeaponInventoryTest : public test::WeaponTest {
 protected:
  // Hero1 with its pistol, standing still, loot dropped at its feet.
  game::Character& Hero(float x = 0.0f) { return ArmedHero("resources/Pistol.json", false, {x, 0.02f, 0.0f}); }
  // Empty once the loot is gone.
  engine::Ref<game::Loot> DropAtFeet(game::Character& hero, const std::string& weapon, int total, int inMagazine) {
    // Wrapped in a Ref before the steps run: a pick-up destroys the loot during them, and the Ref
    // then reads empty where a plain pointer would dangle.
    engine::Ref<game::Loot> loot(
        MakeLoot(weapon, total, inMagazine, glm::vec3(hero.Position(), 0.0f) + glm::vec3(0, 0.2f, 0)));
    Step(3);
    return loot;
  }
  // Picks the loot up from somewhere else than where the next one lies.
  void Carry(game::Character& hero, const std::string& weapon, int total, int inMagazine) {
    DropAtFeet(hero, weapon, total, inMagazine);
    // An ASSERT needs a function returning void, and its failure leaves only this helper; the
    // calling test goes on.
    ASSERT_NE(hero_->Weapons().back()->Weapon(), nullptr);
  }
  // Gives a plain character pointer, so callers wrap the expected name in std::string; EXPECT_EQ
  // on two such pointers would compare addresses, not text.
  const char* Slot(const game::Character& hero, int slot) {
    return hero.Weapons()[static_cast<std::size_t>(slot)]->Weapon()->Name().c_str();
  }
};

TEST_F(WeaponInventoryTest, NextGunCyclesThroughTheSlotsWithASoundOnlyWhenTheWeaponChanges) {
  game::Character& hero = Hero();
  Press(&test::FakeInput::nextGun);
  EXPECT_EQ(hero.SelectedWeapon(), hero.Weapons()[0].get());
  EXPECT_EQ(Plays("next_weapon"), 0) << "one weapon: the same slot again, silently";

  Carry(hero, "Rifle", 60, 30);
  Carry(hero, "RayGun", 40, 20);
  // Pistol, Rifle and RayGun sit in slots 0, 1 and 2. From slot 0 four presses give 1, 2, then
  // back to 0, then 1, and each changes the weapon, hence four sounds.
  const int expected[] = {1, 2, 0, 1};
  for (int slot : expected) {
    Press(&test::FakeInput::nextGun);
    EXPECT_EQ(hero.CurrentWeaponIndex(), slot);
    EXPECT_EQ(hero.SelectedWeapon(), hero.Weapons()[static_cast<std::size_t>(slot)].get());
    // The arms' controller and the HUD icon must change together with the weapon, or the hero
    // would hold one weapon and show another.
    EXPECT_EQ(hero.GetHandsAnimator()->Controller(), hero.SelectedWeapon()->Weapon()->Animator());
    EXPECT_EQ(Hud().WeaponIcon->sprite, hero.SelectedWeapon()->Weapon()->WeaponIcon());
  }
  EXPECT_EQ(Plays("next_weapon"), 4);
}

TEST_F(WeaponInventoryTest, SelectingASlotOrAnItemThatIsNotCarriedLogsAndChangesNothing) {
  game::Character& hero = Hero();
  Carry(hero, "Rifle", 60, 30);
  WeaponEntity* pistol = hero.SelectedWeapon();
  // With two weapons carried the valid slots are 0 and 1, so -1 and 2 are the nearest wrong values
  // on either side.
  for (int index : {-1, 2, 7}) {
    SCOPED_TRACE(index);
    // A new capture for each index, so exactly one message is expected every time.
    engine::LogCapture log;
    hero.SelectWeaponByIndex(index);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{"Invalid weapon index"});
    EXPECT_EQ(hero.SelectedWeapon(), pistol);
    EXPECT_EQ(hero.CurrentWeaponIndex(), 0);
  }
  engine::LogCapture log;
  hero.SelectWeaponByItem(Item("GrenadeLauncher"));
  EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{"Weapon[GrenadeLauncher] not found"});
  EXPECT_EQ(hero.SelectedWeapon(), pistol);

  // The same call with a carried item does select it, so the refusal above came from the item and
  // not from the call.
  hero.SelectWeaponByItem(Item("Rifle"));
  EXPECT_EQ(hero.SelectedWeapon()->Weapon(), Item("Rifle"));
  EXPECT_EQ(hero.CurrentWeaponIndex(), 1);
  EXPECT_EQ(Plays("next_weapon"), 0) << "selecting by item is silent";
}

// The rifle's magazine tells the story: 30, 29 after the first shot, still 29 after the broken-off
// reload, then 28 and 27 after two more shots.
TEST_F(WeaponInventoryTest, SwitchingAwayMidReloadStopsItsSoundKeepsTheMagazineAndCancelsTheCoolDown) {
  game::Character& hero = Hero();
  Carry(hero, "Rifle", 60, 30);
  Press(&test::FakeInput::nextGun);
  WeaponEntity& rifle = *hero.SelectedWeapon();
  Fire();
  // The cool-down has to pass first, since a reload by hand is refused during it.
  Wait(0.2f);
  Press(&test::FakeInput::reload);
  ASSERT_TRUE(rifle.IsReloading());
  EXPECT_TRUE(IsPlaying("reload"));

  Press(&test::FakeInput::nextGun);
  EXPECT_FALSE(rifle.IsReloading());
  EXPECT_FALSE(IsPlaying("reload"));
  // A whole reload time with the pistol in hand: a reload still running unseen would fill the
  // magazine and lower the reserve of 60.
  Wait(rifle.Weapon()->ReloadTime());
  EXPECT_EQ(rifle.CartridgesInMagazine(), 29);
  EXPECT_EQ(rifle.CartridgesTotal(), 60);

  Press(&test::FakeInput::nextGun);
  Fire();
  ASSERT_TRUE(rifle.IsShooting());
  // With two weapons two presses come back to the rifle. No Wait stands between the two shots, so
  // the second can only fire if switching away ended the cool-down.
  Press(&test::FakeInput::nextGun);
  Press(&test::FakeInput::nextGun);
  const int shots = Plays("shot_rifle");
  Fire();
  EXPECT_EQ(Plays("shot_rifle"), shots + 1) << "back in hand, the cool-down is over";
  EXPECT_EQ(rifle.CartridgesInMagazine(), 27);
}

TEST_F(WeaponInventoryTest, WalkingOverLootTakesItTopsUpOrLeavesIt) {
  const struct Case {
    const char* name;
    const char* carried;  // a second weapon picked up before, or none
    const char* loot;
    int total, inMagazine;
    bool taken;
    std::size_t weapons;
    int reserveAfter;  // of the weapon of the loot's kind; -1 when none
  } cases[] = {
      {"a new weapon into a free slot", nullptr, "Rifle", 60, 30, true, 2, 60},
      {"a top-up by both counts", "Rifle", "Rifle", 60, 30, true, 2, 150},
      {"a top-up up to the maximum", "Rifle", "Rifle", 150, 30, true, 2, 180},
      {"an infinite reserve counts as full", nullptr, "Pistol", 24, 12, false, 1, INT_MAX},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Character& hero = Hero(x);
    x += 50.0f;
    if (c.carried) Carry(hero, c.carried, 60, 30);
    // Read after Carry, whose own pick-up plays the same sound.
    const int pickups = Plays("pickup_weapon");
    const engine::Ref<game::Loot> loot = DropAtFeet(hero, c.loot, c.total, c.inMagazine);
    EXPECT_EQ(hero.Weapons().size(), c.weapons);
    EXPECT_EQ(!loot, c.taken) << "taken loot is destroyed";
    EXPECT_EQ(Plays("pickup_weapon") - pickups, c.taken ? 1 : 0);
    // Null in the last row too, although that loot still lies at the feet: a carried kind with a
    // full reserve is not offered for a swap.
    EXPECT_EQ(hero.LootInInteractionZone(), nullptr);
    WeaponEntity* kind = nullptr;
    for (const auto& weapon : hero.Weapons())
      if (weapon->Weapon() == Item(c.loot)) kind = weapon.get();
    ASSERT_NE(kind, nullptr);
    // A top-up puts both counts of the loot into the reserve: 60 + 60 + 30 = 150. With 150 in the
    // loot the sum is 240, cut to the maximum of 180. A new weapon keeps its counts apart, 60 in
    // reserve and 30 loaded.
    EXPECT_EQ(kind->CartridgesTotal(), c.reserveAfter);
    EXPECT_EQ(hero.SelectedWeapon()->Weapon(), Item("Pistol")) << "a pick-up does not change the weapon in hand";
  }
}

TEST_F(WeaponInventoryTest, WithAFullInventoryTheLootStaysAndInteractionSwapsAndSwapsBack) {
  game::Character& hero = Hero();
  Carry(hero, "Rifle", 60, 30);
  Carry(hero, "RayGun", 40, 20);
  const engine::Ref<game::Loot> lying = DropAtFeet(hero, "RailGun", 8, 3);
  ASSERT_TRUE(lying);
  // The plain pointer serves both swaps because a swap changes what the loot holds and leaves the
  // object in place.
  game::Loot* loot = lying.Get();
  EXPECT_EQ(hero.Weapons().size(), 3u);
  EXPECT_EQ(hero.LootInInteractionZone(), loot);

  // Brings the pistol from 12 to 11, so the count handed over differs from a full magazine.
  Fire();
  Press(&test::FakeInput::interaction);
  EXPECT_EQ(Slot(hero, 0), std::string("RailGun"));
  EXPECT_EQ(hero.SelectedWeapon(), hero.Weapons()[0].get());
  EXPECT_EQ(hero.SelectedWeapon()->CartridgesInMagazine(), 3);
  EXPECT_EQ(hero.SelectedWeapon()->CartridgesTotal(), 8);
  ASSERT_TRUE(lying);
  EXPECT_EQ(loot->Weapon(), Item("Pistol"));
  EXPECT_EQ(loot->CartridgesInMagazine(), 11);
  EXPECT_EQ(loot->CartridgesTotal(), INT_MAX) << "the infinite reserve is handed on as read";
  EXPECT_EQ(loot->LootIcon()->GetSprite(), Item("Pistol")->WeaponIcon());
  // Two from filling the slots and one from the swap.
  EXPECT_EQ(Plays("pickup_weapon"), 3);

  // The same loot now holds the pistol, so a second press brings back both weapons with the counts
  // they had.
  Press(&test::FakeInput::interaction);
  EXPECT_EQ(Slot(hero, 0), std::string("Pistol"));
  EXPECT_EQ(hero.SelectedWeapon()->CartridgesInMagazine(), 11);
  EXPECT_EQ(loot->Weapon(), Item("RailGun"));
  EXPECT_EQ(loot->CartridgesTotal(), 8);
  EXPECT_EQ(loot->CartridgesInMagazine(), 3);
  EXPECT_EQ(hero.Weapons().size(), 3u);

  hero.GetTransform().SetPosition({hero.Position().x + 5.0f, 0.02f, 0.0f});
  Step(3);
  EXPECT_EQ(hero.LootInInteractionZone(), nullptr) << "walked off it";
  // With nothing in reach the key leaves the slots alone.
  Press(&test::FakeInput::interaction);
  EXPECT_EQ(Slot(hero, 0), std::string("Pistol"));
}

// Standing on two weapons, E takes the nearer one, and stepping off one of
// them leaves the other ready to take.
TEST_F(WeaponInventoryTest, InteractionSwapsWithTheNearestOfTheLootsStoodOn) {
  game::Character& hero = Hero();
  Carry(hero, "Rifle", 60, 30);
  Carry(hero, "RayGun", 40, 20);
  const float x = hero.Position().x;
  // The loots lie 0.45 to the right and 0.3 to the left, so the launcher is nearer although it was
  // made later. The full inventory keeps both on the ground.
  const engine::Ref<game::Loot> railGun(MakeLoot("RailGun", 8, 3, {x + 0.45f, 0.2f, 0.0f}));
  const engine::Ref<game::Loot> launcher(MakeLoot("GrenadeLauncher", 6, 1, {x - 0.3f, 0.2f, 0.0f}));
  Step(3);
  ASSERT_TRUE(railGun && launcher);
  EXPECT_EQ(hero.LootInInteractionZone(), launcher.Get()) << "the nearer one";

  // Now the railgun is 0.15 away and the launcher 0.6, so the choice has to change without the
  // railgun being reached anew.
  hero.GetTransform().SetPosition({x + 0.3f, 0.02f, 0.0f});
  Step(3);
  EXPECT_EQ(hero.LootInInteractionZone(), railGun.Get()) << "still standing on it";
  Press(&test::FakeInput::interaction);
  EXPECT_EQ(Slot(hero, 0), std::string("RailGun"));
}

// The player sees which weapon the interaction key would take, and which key that is.
TEST_F(WeaponInventoryTest, AKeyCapNamingTheInteractionKeyStandsAboveTheLootASwapWouldTake) {
  // Camera::Main is used below to work out where the hint belongs, so a camera has to be in the
  // scene.
  engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/camera.json"));
  game::KeyBinding::LoadKeys();
  game::BattleEntity& battle = game::BattleEntity::StartNew();
  game::Character& hero = Hero();
  battle.SetControlledCharacter(&hero);
  const engine::GameObject& hint = Hud().InteractionHint->GetGameObject();
  Carry(hero, "Rifle", 60, 30);
  EXPECT_FALSE(hint.ActiveSelf()) << "a weapon walked over is taken, nothing to swap";
  Carry(hero, "RayGun", 40, 20);
  const engine::Ref<game::Loot> lying = DropAtFeet(hero, "RailGun", 8, 3);
  ASSERT_TRUE(lying);
  ASSERT_TRUE(hint.ActiveSelf());
  EXPECT_EQ(Hud().InteractionHintKey->text, "E");
  const engine::Camera& camera = *engine::Camera::Main();
  // The expected place goes from world to screen to canvas units, the units of anchoredPosition.
  // Sideways the hint must match within 1; upwards it must stand more than 20 above the loot.
  const glm::vec3 screen = camera.WorldToScreenPoint(lying->GetTransform().Position());
  const engine::Canvas& canvas = *Hud().GetGameObject().GetComponent<engine::Canvas>();
  const glm::vec2 onCanvas = canvas.ScreenToCanvas(glm::vec2(screen), glm::vec2(engine::kLogicalScreenSize));
  EXPECT_NEAR(Hud().InteractionHint->anchoredPosition.x, onCanvas.x, 1.0f);
  EXPECT_GT(Hud().InteractionHint->anchoredPosition.y, onCanvas.y + 20.0f) << "above the weapon";

  hero.GetTransform().SetPosition({hero.Position().x + 5.0f, 0.02f, 0.0f});
  Step(3);
  EXPECT_FALSE(hint.ActiveSelf()) << "walked off it";
}

TEST_F(WeaponInventoryTest, LootWithNothingLeftDisappears) {
  game::Character& hero = Hero();
  Carry(hero, "Rifle", 60, 30);
  Carry(hero, "RayGun", 40, 20);
  // Lies 20 away from the hero, so its disappearing cannot be a pick-up.
  const engine::Ref<game::Loot> empty(MakeLoot("Rifle", 0, 0, {20.0f, 0.2f, 0.0f}));
  Step();
  EXPECT_FALSE(empty) << "placed empty";

  // Puts the rifle from slot 1 in hand. Both its counts are then set to 0, as either one left over
  // would give the loot something to keep.
  Press(&test::FakeInput::nextGun);
  hero.SelectedWeapon()->SetCartridgesInMagazine(0);
  hero.SelectedWeapon()->SetCartridgesTotal(0);
  const engine::Ref<game::Loot> loot = DropAtFeet(hero, "RailGun", 8, 3);
  ASSERT_TRUE(loot);
  const int pickups = Plays("pickup_weapon");
  Press(&test::FakeInput::interaction);
  EXPECT_FALSE(loot) << "swapping away an empty weapon leaves nothing to lie there";
  // The swap itself still counts as a pick-up, and the railgun lands in the slot the rifle had.
  EXPECT_EQ(Plays("pickup_weapon"), pickups + 1);
  EXPECT_EQ(Slot(hero, 1), std::string("RailGun"));
}

}  // namespace
