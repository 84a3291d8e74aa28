/*
 * Plays an enemy by producing the input values that its character reads. Init must run first,
 * because without a config the physics step returns at once. Two clocks then share the state: each
 * physics step sets the walking axis and follows visibility, while the CustomUpdate routine looks
 * for the opponent once per tick and sets the alarm, aim and trigger. The stop flag and the wait
 * handle link them, since a sighting halts the walk and cancels a pause, and losing sight releases
 * the walk towards the last aim point.
 */
#include "control/ai_controller.h"

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "core/b.h"
#include "core/extensions.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/renderer.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace game {
namespace {

// Slower than this while wanting to walk, the AI is stuck and tries a jump.
constexpr float kStuckSpeed = 0.05f;

// The platform's vector equality.
bool SameVector(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 difference = a - b;
  // The limit is on the squared length, so points count as equal when less than 0.00001 units
  // apart.
  return glm::dot(difference, difference) < 1e-10f;
}

engine::LayerMask BulletCollidedMask() { return B::Mask(&LayersSettings::BulletCollidedMask); }

// What the path may not walk into or off: the ground and every other
// bullet-stopping object.
engine::LayerMask PathMask() { return B::Mask(&LayersSettings::GroundMask) | BulletCollidedMask(); }

const engine::PhysicsWorld& Physics() { return engine::Runtime::Current().GetPhysics(); }

}  // namespace

void AIController::Init(Character* controlledCharacter, Character* enemyCharacter, const AIConfig* config) {
  // The opponent may be null: it then counts as not alive, and the AI patrols without ever finding
  // a target.
  if (!controlledCharacter || !config) {
    engine::Log::Error("AIController.Init needs a controlled character and a config", this);
    return;
  }
  config_ = config;
  controlledCharacter_ = controlledCharacter;
  enemyCharacter_ = enemyCharacter;
  moveDirection_ = 1;
  // Needs the config and character stored above, and may change moveDirection_, so the first aim
  // point is worked out after it.
  InitPath();
  // Until it first walks it looks the way it faces.
  aimPos_ = Position() + glm::vec2(static_cast<float>(moveDirection_), 0.0f);
  controlledCharacter->SetInput(this);
  // One offset serves both speeds, which keeps the gap between them. With patrol 2, pursuit 4 and
  // an offset of -0.3 they become 1.7 and 3.7.
  const float offset = engine::Random::Range(-config->SpeedRandom, config->SpeedRandom);
  speedPatrol_ = config->SpeedPatrol + offset;
  speedPursuit_ = config->SpeedPursuit + offset;
  renderer_ = controlledCharacter->GetRenderer();
  // Dormant until first seen.
  controlledCharacter->SetDormant(!enabledControl_);
}

void AIController::InitPath() {
  pathPoints_.clear();
  const glm::vec2 start = Position();
  const glm::vec2 rightEnd{WalkableEnd(start, 1.0f), start.y};
  const glm::vec2 leftEnd{WalkableEnd(start, -1.0f), start.y};
  // The ends coincide when not even one step was possible either way. The path then stays empty,
  // which HasArrived and WaitRoutine take as standing guard.
  if (SameVector(rightEnd, leftEnd)) return;
  pathPoints_ = {rightEnd, leftEnd};
  // The index has to be 0 or 1, so this relies on the integer Range leaving out its upper bound.
  SetTargetPoint(pathPoints_[static_cast<std::size_t>(engine::Random::Range(0, 2))]);
}

float AIController::WalkableEnd(glm::vec2 from, float sign) const {
  const engine::LayerMask mask = PathMask();
  float end = from.x;
  // A step counts only if there is floor within one unit below its end and no wall within one unit
  // beyond it. From x = 4 going right, with a wall at 7.5 and PathHalfLength 5, the steps to 5 and
  // 6 pass and the one to 7 fails, so the result is 6.
  for (std::int32_t step = 0; step < config_->PathHalfLength; ++step) {
    const glm::vec2 next{end + sign, from.y};
    const bool wallAhead = Physics().Raycast(next, {sign, 0.0f}, 1.0f, mask).has_value();
    const bool floorUnder = Physics().Raycast(next, {0.0f, -1.0f}, 1.0f, mask).has_value();
    if (wallAhead || !floorUnder) break;
    end = next.x;
  }
  return end;
}

