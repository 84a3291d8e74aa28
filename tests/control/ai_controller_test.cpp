// The computer's provider: its patrol path, the patrol with its waits, the
// sight tick with its shot flags, pursuit, the alarm on a hit, dormancy off
// screen, the guard without a path, and the jump when stuck.
#include "control/ai_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "characters/character.h"
#include "characters/character_test_support.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/objects/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace {

// Runs computer-steered soldiers in a small physics world and checks, frame by frame, the flags,
// axis and aim that their controller reports. A test lays the ground, places the camera, sets the
// shared tuning and then creates the enemy, since Init already works out the path and the speeds.
// After that, stepping drives everything: a rendered body wakes the AI, and its periodic look
// decides between shooting, pursuit and patrol. Frame length equals the physics step, so durations
// can be asserted as frame counts.
constexpr float kStep = engine::Time::kFixedDeltaTime;
// Above the ground top, so the path's rays start in the open.
constexpr float kSpawnY = 0.1f;

// The physics step sets the aim before the body moves on in the same step.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance) {
  // The two axes are compared separately, so the tolerance bounds a square around the expected
  // point, not a circle.
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Frames of one physics step each, so times count in steps.
int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kStep)); }

// Enemies made without a config of their own point at config_ and do not copy it, so a later
// change to it reaches those already created.
class AIControllerTest : public test::GameContentTest {
 protected:
  AIControllerTest() {
    frameSeconds_ = kStep;
    // PathHalfLength is not set here, and its default gives no path: a test that wants a patrol
    // has to set it, and the others get a guard standing at its post. With a 0.02 s step, the tick
    // and the wait are 25 frames each, and the time awake while unseen is 50.
    config_.SpeedPatrol = 0.5f;
    config_.SpeedPursuit = 0.9f;
    config_.WaitTime = 0.5f;
    config_.MaxDistanceToCharacter = 10.0f;
    config_.UpdateTick = 0.5f;
    config_.EnabledTimeOnInvisible = 1.0f;
    config_.OffsetHeadPosition = {0.0f, 0.6f};
  }

  // The main camera, centred on `at`, half a screen 5 units high.
  void CameraAt(glm::vec2 at) {
    // One camera is created on first use and moved afterwards, so a test can bring an enemy into
    // view or take it out without a second camera still seeing it.
    if (!camera_) camera_ = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera_->GetTransform().SetPosition({at.x, at.y, -10.0f});
  }

  // A box on `layer` standing on the ground top 0, `height` high.
  engine::GameObject& Block(float x, float height, const char* layer = "Ground", float width = 0.4f) {
    engine::GameObject& block = engine::GameObject::Create("Block");
    block.SetLayer(runtime_->GetProject().LayerByName(layer));
    // The position is the centre of the box, so half the height puts its foot at 0; a block 3 high
    // is centred at 1.5. It meets the ground only where the ground top is 0.
    block.GetTransform().SetPosition({x, height / 2.0f, 0.0f});
    block.AddComponent<engine::BoxCollider2D>().SetSize({width, height});
    return block;
  }

  game::Character& Soldier(float x) {
    const auto* description =
        runtime_->GetResources().Load<game::GameBalance::CharacterDescription>("SoldierDescription");
    game::Character* soldier = game::Character::CreateCharacter({x, kSpawnY, 0.0f}, description);
    EXPECT_NE(soldier, nullptr);
    // The layer is set by hand after creation. Soldier adds no controller, which lets a test call
    // Init itself with arguments of its choice.
    soldier->GetGameObject().SetLayer(runtime_->GetProject().LayerByName("Enemy"));
    return *soldier;
  }

  // An enemy at `x` steered by the computer against `opponent`.
  game::AIController& Enemy(float x, game::Character* opponent, const game::AIConfig* config = nullptr) {
    game::Character& soldier = Soldier(x);
    auto& ai = soldier.GetGameObject().AddComponent<game::AIController>();
    // The AI keeps the address of the config, so one passed in has to stay in place for as long as
    // the AI is stepped.
    ai.Init(&soldier, opponent, config ? config : &config_);
    return ai;
  }

  // The player's character standing at `x`.
  game::Character& Player(float x) { return Hero({x, kSpawnY, 0.0f}); }

  // Steps until `done` holds, at most `limit` frames; the frames it took.
  template <class Predicate>
  std::optional<int> StepUntil(Predicate done, int limit) {
    // The step comes before the check, so a condition that already holds still costs one frame and
    // the smallest result is 1. Running out of frames gives nullopt, which callers assert on
    // before they use the count.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (done()) return frame;
    }
    return std::nullopt;
  }

  game::AIConfig config_;
  engine::Camera* camera_ = nullptr;
};

// Table cases share one run, each on its own stretch of the world.
float CaseOrigin(std::size_t index) { return 100.0f * static_cast<float>(index); }

