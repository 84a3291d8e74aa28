// Scatter: its growth per shot, on the ground and in the air, its cap, its
// settling back to rest, and the reticle that shows it.
#include <gtest/gtest.h>

#include "characters/weapon_test_support.h"

namespace {

// Fires a pistol with adjusted scatter values and compares the angle the weapon reports with the
// width of the reticle bars. Scattering builds the weapon's JSON, ArmedHero puts it in the hero's
// hands, and Fire and Wait drive the shots. Settling is off unless a test passes a speed, so the
// growth test sees sums that do not decay between shots.
class WeaponScatterTest : public test::WeaponTest {
 protected:
  static nlohmann::json Scattering(float maxScatter, float settling = 0.0f, float growth = 1.0f) {
    return Weapon("Pistol", {{"minScatter", 0.5},
                             {"maxScatter", maxScatter},
                             {"incScatterInOneShot", growth},
                             {"scatterInAirOffset", 2},
                             {"moveToMinScatterSpeed", settling},
                             {"shotTime", 0.05}});
  }
  float BarWidth() const { return aim_->HorizontalAim->Size().x; }
};

TEST_F(WeaponScatterTest, EveryShotWidensTheScatterAndInTheAirTheOffsetCountsTwice) {
  const struct Case {
    const char* name;
    bool inAir;
    float maxScatter;
    float stored;  // after three shots
  } cases[] = {
      {"on the ground", false, 100.0f, 0.5f + 3 * 1.0f},
      {"in the air", true, 100.0f, 0.5f + 3 * (1.0f + 2 * 2.0f)},
      {"in the air, capped", true, 10.0f, 10.0f},
  };
  // In the air three shots store 0.5 + 3 * 5 = 15.5, and the reading adds 2 more, giving 17.5. The
  // cap limits the stored part alone, so the capped case reads 10 + 2 = 12.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Character& hero = ArmedHero(Scattering(c.maxScatter), c.inAir, {0.0f, c.inAir ? 50.0f : 0.02f, 0.0f});
    for (int shot = 0; shot < 3; ++shot) {
      Fire();
      Wait(0.05f);
    }
    const float air = c.inAir ? 2.0f : 0.0f;
    EXPECT_FLOAT_EQ(hero.SelectedWeapon()->CurrentScatter(), c.stored + air);
    // The reticle shows what a shot may draw from.
    EXPECT_FLOAT_EQ(BarWidth(), aim_->ScatterMultiplier * (c.stored + air) + aim_->MinScatter);
    EXPECT_FLOAT_EQ(aim_->VerticalAim->Size().x, BarWidth());
  }
}

TEST_F(WeaponScatterTest, TheScatterSettlesToItsMinimumOnlyWhileTheWeaponIsInHand) {
  game::Character& hero = ArmedHero(Scattering(100.0f, 10.0f, 5.0f));
  MakeLoot("Rifle", 60, 30, glm::vec3(hero.Position(), 0.0f) + glm::vec3(0.0f, 0.2f, 0.0f));
  Step(3);
  ASSERT_EQ(hero.Weapons().size(), 2u);
  game::WeaponEntity& pistol = *hero.SelectedWeapon();
  for (int shot = 0; shot < 4; ++shot) {
    Fire();
    Wait(0.05f);
  }
  const float widened = pistol.CurrentScatter();
  ASSERT_GT(widened, 15.0f);
  Step(6);  // five physics steps of 0.02 s: 1 degree
  // The tolerance exceeds the 0.2 degrees of one physics step, because frames and physics steps do
  // not line up.
  EXPECT_NEAR(pistol.CurrentScatter(), widened - 1.0f, 0.25f);
  EXPECT_GT(pistol.CurrentScatter(), 0.5f);

  Press(&test::FakeInput::nextGun);
  const float putAway = pistol.CurrentScatter();
  Wait(1.0f);
  EXPECT_FLOAT_EQ(pistol.CurrentScatter(), putAway) << "a weapon put away keeps its scatter";
  Press(&test::FakeInput::nextGun);
  // Three seconds at 10 degrees per second cover 30 degrees, more than four shots of 5 can add.
  Wait(3.0f);
  EXPECT_FLOAT_EQ(pistol.CurrentScatter(), 0.5f) << "lands exactly on the minimum";
}

}  // namespace
