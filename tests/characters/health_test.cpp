// The character's health: damage, healing, death with its turn to the death
// pose, the level's list of damageable objects and the player's HUD bar.
#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/character_test_support.h"
#include "control/input_controller.h"
#include "core/c.h"
#include "flow/game_panel.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/object.h"
#include "platform/objects/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"

namespace {

using game::C;

// Runs real characters on small grounds of their own and hits or heals them directly through
// SetDamage and AddHealth. Some effects are checked right after the call, such as the health
// value, the removal from the list, the bar's width and the game over event; others, such as the
// turn to the death pose and the removal of the body, need a counted number of frames at 1/60 s.
// Poses are compared as angles between rotations about the screen axis. The fixture's input_
// points at the provider of the character made last, which matters once a test has two.
glm::quat AboutScreenAxis(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(std::fabs(glm::dot(a, b)), 1.0f)));
}

class HealthTest : public test::GameContentTest {
 protected:
  // The event is reached through a static function and outlives the test, while the subscribed
  // callback holds this fixture and a hero. Left subscribed, it would be called on dead objects by
  // a later test's death.
  ~HealthTest() override { game::Character::OnUserCharacterDeath().Unsubscribe(gameOverSubscription_); }

  // Standing at `x` on a ground of its own, settled, facing the aim `aim` away.
  game::Character& StandingHero(glm::vec2 aim = {100.0f, 0.0f}, float x = 0.0f) {
    Ground(x, 0.0f, 2.0f);
    game::Character& hero = Hero({x, 0.02f, 0.0f});
    // The aim is an offset from the figure's foot point, so {100, 0} at x = 10 becomes the world
    // point {110, 0} and the facing does not depend on x.
    input_->aimPos = glm::vec2(x, 0.0f) + aim;
    Step(10);
    return hero;
  }

  // The HUD with a full bar 400 wide.
  void MakePanel() {
    engine::GameObject& canvas = engine::GameObject::Create("Hud");
    // Inactive until the bar and its maximum are set, so that activation finds the panel complete.
    canvas.SetActive(false);
    auto& panel = canvas.AddComponent<game::GamePanel>();
    engine::GameObject& bar = engine::GameObject::Create("Health", &canvas.GetTransform());
    bar_ = &bar.AddComponent<engine::RectTransform>();
    panel.HealthBarImage = &bar.AddComponent<engine::Image>();
    panel.MaxHealthBarValue = 400.0f;
    canvas.SetActive(true);
  }

  // Makes `hero`'s provider the input controller's active one.
  void MakeUserControlled(game::Character& hero) {
    engine::GameObject& object = engine::GameObject::Create("InputController");
    object.SetActive(false);
    auto& controller = object.AddComponent<game::InputController>();
    // Takes whatever input_ holds now, so it must be the provider of the hero passed in; with two
    // characters the caller has to put it back first.
    controller.KeyBoardAndMouseInput = input_;
    object.SetActive(true);
    controller.SelectCharacter(&hero);
    ASSERT_TRUE(hero.IsUserControlled());
  }

  // What was true at the moment of the event. Both flags are set by the time SetDamage returns, so
  // their order can only be seen from inside the callback.
  struct GameOverCall {
    bool characterDead;
    bool bodyShowsDeath;
  };
  void WatchGameOver(game::Character& hero) {
    gameOverSubscription_ = game::Character::OnUserCharacterDeath().Subscribe([this, &hero] {
      gameOverCalls_.push_back({hero.IsDead(), hero.BodyAnimator()->GetBool(C::IsDead)});
    });
  }

  engine::RectTransform* bar_ = nullptr;
  std::vector<GameOverCall> gameOverCalls_;
  engine::Event<>::Token gameOverSubscription_ = 0;
};

