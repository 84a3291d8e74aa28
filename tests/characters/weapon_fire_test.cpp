// Firing: what each weapon and shot type makes, the trigger rules, the
// magazine with its automatic reload, refused reloads, and the infinite counts.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "characters/weapon_test_support.h"
#include "control/ai_controller.h"
#include "platform/objects/game_object.h"
#include "platform/render/line_renderer.h"
#include "world/bullet.h"
#include "world/grenade.h"
#include "world/world_effects.h"
#include "world/world_logic.h"

namespace {

using game::WeaponEntity;

// Rows of a test share one scene, so sounds and live objects pile up; a row is judged by the
// difference between counts read before and after the action, and stands at its own x, away from
// earlier heroes. ArmedHero hands over a hero with a chosen weapon, Fire and Press drive it
// through the fake input, and Wait lets cool-downs and reloads run out. Results are read from
// sound play counts, the weapon's counters, the HUD and the pools of shots. A second shot counts
// only if the weapon's shot time was waited out first.
class WeaponFireTest : public test::WeaponTest {
 protected:
  // A pool can hold null entries and objects that are switched off; both are skipped, so the
  // result is the number of shots alive now, not the size of the pool.
  template <class T>
  static int Active(const std::vector<engine::Ref<T>>& pool) {
    int active = 0;
    for (const auto& item : pool)
      if (item && item->GetGameObject().ActiveInHierarchy()) ++active;
    return active;
  }
  // Filled by position, so the order of the fields matters: {0, 0, 1, 0} is one grenade. The
  // defaulted comparison lets one EXPECT_EQ check all four counts, which also catches a shot that
  // makes something extra.
  struct Made {
    int bullets, rayBullets, grenades, traces;
    bool operator==(const Made&) const = default;
  };
  // Trace lines live in WorldEffects and the other three pools in WorldLogic, so both instances
  // must exist before this is called.
  Made Shots() const {
    const game::WorldLogic& world = *game::WorldLogic::Instance();
    return {Active(world.Bullets()), Active(world.RayBullets()), Active(world.Grenades()),
            Active(game::WorldEffects::Instance()->TraceLines())};
  }
};

// Three weapon types by four shot types. A melee weapon turns Bullet and Grenade into a fast ray
// but keeps BulletRay; the other two types make what the shot type names.
TEST_F(WeaponFireTest, EachWeaponAndShotTypeMakesWhatTheFireTableSays) {
  const Made bullet{1, 0, 0, 0}, rayBullet{0, 1, 0, 0}, grenade{0, 0, 1, 0}, fastRay{0, 0, 0, 1};
  const struct Case {
    const char* weaponType;
    const char* shotType;
    Made made;
  } cases[] = {
      {"MeleeWeapon", "Bullet", fastRay},          {"MeleeWeapon", "BulletRay", rayBullet},
      {"MeleeWeapon", "Grenade", fastRay},         {"MeleeWeapon", "FastRay", fastRay},
      {"SemiAutomaticWeapon", "Bullet", bullet},   {"SemiAutomaticWeapon", "BulletRay", rayBullet},
      {"SemiAutomaticWeapon", "Grenade", grenade}, {"SemiAutomaticWeapon", "FastRay", fastRay},
      {"AutomaticWeapon", "Bullet", bullet},       {"AutomaticWeapon", "BulletRay", rayBullet},
      {"AutomaticWeapon", "Grenade", grenade},     {"AutomaticWeapon", "FastRay", fastRay},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.weaponType) + " " + c.shotType);
    game::Character& hero = ArmedHero(
        Weapon("Rifle",
               {{"weaponType", c.weaponType}, {"shotType", c.shotType}, {"shotDistance", 3}, {"lifeTimeBullet", 5}}),
        true, {x, 50.0f, 0.0f});
    x += 200.0f;
    // With lifeTimeBullet at 5 and only 0.5 waited per row, shots of earlier rows may still be
    // alive here, so absolute counts would not do.
    const Made before = Shots();
    Fire();
    const Made after = Shots();
    EXPECT_EQ((Made{after.bullets - before.bullets, after.rayBullets - before.rayBullets,
                    after.grenades - before.grenades, after.traces - before.traces}),
              c.made);
    // False in the rows that leave only a trace line, the melee Bullet and Grenade rows among
    // them.
    EXPECT_EQ(hero.SelectedWeapon()->Weapon()->IsDynamyc(), !(c.made == fastRay));
    // Each kind of shot costs one cartridge, a melee one too: 30 - 1 = 29.
    EXPECT_EQ(hero.SelectedWeapon()->CartridgesInMagazine(), 29);
    Wait(0.5f);
  }
}