glm::vec2 AIController::Position() const {
  const Character* character = controlledCharacter_.Get();
  return character ? character->Position() : glm::vec2(GetTransform().Position());
}

bool AIController::EnemyIsAlive() const {
  // A true result also means the reference is set, so callers may use the opponent without another
  // null check.
  const Character* enemy = enemyCharacter_.Get();
  return enemy && !enemy->IsDead();
}

bool AIController::ControlledIsAlive() const {
  const Character* character = controlledCharacter_.Get();
  return character && !character->IsDead();
}

void AIController::SetTargetPoint(glm::vec2 point) {
  targetPoint_ = point;
  moveDirection_ = point.x < Position().x ? -1 : 1;
}

void AIController::SetIsStoped(bool stoped) {
  if (stoped) {
    moveAxis_ = {0.0f, 0.0f};
    const Character* character = controlledCharacter_.Get();
    // Only the horizontal speed is cleared; the vertical part is kept so that a body in the air
    // goes on falling.
    if (engine::Rigidbody2D* rb = character ? character->RB() : nullptr) rb->SetVelocity({0.0f, rb->Velocity().y});
  }
  isStoped_ = stoped;
}

void AIController::OnPhysicsStep() {
  if (!config_ || !ControlledIsAlive()) return;
  UpdateMove();
  UpdateIsVisibleState();
  // Comes last because it depends on enabledControl_, which the visibility check may have just
  // changed.
  RestUntilSeen();
}

void AIController::RestUntilSeen() {
  // Dormant and unseen, a step does nothing until the body comes into view.
  engine::Renderer* renderer = renderer_.Get();
  // A body without a renderer must not rest here, as there would be nothing to wake it again.
  if (enabledControl_ || !renderer || renderer->IsVisible()) return;
  SetHooksResting(true);
  renderer->WakeWhenSeen(*this);
}

void AIController::UpdateMove() {
  // Tested before the stop flag: the sighting that starts the retreat also sets that flag, and the
  // check below would hold the enemy in place.
  if (backingOff_ && enabledControl_) {
    // Away from the opponent, facing it, but never off an edge.
    const int away = aimPos_.x < Position().x ? 1 : -1;
    moveAxis_ = {FloorBehind(away) ? speedPursuit_ * static_cast<float>(away) : 0.0f, 0.0f};
    return;
  }
  // A running wait owns the stop, even when the end of a tick has cleared the
  // flag: a second wait would move the target on twice.
  if (isStoped_ || waitRoutine_ || !enabledControl_) return;
  if (HasArrived()) {
    waitRoutine_ = StartRoutine(WaitRoutine());
    return;
  }
  const float speed = alarmed_ ? speedPursuit_ : speedPatrol_;
  moveAxis_ = {speed * static_cast<float>(moveDirection_), 0.0f};
  // On patrol the aim runs ahead of the body in the walking direction. In pursuit it is left
  // alone, because it marks the place being walked to.
  if (!alarmed_) aimPos_ = Position() + moveAxis_;
}

bool AIController::FloorBehind(int direction) const {
  // The ray starts 0.6 units to the side and 0.3 up, so it finds floor down to 0.7 units below the
  // character's position.
  const glm::vec2 step = Position() + glm::vec2(0.6f * static_cast<float>(direction), 0.3f);
  return Physics().Raycast(step, {0.0f, -1.0f}, 1.0f, PathMask()).has_value();
}

bool AIController::HasArrived() const {
  // A guard without a path stays where it stands unless it pursues.
  if (pathPoints_.empty() && !alarmed_) return true;
  const float x = Position().x;
  // Tests for passing the target, not for being near it, so a fast step cannot overshoot
  // unnoticed. Heading right to x = 8, 7.9 is not there yet and 8 is.
  return moveDirection_ < 0 ? x < targetPoint_.x : x >= targetPoint_.x;
}

