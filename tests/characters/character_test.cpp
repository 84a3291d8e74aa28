// The character body: movement and its animation parameters, the jump, the
// ground counting under the feet, aiming, and the gate.
#include "characters/character.h"

#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character_test_support.h"
#include "core/c.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "world/mine.h"

namespace {

using game::C;

// Tests steer the character through input_: they set axis, aim or jump and then step frames, after
// which the body's velocity, the animator's parameters and the ground count show the result. A
// held jump stays set until the test clears it.
class CharacterTest : public test::GameContentTest {
 protected:
  // Standing on a wide ground, settled.
  game::Character& StandingHero() {
    Ground(0.0f, 0.0f, 20.0f);
    // Starts 0.02 above the ground, so the contact comes from a short fall, for which the ten
    // frames leave time.
    game::Character& hero = Hero({0.0f, 0.02f, 0.0f});
    Step(10);
    EXPECT_FALSE(hero.InAir());
    return hero;
  }
  engine::Animator& Body(game::Character& hero) { return *hero.BodyAnimator(); }
  // Where the arms' pivot points, as a world direction: the arms are drawn
  // along its x axis.
  glm::vec2 ArmDirection(game::Character& hero) {
    // Turns two local points into world space instead of reading the angle. Facing left mirrors
    // the body by a negative x scale, which an angle alone would not show.
    engine::Transform& hands = *hero.HandsTransform;
    return glm::normalize(glm::vec2(hands.TransformPoint({1, 0, 0}) - hands.TransformPoint({0, 0, 0})));
  }
};

TEST_F(CharacterTest, CreationTakesTheDescriptionAndItsArmPictures) {
  engine::LogCapture log;
  game::Character& hero = Hero();
  EXPECT_EQ(hero.Health(), 100.0f);
  // 0 means no facing yet; it becomes 1 or -1 with the first physics step.
  EXPECT_EQ(hero.DirectionByX(), 0);
  ASSERT_NE(hero.RB(), nullptr);
  EXPECT_EQ(hero.BodyAnimator()->Controller(), hero.Description()->Animator());
  EXPECT_EQ(hero.FirstShoulder->GetSprite(), hero.Description()->FirstShoulder());
  EXPECT_EQ(hero.SecondForearmOutline->GetSprite(), hero.Description()->SecondForearmOutline());
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(CharacterTest, ADescriptionWithoutTemplateGivesOneErrorAndNoCharacter) {
  engine::LogCapture log;
  // A null description has no template to create from. The result is null, so callers have to
  // check it.
  EXPECT_EQ(game::Character::CreateCharacter({0, 0, 0}, nullptr), nullptr);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

// Facing follows the aim and not the movement. The sign of the animation speed is axis times
// facing: running right while aiming left gives 1 x -1 = -1, so the run plays backwards.
TEST_F(CharacterTest, RunningSetsTheVelocityAndTheRunAnimationFacingTheAim) {
  struct Case {
    const char* name;
    float axis;
    glm::vec2 aim;
    int direction;
    float moveSpeedSign;
  };
  const Case cases[] = {
      {"forwards to the right", 1.0f, {50, 0}, 1, 1.0f},
      {"backwards, aiming left", 1.0f, {-50, 0}, -1, -1.0f},
      {"forwards to the left", -1.0f, {-50, 0}, -1, 1.0f},
      // Straight above faces right.
      {"left with the aim straight above", -1.0f, {0, 50}, 1, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Character& hero = StandingHero();
    // The aim is a fixed point in the world, far enough out that the run does not carry the hero
    // past it.
    input_->aimPos = hero.Position() + c.aim;
    input_->moveAxis = {c.axis, 0.0f};
    Step(60);
    EXPECT_EQ(hero.DirectionByX(), c.direction);
    // Facing is shown by mirroring the whole object along x, so children such as the arms turn
    // with it.
    EXPECT_EQ(hero.GetTransform().LocalScale(), glm::vec3(static_cast<float>(c.direction), 1, 1));
    // Friction and drag take a little of the speed set before each step.
    EXPECT_NEAR(hero.RB()->Velocity().x, c.axis * hero.Description()->MaxSpeed(),
                0.1f * hero.Description()->MaxSpeed());
    EXPECT_TRUE(Body(hero).GetBool(C::IsMove));
    EXPECT_NEAR(Body(hero).GetFloat(C::MoveSpeed), c.moveSpeedSign * hero.Description()->MaxSpeed(), 0.01f);
    // The hero has to be gone before the next case puts another in the same place; the frame after
    // Destroy completes that.
    engine::Destroy(hero.GetGameObject());
    Step();
  }
}

TEST_F(CharacterTest, WithoutInputItSlidesToRestAndTheRunAnimationStops) {
  game::Character& hero = StandingHero();
  input_->moveAxis = {1.0f, 0.0f};
  Step(40);
  input_->moveAxis = {0.0f, 0.0f};
  // Two frames without input are too few for friction to stop the body, so this catches code that
  // sets the speed to zero itself.
  Step(2);
  // The velocity is left to the physics: still moving, still running.
  EXPECT_GT(hero.RB()->Velocity().x, 1.0f);
  EXPECT_TRUE(Body(hero).GetBool(C::IsMove));
  Step(120);
  EXPECT_NEAR(hero.RB()->Velocity().x, 0.0f, 0.01f);
  EXPECT_FALSE(Body(hero).GetBool(C::IsMove));
}

TEST_F(CharacterTest, RunningInTheAirChangesSpeedButDoesNotStartTheRunAnimation) {
  game::Character& hero = Hero({0.0f, 20.0f, 0.0f});
  // Without gravity the hero stays clear of any ground for all 30 frames.
  hero.RB()->SetGravityScale(0.0f);
  input_->moveAxis = {1.0f, 0.0f};
  Step(30);
  EXPECT_TRUE(hero.InAir());
  EXPECT_GT(hero.RB()->Velocity().x, 1.0f);
  // The speed parameter is kept up to date in the air as well, while the move flag needs ground
  // under the feet.
  EXPECT_FALSE(Body(hero).GetBool(C::IsMove));
  EXPECT_GT(Body(hero).GetFloat(C::MoveSpeed), 1.0f);
}

TEST_F(CharacterTest, JumpsOnlyFromTheGround) {
  game::Character& hero = StandingHero();
  input_->jump = true;
  Step();
  input_->jump = false;
  const float mass = hero.RB()->Mass();
  // The jump is an impulse, so it adds force divided by mass to the speed: 300 on a mass of 30
  // would give 10. The tolerance covers what the same step takes off.
  EXPECT_NEAR(hero.RB()->Velocity().y, hero.Description()->JumpForce() / mass, 0.5f);
  Step(10);
  ASSERT_TRUE(hero.InAir());
  EXPECT_TRUE(Body(hero).GetBool(C::InAir));
  const float rising = hero.RB()->Velocity().y;
  // A second press in the air must do nothing. Gravity alone makes the upward speed smaller, while
  // another jump would raise it.
  input_->jump = true;
  Step();
  EXPECT_LT(hero.RB()->Velocity().y, rising);
}

// Crates, barrels and mines carry the player as the ground does.
TEST_F(CharacterTest, StandingOnAPropIsStandingOnTheGround) {
  Ground(0.0f, 0.0f, 20.0f);
  float x = -6.0f;
  for (const char* prop : {"templates/props/crate.json", "templates/props/barrel.json", "templates/props/mine.json"}) {
    SCOPED_TRACE(prop);
    engine::GameObject& placed = engine::Instantiate(*runtime_->GetResources().LoadTemplate(prop));
    // x grows before it is used, so the props stand at -2, 2 and 6, far enough apart that the hero
    // lands on one of them.
    placed.GetTransform().SetPosition({x += 4.0f, 0.0f, 0.0f});
    // Crate and barrel have no such component and give null. The large value keeps the mine from
    // going off while the hero stands on it.
    if (auto* mine = placed.GetComponent<game::Mine>()) mine->DellayDitonate = 100.0f;
    // The prop comes to rest first, so the hero falls onto something that no longer moves.
    Step(30);
    game::Character& hero = Hero({x, 1.0f, 0.0f});
    Step(60);
    EXPECT_FALSE(hero.InAir());
    EXPECT_FALSE(Body(hero).GetBool(C::InAir)) << "the standing pose, not the air pose";
    input_->jump = true;
    Step();
    input_->jump = false;
    EXPECT_GT(hero.RB()->Velocity().y, 1.0f) << "jumps off it";
    // The prop stays behind; the hero leaves, so that the next one alone answers to the input.
    engine::Destroy(hero.GetGameObject());
    Step();
  }
}

// The count is of colliders, not of touching shapes. Two grounds meet under the feet at x 0 and an
// edge lies on top, which makes 3.
TEST_F(CharacterTest, CountsEachGroundColliderOnceHoweverManyOfItsShapesTouch) {
  Ground(-1.0f, 0.0f, 2.0f);
  engine::GameObject& second = Ground(1.0f, 0.0f, 2.0f);
  // Three segments under the feet: three entries of one collider.
  engine::GameObject& edge = engine::GameObject::Create("Edge");
  edge.SetLayer(runtime_->GetProject().LayerByName("Ground"));
  // Four points make three segments. Counted one by one they could bring the total to 5 instead of
  // 3.
  edge.AddComponent<engine::EdgeCollider2D>().SetPoints({{-0.1f, 0.01f}, {0.0f, 0.0f}, {0.05f, 0.01f}, {0.1f, 0.0f}});
  game::Character& hero = Hero({0.0f, 0.02f, 0.0f});
  Step(5);
  EXPECT_EQ(hero.GroundCollided(), 3);

  // Neither a destroyed nor a deactivated collider may leave its count behind, or the hero would
  // stand on nothing. The count goes 3, 2, 1, and the last one keeps it out of the air.
  engine::Destroy(edge);
  Step(2);
  EXPECT_EQ(hero.GroundCollided(), 2);
  second.SetActive(false);
  Step(2);
  EXPECT_EQ(hero.GroundCollided(), 1);
  EXPECT_FALSE(hero.InAir());
  EXPECT_FALSE(Body(hero).GetBool(C::InAir));
}

TEST_F(CharacterTest, LeavingTheLastGroundPutsItInTheAirAndNeverBelowZero) {
  game::Character& hero = StandingHero();
  input_->jump = true;
  Step();
  input_->jump = false;
  // By now the feet have left the ground, and the contact's end has been counted once.
  Step(15);
  EXPECT_EQ(hero.GroundCollided(), 0);
  EXPECT_TRUE(hero.InAir());
  EXPECT_TRUE(Body(hero).GetBool(C::InAir));
  Step(60);
  // Back on the same ground the count must be exactly 1. Had it dropped to -1 on the way up,
  // landing would bring it to 0 and the hero would seem to be in the air.
  EXPECT_EQ(hero.GroundCollided(), 1);
}

// From the shoulder, so the barrel lies on the line to the reticle.
TEST_F(CharacterTest, ArmsPointAtTheAimFromTheirPivotInBothFacings) {
  // Offsets from the hero to both sides, above and below, so both facings and steep angles are
  // covered.
  const glm::vec2 aims[] = {{3, 3}, {3, -2}, {-3, 3}, {-3, -2}, {0.5f, 4}};
  game::Character& hero = StandingHero();
  for (glm::vec2 offset : aims) {
    SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
    input_->aimPos = hero.Position() + offset;
    Step(2);
    const glm::vec2 arm = ArmDirection(hero);
    // Read after the step, since turning round mirrors the pivot to the other side of the body.
    const glm::vec2 fromPivot = input_->aimPos - glm::vec2(hero.HandsTransform->Position());
    // The dot product of two unit vectors is the cosine of the angle between them; 0.999 allows
    // about 2.6 degrees.
    EXPECT_NEAR(glm::dot(arm, glm::normalize(fromPivot)), 1.0f, 1e-3f);
  }
}

TEST_F(CharacterTest, BeforeItsFirstPhysicsStepArmsAndHeadAreNotTurned) {
  game::Character& hero = Hero({0.0f, 5.0f, 0.0f});
  input_->aimPos = {3, 8};
  // Too short a frame for a physics step.
  frameSeconds_ = 0.001f;
  Step();
  // Facing is worked out in the physics step. While it is 0 the arms and head must stay as they
  // are, although the aim is up to the right.
  EXPECT_EQ(hero.DirectionByX(), 0);
  EXPECT_NEAR(hero.HandsTransform->EulerAngles().z, 0.0f, 1e-4f);
  EXPECT_NEAR(hero.HeadTransform->GetTransform().EulerAngles().z, 0.0f, 1e-4f);
}

// Four separate reasons to ignore input. The first two also count as a paused game, the last two
// concern just this character's input.
TEST_F(CharacterTest, TheGateStopsMovingAimingAndJumping) {
  enum class Gate { TimeScaleZero, GameOver, ProviderDisabled, NoProvider };
  for (Gate gate : {Gate::TimeScaleZero, Gate::GameOver, Gate::ProviderDisabled, Gate::NoProvider}) {
    SCOPED_TRACE(static_cast<int>(gate));
    // A new battle for each case, so that a game over set in one does not close the gate in the
    // next.
    game::BattleEntity& battle = game::BattleEntity::StartNew();
    game::Character& hero = StandingHero();
    // Taken before the gate closes, as the value the arms have to keep.
    const float handsAngle = hero.HandsTransform->EulerAngles().z;
    switch (gate) {
      case Gate::TimeScaleZero:
        engine::Time::SetTimeScale(0.0f);
        break;
      case Gate::GameOver:
        battle.IsGameOver = true;
        break;
      case Gate::ProviderDisabled:
        input_->enabled = false;
        break;
      case Gate::NoProvider:
        hero.SetInput(nullptr);
        break;
    }
    EXPECT_EQ(game::BattleEntity::GameInPause(), gate == Gate::TimeScaleZero || gate == Gate::GameOver);
    input_->moveAxis = {1.0f, 0.0f};
    // The aim is up to the left, so input that got through would turn the facing to -1 and move
    // the arms, as well as make the hero run and jump.
    input_->aimPos = glm::vec2(hero.Position()) + glm::vec2(-2.0f, 3.0f);
    input_->jump = true;
    Step(20);
    EXPECT_NEAR(hero.RB()->Velocity().x, 0.0f, 0.01f);
    EXPECT_NEAR(hero.RB()->Velocity().y, 0.0f, 0.01f);
    EXPECT_EQ(hero.DirectionByX(), 1);
    EXPECT_FLOAT_EQ(hero.HandsTransform->EulerAngles().z, handsAngle);
    EXPECT_FALSE(Body(hero).GetBool(C::IsMove));
    // Time has to run again before the frame below and before the next hero can settle on the
    // ground.
    engine::Time::SetTimeScale(1.0f);
    engine::Destroy(hero.GetGameObject());
    input_->jump = false;
    Step();
  }
}

TEST_F(CharacterTest, AJumpOffScreenIsSilentButHappens) {
  game::Character& hero = StandingHero();
  // No camera in this run: nothing is seen, so nothing is heard, but the jump happens.
  input_->jump = true;
  Step();
  EXPECT_GT(hero.RB()->Velocity().y, 1.0f);
  // The list of plays is empty altogether, so the jump asked for no sound at all, not merely for a
  // quiet one.
  EXPECT_TRUE(runtime_->GetAudio().PlayCounts().empty());
}

TEST_F(CharacterTest, EnemyMaskDependsOnTheCharactersOwnLayer) {
  game::Character& hero = Hero();
  EXPECT_TRUE(hero.EnemyMask().Contains(runtime_->GetProject().LayerByName("Enemy")));
  // The mask follows the object's present layer: moving the same hero to the enemies' layer makes
  // the player its enemy, without creating it anew.
  hero.GetGameObject().SetLayer(runtime_->GetProject().LayerByName("Enemy"));
  EXPECT_TRUE(hero.EnemyMask().Contains(runtime_->GetProject().LayerByName("Player")));
}

}  // namespace