TEST_F(HealthTest, DamageAndHealingMoveHealthWithinItsRulesAndOnlyDamageKills) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Action {
    enum { Damage, Heal } kind;
    float amount;
  };
  struct Case {
    const char* name;
    std::vector<Action> actions;
    float health;
    bool dead;
    std::size_t errors;
  };
  // Each row starts from 100. For the dead who are healed: 100 - 120 = -20, then + 50 = 30, still
  // dead. The NaN rows add a normal hit after the refused one, because health spoiled by NaN would
  // stay NaN: 100 - 10 = 90 shows it was left alone.
  const Case cases[] = {
      {"damage lowers health", {{Action::Damage, 30}}, 70, false, 0},
      {"damage equal to the remaining health kills", {{Action::Damage, 40}, {Action::Damage, 60}}, 0, true, 0},
      {"overkill leaves a negative health", {{Action::Damage, 130}}, -30, true, 0},
      {"healing caps at the maximum", {{Action::Damage, 30}, {Action::Heal, 50}}, 100, false, 0},
      {"a negative heal stops at 0 and never kills", {{Action::Heal, -150}}, 0, false, 0},
      {"the dead ignore damage", {{Action::Damage, 100}, {Action::Damage, 20}}, 0, true, 0},
      {"healing the dead raises health, they stay dead", {{Action::Damage, 120}, {Action::Heal, 50}}, 30, true, 0},
      {"a NaN hit is refused with one error", {{Action::Damage, kNaN}, {Action::Damage, 10}}, 90, false, 1},
      {"a NaN heal is refused with one error", {{Action::Heal, kNaN}, {Action::Damage, 100}}, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the errors of an earlier row are not counted again.
    engine::LogCapture log;
    game::Character& hero = Hero();
    ASSERT_EQ(hero.Health(), 100.0f);
    for (const Action& action : c.actions) {
      if (action.kind == Action::Damage)
        hero.SetDamage(action.amount);
      else
        hero.AddHealth(action.amount);
    }
    EXPECT_EQ(hero.Health(), c.health);
    EXPECT_EQ(hero.IsDead(), c.dead);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), c.errors);
  }
}

TEST_F(HealthTest, CharactersJoinTheDamageableListBeforeTheirFirstFrameAndLeaveItAtDeath) {
  game::BattleEntity& battle = game::BattleEntity::StartNew();
  game::Character& hero = Hero();
  game::Character& enemy = Hero({5.0f, 0.0f, 0.0f});
  // Creating a character does not list it yet; the entry appears during the next frame, in order
  // of creation.
  EXPECT_TRUE(battle.DamageableObjects().empty());
  Step();
  ASSERT_EQ(battle.DamageableObjects().size(), 2u);
  EXPECT_EQ(battle.DamageableObjects()[0].Get(), &hero);
  EXPECT_EQ(battle.DamageableObjects()[1].Get(), &enemy);

  hero.SetDamage(100);
  // No frame runs in between: SetDamage itself takes the dead character off the list.
  ASSERT_EQ(battle.DamageableObjects().size(), 1u);
  EXPECT_EQ(battle.DamageableObjects()[0].Get(), &enemy);
}

TEST_F(HealthTest, WithoutARegistryRegistrationAndRemovalAreSkipped) {
  game::Character& hero = Hero();
  Step();
  hero.SetDamage(100);
  EXPECT_TRUE(hero.IsDead());
  // Confirms that the whole run, from first frame to death, had no registry to use.
  EXPECT_EQ(game::BattleEntity::Instance(), nullptr);
}

TEST_F(HealthTest, TheDeadBodyIsRemovedAfterItsDelay) {
  game::Character& hero = StandingHero();
  hero.DestroyCharacterAfterDeathTime = 0.5f;
  // Turns false once the character is destroyed, so the test can ask about the body without
  // touching `hero`, which is dangling by then.
  const engine::Ref<game::Character> body(&hero);
  hero.SetDamage(100);
  Step(27);  // 0.45 s
  EXPECT_TRUE(body);
  // 33 frames in all, 0.55 s, so both checks keep three frames of distance from the 0.5 s limit.
  Step(6);
  EXPECT_FALSE(body);
}