TEST_F(AIControllerTest, ThePathReachesUpToWallsAndLedgesOnBothSides) {
  struct Case {
    const char* name;
    int halfLength;
    float groundLeft, groundRight;
    std::vector<std::pair<float, const char*>> blocks;  // x and layer
    std::vector<float> ends;                            // right end, left end; empty for no path
  };
  // The path grows in whole units from the spawn. Ground from -1.5 to 2.5 allows 2 on the right
  // and -1 on the left, as 3 and -2 would hang over the edge. The wall centred at 2.5 already
  // rules out 2, leaving 1. One blocked side still makes a path that ends at the spawn, as with
  // the prop on the left; only when both sides are blocked is the path empty.
  const Case cases[] = {
      {"open ground, as far as allowed", 3, -10, 10, {}, {3, -3}},
      {"ledges on both sides", 5, -1.5f, 2.5f, {}, {2, -1}},
      {"a wall ahead stops the step before it", 5, -10, 10, {{2.5f, "Ground"}}, {1, -5}},
      {"a bullet-stopping prop is a wall too", 5, -10, 10, {{-1.5f, "DynamicProps"}}, {5, 0}},
      {"players and enemies are no walls", 2, -10, 10, {{1.5f, "Player"}, {-1.5f, "Enemy"}}, {2, -2}},
      {"no half length gives no path", 0, -10, 10, {}, {}},
      {"no step possible on either side gives no path", 5, -0.5f, 0.5f, {}, {}},
  };
  // Sized up front so that the elements never move: each enemy holds a pointer to its own entry
  // while later cases are being set up.
  std::vector<game::AIConfig> configs(std::size(cases), config_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const float origin = CaseOrigin(i);
    Ground(origin + (c.groundLeft + c.groundRight) / 2.0f, 0.0f, c.groundRight - c.groundLeft);
    for (const auto& [x, layer] : c.blocks) Block(origin + x, 2.0f, layer);
    configs[i].PathHalfLength = c.halfLength;
    game::AIController& ai = Enemy(origin, nullptr, &configs[i]);

    std::vector<float> ends;
    for (const glm::vec2 point : ai.PathPoints()) {
      EXPECT_FLOAT_EQ(point.y, kSpawnY);
      ends.push_back(point.x - origin);
    }
    // Exact comparison works because the origins are multiples of 100 and the path steps are whole
    // units, which floats hold without rounding.
    EXPECT_EQ(ends, c.ends);
    if (c.ends.empty()) {
      // Without a path the target stays at the world's zero, not at the spawn, which lies at 500
      // or 600 in these two cases.
      EXPECT_EQ(ai.TargetPoint(), glm::vec2(0.0f));
    } else {
      const bool targetIsAnEnd = ai.TargetPoint() == ai.PathPoints()[0] || ai.TargetPoint() == ai.PathPoints()[1];
      EXPECT_TRUE(targetIsAnEnd);
      // Either end may be the first target, so the direction is derived from the one chosen. A
      // target at the spawn itself counts as lying to the right.
      EXPECT_EQ(ai.MoveDirection(), ai.TargetPoint().x < origin ? -1 : 1);
    }
    // No frame has run yet. Init alone marks the character as a bot, while control stays off until
    // the body has been seen.
    EXPECT_FALSE(ai.EnabledControl());
    EXPECT_TRUE(ai.ControlledCharacter()->IsBot());
  }
}

TEST_F(AIControllerTest, APatrolWalksFromEndToEndAndWaitsAtEach) {
  Ground(0.0f, 0.0f, 20.0f);
  CameraAt({0.0f, 0.0f});
  config_.PathHalfLength = 2;
  game::AIController& ai = Enemy(0.0f, nullptr);
  game::Character& soldier = *ai.ControlledCharacter();

  // One stop of the patrol: the end it was heading for, where the soldier stood when the wait
  // began, and how many frames it lasted.
  struct Wait {
    glm::vec2 target;
    float x;
    int frames = 0;
  };
  std::vector<Wait> waits;
  bool wasWaiting = false;
  bool wasEnabled = false;
  for (int frame = 0; frame < Frames(16.0f); ++frame) {
    Step();
    // Only a physics step moves the AI, and that step comes before the
    // wake-up and the end of a wait in the same frame.
    const bool walked = wasEnabled && !wasWaiting;
    // Read after the step and kept for the next frame, because the coming physics step acts on the
    // state left by this one.
    wasEnabled = ai.EnabledControl();
    const bool waiting = ai.IsWaiting();
    // Recorded on the first waiting frame alone, while the target is still the end just reached.
    if (waiting && !wasWaiting) waits.push_back({ai.TargetPoint(), soldier.Position().x});
    wasWaiting = waiting;
    // A frame that neither waits nor follows an awake, walking one is skipped: on waking, or as a
    // wait ends, the axis does not yet hold the walking speed.
    if (waiting) {
      ++waits.back().frames;
      EXPECT_EQ(ai.MoveAxis(), glm::vec2(0.0f));
      EXPECT_NEAR(soldier.Position().x, waits.back().x, 0.02f);
    } else if (walked) {
      // Walking: the patrol speed towards the target, looking where it goes.
      const float expectedAxis = ai.SpeedPatrol() * static_cast<float>(ai.MoveDirection());
      EXPECT_FLOAT_EQ(ai.MoveAxis().x, expectedAxis);
      ExpectNear(ai.AimPos(), soldier.Position() + ai.MoveAxis(), 0.05f);
      EXPECT_FALSE(ai.Alarmed());
    }
  }
  // Four stops cover both ends twice, so the change of target is checked in both directions.
  ASSERT_GE(waits.size(), 4u);
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE(i);
    const Wait& wait = waits[i];
    // Each arrival is at or past its end, in the walking direction.
    if (wait.target == ai.PathPoints()[0]) {
      // The first path point is the right end at 2, the second the left end at -2. The soldier
      // stops once it has reached or crossed the end, so its position is bounded from one side
      // only.
      EXPECT_GE(wait.x, 2.0f);
    } else {
      EXPECT_LT(wait.x, -2.0f);
    }
    if (i > 0) {
      EXPECT_NE(wait.target, waits[i - 1].target);
    }
    // The last wait may be cut off by the end of the loop, so its length is not checked.
    if (i + 1 < waits.size()) {
      EXPECT_NEAR(wait.frames, Frames(config_.WaitTime), 1);
    }
  }
}