// One second is 60 steps, so 0.1 s is six of them. Shots at steps 1, 7, 13 and so on to 55 make
// ten; a cool-down ending one step late gives nine. The range of 8 to 11 leaves room for that
// rounding.
TEST_F(WeaponFireTest, HoldingFiresAnAutomaticEveryShotTimeAndOthersOncePerPress) {
  const struct Case {
    const char* weaponType;
    int minShots, maxShots;
  } cases[] = {
      // 0.1 s apart over one second, the first at the press.
      {"AutomaticWeapon", 8, 11},
      {"SemiAutomaticWeapon", 1, 1},
      {"MeleeWeapon", 1, 1},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weaponType);
    game::Character& hero =
        ArmedHero(Weapon("RailGun", {{"weaponType", c.weaponType}, {"shotTime", 0.1}, {"cartridgesInMagazine", 100}}),
                  false, {x, 0.02f, 0.0f});
    x += 50.0f;
    const int before = Plays("shot_railgun");
    // The press frame reports both: the second attempt meets the cool-down.
    input_->shot = input_->shotPressed = true;
    Step();
    // Here shot is the press, up for one step, and shotPressed is the holding, which stays up for
    // 59 steps more. Only the automatic goes on firing from the second alone.
    input_->shot = false;
    EXPECT_EQ(Plays("shot_railgun") - before, 1);
    Step(59);
    input_->shotPressed = false;
    const int shots = Plays("shot_railgun") - before;
    EXPECT_GE(shots, c.minShots);
    EXPECT_LE(shots, c.maxShots);
    // A magazine of 100 outlasts the at most 11 shots, so no reload gets in the way of the count.
    EXPECT_EQ(hero.SelectedWeapon()->CartridgesInMagazine(), 100 - shots);
    // As long as shotTime, so a shot fired in the last held step no longer blocks the new press.
    Wait(0.1f);
    Fire();
    EXPECT_EQ(Plays("shot_railgun") - before, shots + 1) << "a new press after the cool-down fires";
  }
}