TEST_F(HealthTest, WithoutDeathTimeTheBodyPlaysDeathAndHeadAndArmsKeepTheirPose) {
  game::Character& hero = StandingHero({100.0f, 40.0f});
  hero.DeathTime = 0.0f;
  hero.HeadOnDeathRotation = -60.0f;
  hero.HandsOnDeathRotation = 90.0f;
  const glm::quat head = hero.HeadTransform->GetTransform().LocalRotation();
  const glm::quat hands = hero.HandsTransform->LocalRotation();
  // The arms must not already be in the death pose, or keeping still and turning would look the
  // same.
  ASSERT_GT(DegreesBetween(hands, AboutScreenAxis(90.0f)), 1.0f);

  hero.SetDamage(100);
  // Checked before any frame runs: the death state is entered within SetDamage.
  EXPECT_EQ(hero.BodyAnimator()->CurrentStateName(), "death");
  EXPECT_TRUE(hero.BodyAnimator()->GetBool(C::IsDead));
  Step(30);
  EXPECT_EQ(hero.HeadTransform->GetTransform().LocalRotation(), head);
  EXPECT_EQ(hero.HandsTransform->LocalRotation(), hands);
}

TEST_F(HealthTest, HeadAndArmsTurnToTheSameLocalDeathPoseInDeathTimeFacingEitherWay) {
  struct Case {
    const char* name;
    glm::vec2 aim;
    int facing;
  };
  const Case cases[] = {{"facing right", {100.0f, 40.0f}, 1}, {"facing left", {-100.0f, 40.0f}, -1}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Character& hero = StandingHero(c.aim, x += 10.0f);
    ASSERT_EQ(hero.DirectionByX(), c.facing);
    hero.DeathTime = 0.5f;
    // Longer than the 35 frames stepped below, so the body and the transforms referred to here
    // last through the checks.
    hero.DestroyCharacterAfterDeathTime = 10.0f;
    hero.HeadOnDeathRotation = -60.0f;
    hero.HandsOnDeathRotation = 90.0f;
    engine::Transform& head = hero.HeadTransform->GetTransform();
    engine::Transform& hands = *hero.HandsTransform;
    const glm::quat handsBefore = hands.LocalRotation();
    // Progress is measured as the angle still left to the target. If 80 degrees are left at the
    // start, 40 must be left after 15 of the 30 frames that 0.5 s takes.
    const float headStart = DegreesBetween(head.LocalRotation(), AboutScreenAxis(-60.0f));
    const float handsStart = DegreesBetween(handsBefore, AboutScreenAxis(90.0f));
    // With little to turn, the halfway check and its 0.5 degree tolerance would prove nothing.
    ASSERT_GT(headStart, 10.0f);
    ASSERT_GT(handsStart, 10.0f);

    hero.SetDamage(100);
    EXPECT_EQ(hands.LocalRotation(), handsBefore) << "the first frame does not turn";
    Step(15);  // a quarter second of turning: both halfway
    EXPECT_NEAR(DegreesBetween(head.LocalRotation(), AboutScreenAxis(-60.0f)), headStart / 2.0f, 0.5f);
    EXPECT_NEAR(DegreesBetween(hands.LocalRotation(), AboutScreenAxis(90.0f)), handsStart / 2.0f, 0.5f);
    // 35 frames are 0.58 s, past the death time, so the turn must have ended on the target and
    // stayed there.
    Step(20);
    EXPECT_LT(DegreesBetween(head.LocalRotation(), AboutScreenAxis(-60.0f)), 0.1f);
    EXPECT_LT(DegreesBetween(hands.LocalRotation(), AboutScreenAxis(90.0f)), 0.1f);
  }
}