TEST_F(AIControllerTest, ASightingShootsOneFrameAndHoldsTheTriggerUntilTheNextTick) {
  Ground(0.0f, 0.0f, 30.0f);
  CameraAt({0.0f, 0.0f});
  config_.WaitTime = 100.0f;  // a guard facing right all along
  game::Character& player = Player(4.0f);
  game::AIController& ai = Enemy(0.0f, &player);

  const std::optional<int> enabled = StepUntil([&] { return ai.EnabledControl(); }, 10);
  ASSERT_TRUE(enabled.has_value());
  // The first look comes a frame and a tick after waking.
  const std::optional<int> firstShot = StepUntil([&] { return ai.Shot(); }, Frames(2.0f));
  ASSERT_TRUE(firstShot.has_value());
  // One frame plus a tick of 25 makes 26, and the tolerance allows for the order of the wake-up
  // and the tick within a frame.
  EXPECT_NEAR(*firstShot, 1 + Frames(config_.UpdateTick), 1);
  EXPECT_TRUE(ai.ShotPressed());
  EXPECT_TRUE(ai.Alarmed());
  EXPECT_TRUE(ai.IsStoped());
  EXPECT_EQ(ai.MoveAxis(), glm::vec2(0.0f));
  EXPECT_EQ(ai.AimPos(), player.Position());

  // In sight, the trigger stays held and each tick shoots for one frame.
  std::vector<int> shotFrames;
  // BurstLength keeps its default here, and the trigger stays held between shots; the rifleman
  // test sets a burst and sees it released.
  for (int frame = 1; frame <= Frames(2.0f); ++frame) {
    Step();
    EXPECT_TRUE(ai.ShotPressed()) << frame;
    if (ai.Shot()) shotFrames.push_back(frame);
  }
  // A frame after the shot the tick's wait begins.
  const int period = 1 + Frames(config_.UpdateTick);
  // The division rounds down: 100 frames hold three periods of 26, with shots near frames 26, 52
  // and 78, while a fourth would fall at 104.
  ASSERT_EQ(shotFrames.size(), static_cast<std::size_t>(Frames(2.0f) / period));
  for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_NEAR(shotFrames[i] - shotFrames[i - 1], period, 1);

  // Out of sight the trigger is let go at the next tick and the AI pursues.
  Block(2.0f, 3.0f);
  // The limit of 50 frames is longer than one period, so at least one look falls after the wall
  // went up, wherever in the tick that happened.
  const std::optional<int> released = StepUntil([&] { return !ai.ShotPressed(); }, Frames(1.0f));
  ASSERT_TRUE(released.has_value());
  EXPECT_FALSE(ai.Shot());
  EXPECT_TRUE(ai.Alarmed());
  EXPECT_FALSE(ai.IsStoped());
  EXPECT_EQ(ai.TargetPoint(), player.Position());
}

TEST_F(AIControllerTest, SightNeedsTheOpponentAheadInRangeAndNothingBetween) {
  struct Case {
    const char* name;
    float playerX;
    std::optional<std::pair<float, const char*>> between;
    bool alarmedFirst;
    bool seen;
  };
  // These enemies have no path and face right, so a negative playerX is behind them. The distance
  // of 11 just exceeds the configured 10. An alarmed AI looks towards its opponent whichever way
  // it faces, which is all that separates the second case from the third.
  const Case cases[] = {
      {"ahead in range", 4.0f, std::nullopt, false, true},
      {"behind", -4.0f, std::nullopt, false, false},
      {"behind, but alarmed", -4.0f, std::nullopt, true, true},
      {"ahead beyond the sight ray", 11.0f, std::nullopt, false, false},
      {"ahead behind a wall", 4.0f, std::make_pair(2.0f, "Ground"), false, false},
      {"ahead behind a crate", 4.0f, std::make_pair(2.0f, "DynamicProps"), false, false},
  };
  config_.WaitTime = 100.0f;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const float origin = CaseOrigin(i);
    Ground(origin, 0.0f, 40.0f);
    CameraAt({origin, 0.0f});
    if (c.between) Block(origin + c.between->first, 3.0f, c.between->second);
    game::Character& player = Player(origin + c.playerX);
    game::AIController& ai = Enemy(origin, &player);
    Step(3);
    if (c.alarmedFirst) ai.SetAlarmed();
    bool shot = false;
    // Thirty frames after the first three take in the first look, due about 26 frames after
    // waking, and end well before the second.
    for (int frame = 0; frame < Frames(config_.UpdateTick) + 5; ++frame) {
      Step();
      // Shot lasts a single frame, so it is collected along the way; ShotPressed is still held
      // when the loop ends and can be read afterwards.
      shot = shot || ai.Shot();
    }
    EXPECT_EQ(shot, c.seen);
    EXPECT_EQ(ai.ShotPressed(), c.seen);
    EXPECT_EQ(ai.Alarmed(), c.seen || c.alarmedFirst);
  }
}