engine::Routine AIController::WaitRoutine() {
  SetIsStoped(true);
  co_await engine::WaitSeconds{config_->WaitTime};
  if (!pathPoints_.empty()) {
    const auto current = std::find(pathPoints_.begin(), pathPoints_.end(), targetPoint_);
    // From the right end (index 0) the next is the left end; from the left end, 2 wraps to 0. A
    // pursuit target is normally not in the list, and the walk then resumes towards the left end.
    std::size_t next = current == pathPoints_.end() ? 1 : static_cast<std::size_t>(current - pathPoints_.begin()) + 1;
    if (next >= pathPoints_.size()) next = 0;
    SetTargetPoint(pathPoints_[next]);
  } else {
    moveDirection_ = -moveDirection_;
    aimPos_ = Position() + glm::vec2(static_cast<float>(moveDirection_), 0.0f);
  }
  // A pursuit ends here: after waiting at the last aim point without a sighting, the enemy goes
  // back to patrol speed.
  alarmed_ = false;
  isStoped_ = false;
  // Clearing the handle is what lets UpdateMove walk again, since a set handle counts as a running
  // wait.
  waitRoutine_ = {};
}

void AIController::UpdateIsVisibleState() {
  // A body without a renderer cannot be told off screen; it keeps running.
  const engine::Renderer* renderer = renderer_.Get();
  if (!renderer || renderer->IsVisible()) {
    if (!enabledControl_) OnEnabledControl(true);
    invisibleTimer_ = 0.0f;
  } else if (enabledControl_) {
    // The timer restarts at each visible step, so only an unbroken absence counts. With a limit of
    // 5 and steps of 0.02 seconds that takes about 250 steps.
    if (invisibleTimer_ >= config_->EnabledTimeOnInvisible)
      OnEnabledControl(false);
    else
      invisibleTimer_ += engine::Time::FixedDeltaTime();
  }
}

void AIController::SetEnabledControl(bool enabled) {
  enabledControl_ = enabled;
  if (!enabled) return;
  // Its character rests only while it is dormant.
  SetHooksResting(false);
  if (Character* character = controlledCharacter_.Get()) character->SetDormant(false);
}

void AIController::OnEnabledControl(bool visible) {
  enabledControl_ = visible;
  if (Character* character = controlledCharacter_.Get()) character->SetDormant(!visible);
  // The old tick is stopped before a new one starts, so two never run side by side.
  StopRoutine(customUpdateRoutine_);
  customUpdateRoutine_ = {};
  if (visible) customUpdateRoutine_ = StartRoutine(CustomUpdate());
}

void AIController::OnDisable() {
  // Dormant until the body is next seen, which restarts the tick; a wait cut
  // short gives up its stop so the walk goes on.
  OnEnabledControl(false);
  if (waitRoutine_) {
    StopRoutine(waitRoutine_);
    waitRoutine_ = {};
    isStoped_ = false;
  }
}

engine::Routine AIController::CustomUpdate() {
  const Character* character = controlledCharacter_.Get();
  // Cover has to be in the mask along with the opponent's layers: the ray must stop at a wall in
  // front instead of passing through to the opponent.
  const engine::LayerMask sightMask = BulletCollidedMask() | (character ? character->EnemyMask() : engine::LayerMask{});
  EndCheck();
  co_await engine::NextFrame{};
  while (true) {
    // LookForEnemy raised this before the one-frame wait, so a single shot is visible for that
    // frame only.
    shot_ = false;
    // Splits the tick without changing its length: with BurstLength 0.3 and UpdateTick 1 the
    // trigger is held for 0.3 seconds and released for 0.7. A burst as long as the tick or longer
    // takes the plain branch and holds throughout.
    if (shotPressed_ && config_->BurstLength > 0.0f && config_->BurstLength < config_->UpdateTick) {
      co_await engine::WaitSeconds{config_->BurstLength};
      shotPressed_ = false;
      co_await engine::WaitSeconds{config_->UpdateTick - config_->BurstLength};
    } else {
      co_await engine::WaitSeconds{config_->UpdateTick};
    }
    // No wait lies between this and the look, so a renewed sighting keeps the trigger held without
    // a gap.
    shotPressed_ = false;
    LookForEnemy(sightMask);
    const engine::Rigidbody2D* rb = character ? character->RB() : nullptr;
    // The value stands until the next look a full tick later.
    jump_ = moveAxis_.x != 0.0f && rb && std::fabs(rb->Velocity().x) < kStuckSpeed;
    EndCheck();
    co_await engine::NextFrame{};
  }
}