TEST_F(WeaponFireTest, TheLastCartridgeStartsAReloadAtOnceAlsoInTheAirAndOnlyWithAReserve) {
  const struct Case {
    const char* name;
    bool inAir;
    int reserve;
    bool reloads;
  } cases[] = {
      {"on the ground", false, 10, true},
      {"in the air", true, 10, true},
      {"with an empty reserve", false, 0, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Character& hero = ArmedHero(
        Weapon("Rifle", {{"cartridgesInMagazine", 2}, {"maxCartridges", 10}, {"shotTime", 0.5}, {"reloadTime", 0.5}}),
        c.inAir, {x, c.inAir ? 50.0f : 0.02f, 0.0f});
    x += 50.0f;
    WeaponEntity& rifle = *hero.SelectedWeapon();
    // The maximum of 10 must stay above zero for the last row: a maximum of 0 would make the
    // reserve read infinite, not empty.
    rifle.SetCartridgesTotal(c.reserve);
    const int reloadsBefore = Plays("reload");
    Fire();
    // Equals shotTime, so the second shot is not refused; it empties the magazine of 2.
    Wait(0.5f);
    Fire();
    // During the cool-down of the last shot.
    EXPECT_TRUE(rifle.IsShooting());
    EXPECT_EQ(rifle.IsReloading(), c.reloads);
    EXPECT_EQ(Plays("reload") - reloadsBefore, c.reloads ? 1 : 0);
    // Covers both the 0.5 s reload and the 0.5 s cool-down that started with the same shot. The
    // reload moves 2 from the reserve of 10, leaving 8; without a reserve both counts stay 0.
    Wait(0.6f);
    EXPECT_FALSE(rifle.IsReloading());
    EXPECT_EQ(rifle.CartridgesInMagazine(), c.reloads ? 2 : 0);
    EXPECT_EQ(rifle.CartridgesTotal(), c.reloads ? 8 : 0);
    EXPECT_EQ(Hud().CartridgesInMagazine->text, c.reloads ? "2" : "0");
    if (c.reloads) {
      EXPECT_EQ(Hud().CartridgesTotal->text, "8");
    }
    const int shots = Plays("shot_rifle");
    Fire();
    EXPECT_EQ(Plays("shot_rifle") - shots, c.reloads ? 1 : 0) << "an empty magazine does not fire";
  }
}

// The first row meets every condition and each later row breaks just one, so a refusal points to
// that condition.
TEST_F(WeaponFireTest, AReloadByHandIsRefusedInTheAirDuringTheCoolDownWithAFullMagazineOrAnEmptyReserve) {
  const struct Case {
    const char* name;
    bool inAir;
    bool fire;
    bool waitForCoolDown;
    int reserve;
    bool reloads;
  } cases[] = {
      {"after a shot, on the ground", false, true, true, 10, true},
      {"in the air", true, true, true, 10, false},
      {"during the cool-down", false, true, false, 10, false},
      {"with a full magazine", false, false, true, 10, false},
      {"with an empty reserve", false, true, true, 0, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With 5 in the magazine one shot leaves 4, so the automatic reload of an empty magazine
    // cannot be mistaken for the one by hand.
    game::Character& hero =
        ArmedHero(Weapon("Rifle", {{"cartridgesInMagazine", 5}, {"maxCartridges", 10}, {"shotTime", 0.5}}), c.inAir,
                  {x, c.inAir ? 50.0f : 0.02f, 0.0f});
    x += 50.0f;
    WeaponEntity& rifle = *hero.SelectedWeapon();
    rifle.SetCartridgesTotal(c.reserve);
    if (c.fire) Fire();
    if (c.waitForCoolDown) Wait(0.5f);
    const int reloads = Plays("reload");
    Press(&test::FakeInput::reload);
    EXPECT_EQ(rifle.IsReloading(), c.reloads);
    EXPECT_EQ(Plays("reload") - reloads, c.reloads ? 1 : 0);
  }
}

TEST_F(WeaponFireTest, AnUnlimitedReserveReadsInfiniteShowsTheInfinityTextAndEveryReloadFillsTheMagazine) {
  const struct Case {
    const char* name;
    int maxCartridges;
    bool bot;
  } cases[] = {
      {"a reserve maximum of 0", 0, false},
      {"a computer-steered owner", 10, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Character& hero = ArmedHero(
        Weapon("Rifle", {{"cartridgesInMagazine", 3}, {"maxCartridges", c.maxCartridges}, {"reloadTime", 0.2}}), false,
        {x, 0.02f, 0.0f});
    x += 50.0f;
    if (c.bot) {
      // The maximum of 10 is finite, so in this row the infinite reserve comes from the owner
      // being a bot. The input is replaced after arming, hence the count has to follow the present
      // owner.
      hero.SetInput(&engine::GameObject::Create("AI").AddComponent<game::AIController>());
    } else {
      EXPECT_EQ(Hud().CartridgesTotal->text, Hud().InfinityChar);
    }
    ASSERT_EQ(hero.IsBot(), c.bot);
    WeaponEntity& rifle = *hero.SelectedWeapon();
    for (int magazine = 0; magazine < 3; ++magazine) {
      for (int shot = 0; shot < 3; ++shot) {
        // Called directly, so both rows shoot the same way whichever input steers the hero.
        rifle.Shot({1.0f, 1.0f});
        Wait(0.2f);
      }
      // The third shot starts the reload by itself; this wait and the one after that shot give 0.4
      // s for a reload of 0.2 s. Three rounds show that the reserve does not run down.
      Wait(0.2f);
      EXPECT_EQ(rifle.CartridgesInMagazine(), 3);
      EXPECT_EQ(rifle.CartridgesTotal(), WeaponEntity::kInfiniteCount);
    }
  }
}

// The count reads INT_MAX, yet neither a shot nor a reload starts: the infinite reading is for
// display and does not permit firing.
TEST_F(WeaponFireTest, AMagazineOfSizeZeroReadsInfiniteButCannotFire) {
  game::Character& hero = ArmedHero(Weapon("Pistol", {{"cartridgesInMagazine", 0}}));
  const WeaponEntity& pistol = *hero.SelectedWeapon();
  EXPECT_EQ(pistol.CartridgesInMagazine(), INT_MAX);
  EXPECT_EQ(Hud().CartridgesInMagazine->text, Hud().InfinityChar);
  Fire();
  Press(&test::FakeInput::reload);
  EXPECT_EQ(Plays("shot_pistol"), 0);
  EXPECT_FALSE(pistol.IsShooting());
  EXPECT_FALSE(pistol.IsReloading());
}

// A loot may hand such a weapon a stored count; its shots still read infinite
// on the HUD, as every other refresh of it does.
TEST_F(WeaponFireTest, AMagazineOfSizeZeroFedByALootStaysInfiniteOnTheHudAfterAShot) {
  game::Character& hero = ArmedHero(Weapon("Pistol", {{"cartridgesInMagazine", 0}}));
  WeaponEntity& pistol = *hero.SelectedWeapon();
  // The size stays 0 while the stored count becomes 3. That is enough to fire, but the HUD still
  // goes by the size.
  pistol.SetCartridgesInMagazine(3);
  Fire();
  ASSERT_EQ(Plays("shot_pistol"), 1);
  EXPECT_EQ(Hud().CartridgesInMagazine->text, Hud().InfinityChar);
}

// The zero direction is refused before a cartridge is spent, so the pistol keeps its 12.
TEST_F(WeaponFireTest, AShotWithoutDirectionOrByTheDeadIsDroppedSilently) {
  game::Character& hero = ArmedHero(Weapon("Pistol"));
  hero.SelectedWeapon()->Shot({0.0f, 0.0f});
  EXPECT_EQ(Plays("shot_pistol"), 0);
  EXPECT_EQ(hero.SelectedWeapon()->CartridgesInMagazine(), 12);
  hero.SetDamage(1000.0f);
  hero.SelectedWeapon()->Shot({1.0f, 0.0f});
  EXPECT_EQ(Plays("shot_pistol"), 0);
}

// Starting from one cartridge and no reserve, three pulls give one shot and two clicks. The first
// pull empties the magazine, and with nothing in reserve no reload follows.
TEST_F(WeaponFireTest, AnEmptyWeaponClicksAtEachPullOfTheTriggerAndShowsItsEmptyCountInTheWarningColour) {
  game::Character& hero = ArmedHero(Weapon("Rifle"));
  WeaponEntity& rifle = *hero.SelectedWeapon();
  rifle.SetCartridgesTotal(0);
  rifle.SetCartridgesInMagazine(1);
  // Redrawn after both counts are set, so the colours read next belong to 1 in the magazine and 0
  // in reserve.
  hero.UpdateGamePanel();
  const engine::Color warning = Hud().EmptyCountColor;
  EXPECT_NE(Hud().CartridgesInMagazine->color, warning);
  EXPECT_EQ(Hud().CartridgesTotal->color, warning);
  Fire();
  EXPECT_EQ(Plays("dry_fire"), 0) << "the last cartridge fires";
  EXPECT_EQ(Hud().CartridgesInMagazine->color, warning);
  Wait(0.5f);
  Fire();
  Wait(0.5f);
  Fire();
  EXPECT_EQ(Plays("dry_fire"), 2);
  EXPECT_EQ(Plays("shot_rifle"), 1);

  rifle.SetCartridgesInMagazine(5);
  hero.UpdateGamePanel();
  EXPECT_NE(Hud().CartridgesInMagazine->color, warning) << "filled again";
}

// The player looks along the barrel: a shot leaves the muzzle in the arms'
// direction and crosses the reticle, near or far, facing either way.
TEST_F(WeaponFireTest, AShotLeavesTheMuzzleAlongTheArmsAndCrossesTheAimPoint) {
  const glm::vec2 aims[] = {{2.0f, 0.9f}, {-2.5f, 1.6f}, {7.0f, -0.4f}, {-9.0f, 3.0f}, {1.2f, 0.7f}};
  float x = 0.0f;
  for (const glm::vec2 offset : aims) {
    SCOPED_TRACE(testing::Message() << "aim offset " << offset.x << ", " << offset.y);
    game::Character& hero =
        ArmedHero(Weapon("Pistol", {{"minScatter", 0}, {"scatterInAirOffset", 0}, {"lifeTimeBullet", 0.3}}), true,
                  {x, 50.0f, 0.0f});
    x += 200.0f;
    const glm::vec2 aimPoint = hero.Position() + offset;
    input_->aimPos = aimPoint;
    // Lets the arms turn to the new aim point before the shot is taken.
    Step(2);
    Fire();
    const game::Bullet* fired = nullptr;
    for (const auto& bullet : game::WorldLogic::Instance()->Bullets())
      if (bullet && bullet->GetGameObject().ActiveInHierarchy()) fired = bullet.Get();
    ASSERT_NE(fired, nullptr);
    const glm::vec2 muzzle(hero.GetShotStartTransform()->Position());
    const glm::vec2 direction = glm::normalize(fired->Direction());
    const glm::vec2 toAim = aimPoint - muzzle;
    // The direction has length 1, so this cross product is the distance from the aim point to the
    // line of the shot. It is also zero for a shot straight backwards, which the dot product below
    // rules out.
    EXPECT_NEAR(direction.x * toAim.y - direction.y * toAim.x, 0.0f, 0.01f) << "the shot misses the reticle";
    EXPECT_GT(glm::dot(direction, toAim), 0.0f);
    const glm::vec3 barrel = hero.GetShotStartTransform()->Position() - hero.HandsTransform->Position();
    const glm::vec2 along = glm::normalize(glm::vec2(barrel));
    // Both vectors have length 1, so this is the sine of the angle between barrel and shot; 0.01
    // allows about half a degree.
    EXPECT_NEAR(along.x * direction.y - along.y * direction.x, 0.0f, 0.01f) << "the shot leaves across the barrel";
    Wait(0.5f);
  }
}

}  // namespace