TEST_F(AIControllerTest, APursuitEndsAtTheLastKnownPlaceThenThePatrolGoesOn) {
  Ground(0.0f, 0.0f, 80.0f);
  CameraAt({0.0f, 0.0f});
  config_.PathHalfLength = 2;
  game::Character& player = Player(4.0f);
  game::AIController& ai = Enemy(0.0f, &player);
  game::Character& soldier = *ai.ControlledCharacter();
  Step(3);
  ai.SetAlarmed();  // so it looks whichever way it walks
  ASSERT_TRUE(StepUntil([&] { return ai.Shot(); }, Frames(1.0f)).has_value());
  const glm::vec2 lastSeen = player.Position();

  // At 30 the opponent is far beyond the sight distance of 10, so the next look fails.
  player.GetTransform().SetPosition({30.0f, kSpawnY, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return !ai.IsStoped(); }, Frames(1.0f)).has_value());
  // The target is where the opponent was last seen, not where it is now; following the live
  // position would send the AI towards 30.
  EXPECT_EQ(ai.TargetPoint(), lastSeen);
  EXPECT_EQ(ai.MoveDirection(), 1);
  // The flags change at the look, but the axis is written by the following physics step, hence one
  // more frame before reading it.
  Step();
  EXPECT_FLOAT_EQ(ai.MoveAxis().x, ai.SpeedPursuit());

  // Pursuit at its own speed, aiming at where the opponent was.
  ASSERT_TRUE(StepUntil([&] { return ai.IsWaiting(); }, Frames(10.0f)).has_value());
  EXPECT_GE(soldier.Position().x, lastSeen.x);
  EXPECT_TRUE(ai.Alarmed());
  EXPECT_EQ(ai.AimPos(), lastSeen);

  // After the wait: no longer alarmed, off to the left end at patrol speed.
  ASSERT_TRUE(StepUntil([&] { return !ai.IsWaiting(); }, Frames(config_.WaitTime) + 2).has_value());
  // The end of the wait clears the alarm and picks the next target in the same frame, so both are
  // read without another step.
  EXPECT_FALSE(ai.Alarmed());
  EXPECT_EQ(ai.TargetPoint(), ai.PathPoints()[1]);
  Step();
  EXPECT_FLOAT_EQ(ai.MoveAxis().x, -ai.SpeedPatrol());
}

TEST_F(AIControllerTest, WithTheOpponentDeadTheAlarmEndsAtTheNextTick) {
  Ground(0.0f, 0.0f, 40.0f);
  CameraAt({0.0f, 0.0f});
  config_.PathHalfLength = 2;
  game::Character& player = Player(4.0f);
  game::AIController& ai = Enemy(0.0f, &player);
  Step(3);
  ai.SetAlarmed();
  ASSERT_TRUE(StepUntil([&] { return ai.Shot(); }, Frames(1.0f)).has_value());

  player.SetDamage(1000.0f);
  // The limit is one tick plus two frames: the death is noticed at the next look, not at the
  // moment of the damage.
  ASSERT_TRUE(StepUntil([&] { return !ai.ShotPressed(); }, Frames(config_.UpdateTick) + 2).has_value());
  EXPECT_FALSE(ai.Alarmed());
  EXPECT_FALSE(ai.Shot());
  EXPECT_FALSE(ai.IsStoped());
  // Back on patrol.
  Step();
  // The absolute value is taken because the patrol may resume towards either end.
  EXPECT_FLOAT_EQ(std::abs(ai.MoveAxis().x), ai.SpeedPatrol());
  // Three seconds span several ticks, so a look that still found the dead opponent would show up
  // as a shot or an alarm.
  for (int frame = 0; frame < Frames(3.0f); ++frame) {
    Step();
    EXPECT_FALSE(ai.Shot());
    EXPECT_FALSE(ai.Alarmed());
  }
}