// Head and arms fall with the torso: where the body's top lies, the head and
// the shoulders lie too, facing either way.
TEST_F(HealthTest, TheDeadBodyFallsAsOneFigure) {
  float x = 0.0f;
  for (const glm::vec2 aim : {glm::vec2(100.0f, 20.0f), glm::vec2(-100.0f, 20.0f)}) {
    SCOPED_TRACE(aim.x);
    game::Character& hero = StandingHero(aim, x += 10.0f);
    // The positions are taken into the torso's local space before the hit and mapped back through
    // the fallen torso afterwards. The expected points thus move and turn with it, and no world
    // coordinates of the death pose are needed.
    engine::Transform& body = hero.MainRenderer->GetTransform();
    engine::Transform& head = hero.HeadTransform->GetTransform();
    engine::Transform& hands = *hero.HandsTransform;
    // Where head and shoulders sit on the upright torso.
    const glm::vec3 headOnBody = body.InverseTransformPoint(head.Position());
    const glm::vec3 handsOnBody = body.InverseTransformPoint(hands.Position());
    const float torsoAngle = body.EulerAngles().z;
    hero.SetDamage(1000.0f);
    Step(60);
    // Needed for the distances below to mean anything: they would also hold for a figure that
    // never fell.
    ASSERT_GT(std::fabs(body.EulerAngles().z - torsoAngle), 45.0f) << "the torso lies down";
    EXPECT_LT(glm::distance(head.Position(), body.TransformPoint(headOnBody)), 0.05f);
    EXPECT_LT(glm::distance(hands.Position(), body.TransformPoint(handsOnBody)), 0.05f);
  }
}

TEST_F(HealthTest, TheHudBarFollowsOnlyThePlayersHealth) {
  engine::LogCapture log;  // the panel's missing weapon labels
  MakePanel();
  game::Character& hero = StandingHero();
  test::FakeInput* playerInput = input_;
  game::Character& enemy = StandingHero({-100.0f, 0.0f}, 5.0f);
  // Making the enemy replaced input_ with the enemy's provider. Without this the controller would
  // get that one instead of the player's.
  input_ = playerInput;
  MakeUserControlled(hero);
  ASSERT_FALSE(enemy.IsUserControlled());

  // In order, each on the state the one before left.
  struct Case {
    const char* name;
    game::Character* hit;  // none: the player heals
    float amount;
    float width;
  };
  // The width is 400 * health / 100, never below 0: 100 - 25 = 75 gives 300, + 10 = 85 gives 340,
  // and 85 - 200 = -115 gives 0.
  const Case cases[] = {
      {"a hit shortens the bar", &hero, 25.0f, 300.0f},
      {"a heal lengthens it", nullptr, 10.0f, 340.0f},
      {"the enemy's hit leaves it", &enemy, 50.0f, 340.0f},
      {"overkill empties it", &hero, 200.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.hit)
      c.hit->SetDamage(c.amount);
    else
      hero.AddHealth(c.amount);
    EXPECT_FLOAT_EQ(bar_->sizeDelta.x, c.width);
  }
}

TEST_F(HealthTest, ThePlayersDeathAsksForTheGameOverMenuBeforeTheBodyFalls) {
  game::Character& hero = StandingHero();
  test::FakeInput* playerInput = input_;
  game::Character& enemy = StandingHero({-100.0f, 0.0f}, 5.0f);
  input_ = playerInput;
  MakeUserControlled(hero);
  WatchGameOver(hero);

  // The enemy dies first, while the log is still empty, so an event raised for just any character
  // would show.
  enemy.SetDamage(100);
  EXPECT_TRUE(gameOverCalls_.empty()) << "an enemy's death ends nothing";
  hero.SetDamage(100);
  ASSERT_EQ(gameOverCalls_.size(), 1u);
  EXPECT_TRUE(gameOverCalls_[0].characterDead);
  // The event comes from within SetDamage, after the character counts as dead but before its
  // animator is told.
  EXPECT_FALSE(gameOverCalls_[0].bodyShowsDeath);
  EXPECT_TRUE(hero.BodyAnimator()->GetBool(C::IsDead));
  hero.SetDamage(100);
  EXPECT_EQ(gameOverCalls_.size(), 1u) << "only once";
}

}  // namespace