void AIController::LookForEnemy(engine::LayerMask sightMask) {
  const Character* enemy = enemyCharacter_.Get();
  // A dead or missing opponent gives a zero vector, which faces neither side, so an enemy that is
  // not alarmed leaves at the check below.
  const glm::vec2 toEnemy = EnemyIsAlive() ? enemy->Position() - Position() : glm::vec2(0.0f);
  const bool facesEnemy = (toEnemy.x < 0.0f && moveDirection_ < 0) || (toEnemy.x > 0.0f && moveDirection_ > 0);
  backingOff_ = false;
  if (!alarmed_ && !facesEnemy) return;

  const glm::vec2 eye = Position() + config_->OffsetHeadPosition;
  const engine::Collider2D* seen = SeenEnemy(eye, sightMask);
  if (!seen && config_->LobSightHeight > 0.0f)
    seen = SeenEnemy(eye + glm::vec2(0.0f, config_->LobSightHeight), sightMask);
  if (seen) {
    // The pause must go, or its end would drop the alarm and send the enemy back to its path in
    // mid-fight.
    StopRoutine(waitRoutine_);
    waitRoutine_ = {};
    alarmed_ = true;
    SetIsStoped(true);
    const glm::vec2 target(seen->GetGameObject().GetTransform().Position());
    aimPos_ = config_->LobSpeed > 0.0f && config_->LobGravity > 0.0f ? LobAimPoint(eye, target) : target;
    backingOff_ = std::fabs(toEnemy.x) < config_->KeepDistance;
    shot_ = true;
    shotPressed_ = true;
  } else if (!waitRoutine_ && alarmed_) {
    // Out of sight, it walks to the aim point left by the last sighting or alarm. A running pause
    // is left to finish first.
    SetTargetPoint(aimPos_);
    isStoped_ = false;
  }
}

const engine::Collider2D* AIController::SeenEnemy(glm::vec2 eye, engine::LayerMask sightMask) const {
  const Character* enemy = enemyCharacter_.Get();
  const Character* character = controlledCharacter_.Get();
  // A zero direction (the opponent has just died) sees nothing.
  const glm::vec2 toEnemy = EnemyIsAlive() ? enemy->Position() + config_->OffsetHeadPosition - eye : glm::vec2(0.0f);
  const auto hit = Physics().Raycast(eye, toEnemy, config_->MaxDistanceToCharacter, sightMask);
  // Only the nearest hit matters: cover in front yields nothing. The hit is judged by its layer,
  // not by comparing it with enemyCharacter_.
  if (hit && character && character->EnemyMask().Contains(Extensions::Layer(*hit->collider))) return hit->collider;
  return nullptr;
}

glm::vec2 AIController::LobAimPoint(glm::vec2 from, glm::vec2 target) const {
  const float v = config_->LobSpeed;
  const float g = config_->LobGravity;
  const float dx = std::fabs(target.x - from.x);
  const float dy = target.y - from.y;
  const float side = target.x < from.x ? -1.0f : 1.0f;
  // Negative when the launch speed cannot reach the target. With v = 10, g = 10 and dy = 0, dx = 5
  // gives 7500 and a high arc of 75 degrees, while dx = 12 gives -4400 and falls back to 45. The
  // caller ensures that v and g are above zero.
  const float discriminant = v * v * v * v - g * (g * dx * dx + 2.0f * dy * v * v);
  // Out of reach: the widest throw, 45 degrees. Otherwise the high arc, which
  // comes down over cover instead of into it.
  const float angle =
      discriminant < 0.0f || dx < 1e-3f ? glm::radians(45.0f) : std::atan2(v * v + std::sqrt(discriminant), g * dx);
  // A point three units out along the launch angle, mirrored for a target on the left. At 75
  // degrees to the right it lies about 0.78 across and 2.9 up.
  return from + glm::vec2(side * std::cos(angle), std::sin(angle)) * 3.0f;
}

void AIController::EndCheck() {
  if (EnemyIsAlive()) return;
  alarmed_ = false;
  shot_ = false;
  shotPressed_ = false;
  isStoped_ = false;
}

void AIController::SetAlarmed(glm::vec2 aimPos, bool alarmed) {
  // Further hits on an alarmed enemy change nothing, so they cannot pull its aim off the current
  // target.
  if (alarmed == alarmed_) return;
  alarmed_ = alarmed;
  if (!alarmed) return;
  // Stands still until the next look, which either opens fire or sends it walking to the aim
  // point.
  SetIsStoped(true);
  if (SameVector(aimPos, {0.0f, 0.0f}) && EnemyIsAlive()) aimPos = enemyCharacter_->Position();
  aimPos_ = aimPos;
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<AIController, InputBaseClass>("AIController");
}

}  // namespace game