TEST_F(AIControllerTest, OffScreenTheAIStaysDormantUntilSeenAndSleepsAgainAfterAWhile) {
  Ground(0.0f, 0.0f, 40.0f);
  // The ground spans -20 to 20, so a camera at 100 has neither figure in view.
  CameraAt({100.0f, 0.0f});
  config_.PathHalfLength = 2;
  game::Character& player = Player(4.0f);
  game::AIController& ai = Enemy(0.0f, &player);
  game::Character& soldier = *ai.ControlledCharacter();
  // Gives the soldier time to drop from its spawn height before its resting position is recorded.
  Step(10);
  const glm::vec2 spawnedAt = soldier.Position();
  for (int frame = 0; frame < Frames(3.0f); ++frame) {
    Step();
    ASSERT_FALSE(ai.EnabledControl());
    ASSERT_FALSE(ai.Shot());
    ASSERT_EQ(ai.MoveAxis(), glm::vec2(0.0f));
  }
  EXPECT_NEAR(soldier.Position().x, spawnedAt.x, 1e-4f);
  // Nobody sees the figure, so it does not move either, and neither the AI
  // nor its character spends a hook on it.
  EXPECT_FALSE(soldier.BodyAnimator()->IsEnabled());
  EXPECT_FALSE(soldier.GetHandsAnimator()->IsEnabled());
  const engine::World& world = engine::Runtime::Current().GetWorld();
  EXPECT_TRUE(world.HooksResting(ai));
  EXPECT_TRUE(world.HooksResting(soldier));

  CameraAt({0.0f, 0.0f});
  // The render of one frame sees the body, the next physics step wakes the AI.
  ASSERT_EQ(StepUntil([&] { return ai.EnabledControl(); }, 5), 2);
  // Waking resets the timer, whereas falling asleep leaves it at the value that passed the limit,
  // as the check further down shows.
  EXPECT_EQ(ai.InvisibleTimer(), 0.0f);
  EXPECT_TRUE(soldier.BodyAnimator()->IsEnabled());
  EXPECT_TRUE(soldier.GetHandsAnimator()->IsEnabled());
  EXPECT_FALSE(world.HooksResting(ai));
  EXPECT_FALSE(world.HooksResting(soldier));

  CameraAt({100.0f, 0.0f});
  const std::optional<int> asleep = StepUntil([&] { return !ai.EnabledControl(); }, Frames(3.0f));
  ASSERT_TRUE(asleep.has_value());
  // The limit is 50 frames, with two more for the last sighting to lapse and the timer to be acted
  // on; one frame either way is accepted.
  EXPECT_NEAR(*asleep, Frames(config_.EnabledTimeOnInvisible) + 2, 1);
  EXPECT_GE(ai.InvisibleTimer(), config_.EnabledTimeOnInvisible);
  EXPECT_FALSE(soldier.BodyAnimator()->IsEnabled());
  EXPECT_TRUE(world.HooksResting(ai));
  EXPECT_TRUE(world.HooksResting(soldier));

  // Dormant, its tick no longer runs: the trigger is never pulled.
  for (int frame = 0; frame < Frames(3.0f); ++frame) {
    Step();
    ASSERT_FALSE(ai.Shot());
  }
}

TEST_F(AIControllerTest, ADisabledAIStopsItsTickAndWakesAgainWhenEnabled) {
  Ground(0.0f, 0.0f, 40.0f);
  CameraAt({0.0f, 0.0f});
  config_.WaitTime = 100.0f;
  game::Character& player = Player(4.0f);
  game::AIController& ai = Enemy(0.0f, &player);
  ASSERT_TRUE(StepUntil([&] { return ai.Shot(); }, Frames(1.0f)).has_value());
  // Moves past the one frame in which Shot is true, so a shot seen in the loop below could only
  // come from a tick still running.
  Step();

  ai.SetEnabled(false);
  // Switching the component off drops control at once, with no frame in between.
  EXPECT_FALSE(ai.EnabledControl());
  for (int frame = 0; frame < Frames(2.0f); ++frame) {
    Step();
    ASSERT_FALSE(ai.Shot());
  }

  ai.SetEnabled(true);
  // One frame is enough here, against two after the camera moved, because the body has been in
  // view all along.
  ASSERT_EQ(StepUntil([&] { return ai.EnabledControl(); }, 5), 1);
  const std::optional<int> shot = StepUntil([&] { return ai.Shot(); }, Frames(2.0f));
  ASSERT_TRUE(shot.has_value());
  // The tick starts afresh on waking: the shot comes after a full period of 26 frames, with
  // nothing carried over from before.
  EXPECT_NEAR(*shot, 1 + Frames(config_.UpdateTick), 1);
}

