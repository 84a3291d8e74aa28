// Mines: set off by damage or by stepping on them, exploding once.
#include "world/mine.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/object.h"
#include "world/props_test_support.h"
#include "world/world_logic.h"

namespace {

class MineTest : public test::PropsTest {
 protected:
  MineTest() { game::BattleEntity::StartNew(); }

  // Returns a reference that turns empty when the mine is destroyed, which is how the tests see
  // that it has exploded. The step gives the mine time to enter the battle entity's list.
  engine::Ref<game::Mine> MakeMine(glm::vec2 at = {0.0f, 0.0f}) {
    Ground(at.x, at.y, 20.0f);
    engine::Ref<game::Mine> mine = Place("templates/props/mine.json", at).GetComponent<game::Mine>();
    EXPECT_TRUE(mine);
    Step();
    return mine;
  }
  // An armed mine is in the list of damageable objects and leaves it when its countdown starts.
  // Only pointers are compared.
  static bool Registered(const game::Mine* mine) {
    const auto& list = game::BattleEntity::Instance()->DamageableObjects();
    return std::find(list.begin(), list.end(), mine) != list.end();
  }
};

TEST_F(MineTest, AHalfHitKeepsItArmedAndTheSecondStartsTheCountdown) {
  engine::Ref<game::Mine> mine = MakeMine();
  ASSERT_TRUE(Registered(mine.Get()));

  mine->SetDamage(0.5f);
  EXPECT_FLOAT_EQ(mine->Health(), 0.5f);
  // Twice the half-second delay, so a countdown wrongly started by the first hit would have run
  // out by now.
  StepSeconds(1.0f);
  ASSERT_TRUE(mine);
  EXPECT_TRUE(Registered(mine.Get()));

  mine->SetDamage(0.5f);
  EXPECT_FALSE(Registered(mine.Get()));
  // The two waits bracket the delay of 0.5 s: the mine is still there after 0.45 s and gone after
  // 0.55 s.
  StepSeconds(0.45f);
  EXPECT_TRUE(mine);
  StepSeconds(0.1f);
  EXPECT_FALSE(mine);
}

TEST_F(MineTest, SteppingOnAndOffExplodesOnceHalfASecondAfterTheStepOn) {
  for (const char* path : {"templates/world_effects.json", "templates/world_logic.json"})
    engine::Instantiate(*runtime_->GetResources().LoadTemplate(path));
  engine::Ref<game::Mine> mine = MakeMine();
  game::Character& hero = Hero({-3.0f, 0.02f, 0.0f});
  Step(2);
  MoveTo(hero.GetGameObject(), {0.0f, 0.02f});
  Step(2);
  EXPECT_FALSE(Registered(mine.Get()));
  // Full health shows that the step itself started the countdown, without passing through damage.
  EXPECT_FLOAT_EQ(mine->Health(), 1.0f);
  MoveTo(hero.GetGameObject(), {-3.0f, 0.02f});
  StepSeconds(0.4f);
  ASSERT_TRUE(mine);
  EXPECT_EQ(Plays("explosion2"), 0);
  StepSeconds(0.15f);
  EXPECT_FALSE(mine);
  // Time for the remaining countdowns to run out, so that a second explosion would show in the
  // count.
  StepSeconds(1.0f);
  // The body's two colliders came in together and went out again: four countdowns, one explosion,
  // heard as the mine's own blast rather than a grenade's.
  EXPECT_EQ(Plays("explosion2"), 1);
  EXPECT_EQ(Plays("explosion1"), 0);
}

TEST_F(MineTest, ItsBlastHurtsTheOneStandingOnItOnceNotOncePerColliderOfTheBody) {
  for (const char* path : {"templates/world_effects.json", "templates/world_logic.json"})
    engine::Instantiate(*runtime_->GetResources().LoadTemplate(path));
  engine::Ref<game::Mine> mine = MakeMine();
  // Read now, because the mine is gone by the time the damage is checked.
  const float damage = mine->DamageExplosion;
  game::Character& hero = Hero({-3.0f, 0.02f, 0.0f});
  Step(2);
  MoveTo(hero.GetGameObject(), {0.0f, 0.02f});
  StepSeconds(1.0f);
  ASSERT_FALSE(mine);
  // Exactly one blast is taken off. A hit for each of the body's two colliders would take off
  // twice the damage.
  EXPECT_FLOAT_EQ(hero.Health(), hero.Description()->MaxHealth() - damage);
}

TEST_F(MineTest, AnObjectOfALayerOutsideDitonateMaskDoesNotSetItOff) {
  engine::Ref<game::Mine> mine = MakeMine();
  engine::GameObject& crate = engine::GameObject::Create("Crate");
  crate.SetLayer(Layer("DynamicProps"));
  // Calls the switch directly, as if the crate had stepped on, so the outcome rests on the crate's
  // layer and not on a physics contact.
  mine->OnSwitch(crate, true);
  StepSeconds(1.0f);
  EXPECT_TRUE(mine);
  EXPECT_TRUE(Registered(mine.Get()));
}

// A mine is a low plate on the ground: the player walks onto and over it as
// over the bare ground, and its trigger still fires.
TEST_F(MineTest, ThePlayerWalksOverAMineAsOverTheGround) {
  // Indexed by withMine: [0] is the distance over bare ground, [1] the one over the mine. Both are
  // measured from the run's own x, so the 40 units between the two places cancel out.
  float reached[2] = {0.0f, 0.0f};
  for (const bool withMine : {false, true}) {
    SCOPED_TRACE(withMine);
    const float x = withMine ? 40.0f : 0.0f;
    Ground(x, 0.0f, 20.0f);
    engine::Ref<game::Mine> mine;
    if (withMine) {
      mine = Place("templates/props/mine.json", {x, 0.0f}).GetComponent<game::Mine>();
      // Far longer than the one-second walk, so the mine cannot explode under the hero and spoil
      // the measurement.
      mine->DellayDitonate = 10.0f;
    }
    game::Character& hero = Hero({x - 2.0f, 0.02f, 0.0f});
    input_->aimPos = {x + 100.0f, 0.0f};
    Step(10);
    input_->moveAxis = {1.0f, 0.0f};
    StepSeconds(1.0f);
    reached[withMine] = hero.Position().x - x;
    if (withMine) {
      EXPECT_FALSE(Registered(mine.Get())) << "stepped on: the countdown runs";
    }
    engine::Destroy(hero.GetGameObject());
    Step();
  }
  // The walk over the mine may fall short of the bare one by less than 0.1 units.
  EXPECT_GT(reached[1], reached[0] - 0.1f) << "held up by the mine";
}

}  // namespace