TEST_F(AIControllerTest, AHitAlarmsTheAIAndTurnsItToTheOpponent) {
  struct Case {
    const char* name;
    bool alarmedBefore;
    float damage;
  };
  const Case cases[] = {
      {"a patrol is stopped and aimed at the player", false, 10.0f},
      {"the killing hit alarms too", false, 1000.0f},
      {"an alarmed AI keeps its aim", true, 10.0f},
  };
  // Deliberately far from the player's place, so a kept aim cannot be mistaken for one turned to
  // the opponent.
  const glm::vec2 earlierAim{-7.0f, 1.0f};
  config_.PathHalfLength = 2;
  config_.MaxDistanceToCharacter = 0.0f;  // no sighting gets in the way
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const float origin = CaseOrigin(i);
    Ground(origin, 0.0f, 40.0f);
    CameraAt({origin, 0.0f});
    game::Character& player = Player(origin - 4.0f);
    game::AIController& ai = Enemy(origin, &player);
    game::Character& soldier = *ai.ControlledCharacter();
    Step(10);
    if (c.alarmedBefore) ai.SetAlarmed(earlierAim);
    ASSERT_EQ(ai.Alarmed(), c.alarmedBefore);
    if (!c.alarmedBefore) {
      // Confirms that the patrol was really moving; otherwise the zero axis after the hit would
      // prove nothing.
      ASSERT_NE(ai.MoveAxis().x, 0.0f);
    }

    // Everything below is read with no step in between, so the hit itself has to stop the soldier,
    // raise the alarm and set the aim. Leaving any of it to the next tick would fail here.
    soldier.SetDamage(c.damage);
    EXPECT_TRUE(ai.Alarmed());
    EXPECT_TRUE(ai.IsStoped());
    EXPECT_EQ(ai.MoveAxis(), glm::vec2(0.0f));
    EXPECT_EQ(ai.AimPos(), c.alarmedBefore ? earlierAim : player.Position());
    EXPECT_FLOAT_EQ(soldier.RB()->Velocity().x, 0.0f);
    // The opponent handed to Init must not be marked as a bot along with the soldier.
    EXPECT_FALSE(player.IsBot());
  }
}

TEST_F(AIControllerTest, AHitDuringAWaitLastsOnlyUntilTheWaitEnds) {
  Ground(0.0f, 0.0f, 40.0f);
  CameraAt({0.0f, 0.0f});
  config_.PathHalfLength = 2;
  config_.WaitTime = 1.0f;
  config_.MaxDistanceToCharacter = 0.0f;
  game::Character& player = Player(-4.0f);
  game::AIController& ai = Enemy(0.0f, &player);
  ASSERT_TRUE(StepUntil([&] { return ai.IsWaiting(); }, Frames(10.0f)).has_value());
  const glm::vec2 waitingAt = ai.ControlledCharacter()->Position();

  ai.ControlledCharacter()->SetDamage(5.0f);
  EXPECT_TRUE(ai.Alarmed());
  // The hit neither ends the wait nor restarts it, which is why the limit below is one wait and
  // two frames.
  EXPECT_TRUE(ai.IsWaiting());
  ASSERT_TRUE(StepUntil([&] { return !ai.IsWaiting(); }, Frames(config_.WaitTime) + 2).has_value());
  EXPECT_FALSE(ai.Alarmed());
  // Read in the frame that ended the wait, before the walk resumes, so the soldier still has to be
  // where it stopped.
  EXPECT_NEAR(ai.ControlledCharacter()->Position().x, waitingAt.x, 0.02f);
}

TEST_F(AIControllerTest, OneGroupSharesItsTuningButEachEnemyDrawsItsOwnSpeedOffset) {
  Ground(0.0f, 0.0f, 40.0f);
  config_.SpeedRandom = 0.3f;
  // A copy taken before Init runs, to show afterwards that the random offset was not written back
  // into the shared config.
  const game::AIConfig before = config_;
  game::AIController& first = Enemy(-3.0f, nullptr);
  game::AIController& second = Enemy(3.0f, nullptr);

  EXPECT_EQ(first.Config(), &config_);
  EXPECT_EQ(second.Config(), &config_);
  EXPECT_NE(first.SpeedPatrol(), second.SpeedPatrol());
  for (const game::AIController* ai : {&first, &second}) {
    const float offset = ai->SpeedPatrol() - config_.SpeedPatrol;
    EXPECT_LE(std::abs(offset), config_.SpeedRandom);
    // Both speeds carry the same draw: an offset of 0.1 turns 0.5 and 0.9 into 0.6 and 1.0. The
    // small tolerance covers the rounding of the subtraction.
    EXPECT_NEAR(ai->SpeedPursuit() - config_.SpeedPursuit, offset, 1e-6f);
  }
  // An offset stored in the config would pile up, with the second enemy drawing on top of the
  // first one's.
  EXPECT_EQ(config_.SpeedPatrol, before.SpeedPatrol);
  EXPECT_EQ(config_.SpeedPursuit, before.SpeedPursuit);
}

TEST_F(AIControllerTest, WithoutAPathTheAIStandsGuardTurningAboutAfterEachWait) {
  Ground(0.0f, 0.0f, 40.0f);
  CameraAt({0.0f, 0.0f});
  game::AIController& ai = Enemy(0.0f, nullptr);
  game::Character& soldier = *ai.ControlledCharacter();
  ASSERT_TRUE(ai.PathPoints().empty());
  Step(10);
  const float post = soldier.Position().x;

  std::vector<int> turns;
  int direction = ai.MoveDirection();
  for (int frame = 1; frame <= Frames(3.0f); ++frame) {
    Step();
    ASSERT_EQ(ai.MoveAxis(), glm::vec2(0.0f));
    ExpectNear(ai.AimPos(), soldier.Position() + glm::vec2(static_cast<float>(ai.MoveDirection()), 0.0f), kSpawnY);
    // A turn is noted as a change of direction from the previous frame, so the distance between
    // two entries is a wait of 25 frames plus the one that turns.
    if (ai.MoveDirection() != direction) turns.push_back(frame);
    direction = ai.MoveDirection();
  }
  EXPECT_NEAR(soldier.Position().x, post, 1e-3f);
  // A turn about every 26 frames gives at least four in 150, whatever part of the first wait had
  // already passed.
  ASSERT_GE(turns.size(), 4u);
  for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], Frames(config_.WaitTime) + 1, 1);
  EXPECT_EQ(soldier.DirectionByX(), ai.MoveDirection());
}

TEST_F(AIControllerTest, AGuardThatLosesSightWalksToTheOpponentsLastPlaceAndGuardsThere) {
  Ground(0.0f, 0.0f, 80.0f);
  CameraAt({0.0f, 0.0f});
  game::Character& player = Player(3.0f);
  game::AIController& ai = Enemy(0.0f, &player);
  game::Character& soldier = *ai.ControlledCharacter();
  ASSERT_EQ(ai.MoveDirection(), 1);
  ASSERT_TRUE(StepUntil([&] { return ai.Shot(); }, Frames(1.0f)).has_value());
  // The sighting breaks off the guard's wait, so a later wait can only mean that it has arrived at
  // the last known place.
  EXPECT_FALSE(ai.IsWaiting());
  const glm::vec2 lastSeen = player.Position();
  player.GetTransform().SetPosition({30.0f, kSpawnY, 0.0f});

  ASSERT_TRUE(StepUntil([&] { return !ai.IsStoped(); }, Frames(1.0f)).has_value());
  EXPECT_EQ(ai.TargetPoint(), lastSeen);
  Step();
  EXPECT_FLOAT_EQ(ai.MoveAxis().x, ai.SpeedPursuit());
  ASSERT_TRUE(StepUntil([&] { return ai.IsWaiting(); }, Frames(10.0f)).has_value());
  const float newPost = soldier.Position().x;
  EXPECT_GE(newPost, lastSeen.x);

  // Long enough for several waits, so the check covers the guard turning about at its new post and
  // not walking back to the old one.
  Step(Frames(3.0f));
  EXPECT_FALSE(ai.Alarmed());
  EXPECT_EQ(ai.MoveAxis(), glm::vec2(0.0f));
  EXPECT_NEAR(soldier.Position().x, newPost, 0.02f);
}

TEST_F(AIControllerTest, AnAIWalkingIntoAWallWantsToJumpForAWholeTick) {
  Ground(0.0f, 0.0f, 40.0f);
  CameraAt({0.0f, 0.0f});
  // With the left side blocked, that end of the path is the spawn itself, so the walk leads to the
  // right, where the second wall will stand.
  Block(-1.5f, 4.0f);  // nothing to walk to on the left: it heads right
  config_.PathHalfLength = 4;
  config_.WaitTime = 0.1f;
  game::AIController& ai = Enemy(0.0f, nullptr);
  game::Character& soldier = *ai.ControlledCharacter();
  ASSERT_EQ(ai.PathPoints()[0].x, 4.0f);
  // The path is laid out once, in Init, so it still runs to 4 and the soldier keeps pushing
  // against a wall its path does not know of.
  Block(1.5f, 4.0f);  // put up after the path was made

  const std::optional<int> jumping = StepUntil([&] { return ai.Jump(); }, Frames(6.0f));
  ASSERT_TRUE(jumping.has_value());
  EXPECT_LT(soldier.Position().x, 1.5f);
  EXPECT_FLOAT_EQ(ai.MoveAxis().x, ai.SpeedPatrol());
  float highest = soldier.Position().y;
  // Starts at 1 because the frame that first showed the jump already counts: 24 more make the
  // whole tick of 25.
  for (int frame = 1; frame < Frames(config_.UpdateTick); ++frame) {
    Step();
    ASSERT_TRUE(ai.Jump()) << frame;
    highest = std::max(highest, soldier.Position().y);
  }
  // The height shows that the wish to jump reached the body and did not remain a mere flag.
  EXPECT_GT(highest, 0.3f);
}

TEST_F(AIControllerTest, ARiflemanFiresBurstsAndBacksAwayFromACloseOpponentButNotOffAnEdge) {
  config_.WaitTime = 100.0f;
  config_.BurstLength = 0.2f;
  config_.KeepDistance = 4.0f;
  struct Case {
    const char* name;
    float playerX;
    float groundBehind;  // how far the ground reaches behind the rifleman
    bool backsOff;
  };
  const Case cases[] = {
      {"close", 2.0f, 10.0f, true}, {"far enough", 6.0f, 10.0f, false}, {"close, at an edge", 2.0f, 0.3f, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const float origin = CaseOrigin(i);
    // Centre and width are chosen so that the ground always begins 20 to the left of the origin
    // and ends groundBehind to its right. For 0.3 the centre is -9.85 and the width 20.3.
    Ground(origin + (c.groundBehind - 20.0f) / 2.0f, 0.0f, c.groundBehind + 20.0f);
    CameraAt({origin, 0.0f});
    game::Character& player = Player(origin - c.playerX);
    // A kinematic body is not moved by gravity or contacts, so a change in distance comes from the
    // rifleman alone.
    player.GetGameObject().GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    game::AIController& ai = Enemy(origin, &player);
    // The opponent stands to the left of a guard facing right, so without the alarm it would not
    // be seen.
    ai.SetAlarmed();
    ASSERT_TRUE(StepUntil([&] { return ai.Shot(); }, Frames(2.0f)).has_value());
    const float start = ai.ControlledCharacter()->Position().x;
    int held = 0;
    // Stops two frames short of the tick, before the next shot can pull the trigger again and add
    // to the count.
    for (int frame = 0; frame < Frames(config_.UpdateTick) - 2; ++frame) {
      Step();
      if (ai.ShotPressed()) ++held;
    }
    // A burst of 0.2 s is 10 frames out of the 23 counted.
    EXPECT_NEAR(held, Frames(config_.BurstLength), 2) << "the trigger is let go after a burst";
    // This follows from the distance alone: at the edge the rifleman still counts as backing off
    // although it stays put, so the movement is checked separately.
    EXPECT_EQ(ai.IsBackingOff(), c.playerX < config_.KeepDistance);
    const float moved = ai.ControlledCharacter()->Position().x - start;
    if (c.backsOff)
      EXPECT_GT(moved, 0.2f) << "away from the opponent on its left";
    else
      EXPECT_NEAR(moved, 0.0f, 0.05f);
    EXPECT_EQ(ai.AimPos(), player.Position()) << "it keeps aiming while it backs off";
  }
}

TEST_F(AIControllerTest, AGrenadierSeesOverLowCoverAndAimsAnArcThatDropsOntoTheOpponent) {
  config_.WaitTime = 100.0f;
  // At this speed and gravity a throw on the level reaches 64 / 9.81, about 6.5 units, so the
  // opponent at 5 is within range.
  config_.LobSpeed = 8.0f;
  config_.LobGravity = 9.81f;
  const float coverHeight = 1.2f;
  struct Case {
    const char* name;
    float sightHeight;
    bool throws;
  };
  const Case cases[] = {{"a soldier's eyes", 0.0f, false}, {"a thrower's eyes", 1.5f, true}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    config_.LobSightHeight = c.sightHeight;
    const float origin = CaseOrigin(i);
    Ground(origin, 0.0f, 30.0f);
    CameraAt({origin, 0.0f});
    Block(origin + 2.5f, coverHeight);
    game::Character& player = Player(origin + 5.0f);
    game::AIController& ai = Enemy(origin, &player);
    ai.SetAlarmed();
    const bool threw = StepUntil([&] { return ai.Shot(); }, Frames(2.0f)).has_value();
    ASSERT_EQ(threw, c.throws);
    if (!threw) continue;
    // A point mass thrown from the eye along the aim: where is it above the cover and the opponent?
    const glm::vec2 eye = ai.ControlledCharacter()->Position() + config_.OffsetHeadPosition;
    // The aim is a direction and not the place to hit, so it is reduced to unit length and scaled
    // to the launch speed.
    const glm::vec2 velocity = glm::normalize(ai.AimPos() - eye) * config_.LobSpeed;
    auto heightAt = [&](float x) {
      // The horizontal speed is constant, so the distance gives the time, and the time gives the
      // height. At 45 degrees both speeds are 5.66: 2.5 units take 0.44 s, and the mass is then
      // 2.5 - 0.96 = 1.54 above the eye.
      const float t = (x - eye.x) / velocity.x;
      return eye.y + velocity.y * t - 0.5f * config_.LobGravity * t * t;
    };
    // Two arcs lead to an opponent 5 units away. From an eye 0.6 above the ground the flat one
    // would pass the cover at about 0.8, below its top of 1.2, and the steep one at about 3.3, so
    // this check demands the steep one.
    EXPECT_GT(heightAt(origin + 2.5f), coverHeight + 0.5f);
    EXPECT_NEAR(heightAt(player.Position().x), player.Position().y, 0.05f);
  }
}

TEST_F(AIControllerTest, InitWithoutACharacterOrConfigIsRefusedWithOneError) {
  Ground(0.0f, 0.0f, 10.0f);
  // Capturing starts before the soldier is made, so an error logged during its creation would
  // spoil the count as well.
  engine::LogCapture log;
  game::Character& soldier = Soldier(0.0f);
  auto& ai = soldier.GetGameObject().AddComponent<game::AIController>();
  ai.Init(&soldier, nullptr, nullptr);
  ai.Init(nullptr, nullptr, &config_);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
  // A refused Init has to leave the character untouched, even in the first call, where the
  // character itself was valid.
  EXPECT_FALSE(soldier.IsBot());
  // The component stays on the object after being refused, so these frames also run it without a
  // config.
  Step(5);
  EXPECT_FALSE(ai.EnabledControl());
}

}  // namespace
