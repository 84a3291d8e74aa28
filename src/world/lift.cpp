/*
 * Shuttles a platform between two markers by setting its body's velocity. Each physics step
 * measures the distance from the end left behind, and either starts a pause at the far end or
 * turns back early from a body in the way. direction_, target_ and oldTarget_ describe the current
 * leg and change together in TurnBack. While the pause routine's handle is set the steps do
 * nothing, and the routine itself sets the lift moving again.
 */
#include "world/lift.h"

#include <utility>

#include <fmt/format.h>

#include "core/b.h"
#include "core/extensions.h"
#include "core/layers_settings.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/time.h"

namespace game {
namespace {

// Ignores z and takes no root, so it compares only with other squared lengths: (0, 0) to (3, 4)
// gives 25.
float SqrDistance(const engine::Transform& a, const engine::Transform& b) {
  const glm::vec2 d = glm::vec2(a.Position()) - glm::vec2(b.Position());
  return glm::dot(d, d);
}

}  // namespace

void Lift::OnCreate() {
  engine::PrewarmRoutineFrames(1, [this] { return WaitOnBorder(); });
  rb_ = GetGameObject().GetComponent<engine::Rigidbody2D>();
  engine::Transform* far = TargetPoint.Get();
  if (!far) {
    engine::Log::Error(fmt::format("Lift {} has no TargetPoint; it stays where it is", GetGameObject().Name()), this);
    return;
  }
  engine::Transform& start = engine::Instantiate(far->GetGameObject(), far->Parent()).GetTransform();
  start.SetPosition(GetTransform().Position());
  // Measured once and kept for both directions; ends 6 units apart give 36.
  maxSqrDistance_ = SqrDistance(start, *far);
  target_ = far;
  oldTarget_ = &start;
  direction_ = Extensions::GetDirectionTo(GetTransform(), *far);
  // Markers under the lift would travel with it; the ends must stay put.
  start.SetParent(nullptr);
  far->SetParent(nullptr);
  if (engine::Rigidbody2D* rb = rb_.Get()) rb->SetVelocity(direction_ * Speed);
}

void Lift::OnPhysicsStep() {
  if (waitTimeRoutine_) return;
  const engine::Transform* from = oldTarget_.Get();
  if (!from) return;
  // Measuring from the end left behind also catches a step that overshoots: 6.02 units into a leg
  // of 6 gives about 36.24, which is over 36.
  if (SqrDistance(*from, GetTransform()) >= maxSqrDistance_) {
    waitTimeRoutine_ = StartRoutine(WaitOnBorder());
    if (engine::Rigidbody2D* rb = rb_.Get()) rb->SetVelocity({0.0f, 0.0f});
    // Turned during the pause already, so that WaitOnBorder sets off in the new direction.
    TurnBack();
  } else if (BodyInTheWay()) {
    TurnBack();
    if (engine::Rigidbody2D* rb = rb_.Get()) rb->SetVelocity(direction_ * Speed);
  }
}

// Swapping the ends keeps the distance test right after an early turn. Turned 2 units into a leg
// of 6, the lift is 4 from the end now behind it and reaches the limit after going back 2.
void Lift::TurnBack() {
  direction_ *= -1.0f;
  std::swap(target_, oldTarget_);
}

// Three rays from the leading face, as far as the lift travels in a step and a
// little more, against characters and props.
bool Lift::BodyInTheWay() const {
  const engine::BoxCollider2D* box = GetGameObject().GetComponent<engine::BoxCollider2D>();
  const LayersSettings* layers = B::Layers();
  // Any upward movement skips the search, as bodies above are riders, and a zero direction has no
  // leading face.
  if (!box || !layers || direction_.y > 0.0f || direction_ == glm::vec2(0.0f)) return false;
  const engine::LayerMask mask = layers->AlliesMask() | layers->EnemyMask() | layers->DynamicPropLayer();
  const glm::vec2 half = glm::abs(box->Size() * glm::vec2(GetTransform().LossyScale())) * 0.5f;
  const glm::vec2 across(-direction_.y, direction_.x);
  // Projects the half size onto the travel direction. For half (2, 0.5) going straight down, ahead
  // is 0.5 and aside is 2.
  const float ahead = glm::dot(glm::abs(direction_), half);
  const float aside = glm::dot(glm::abs(across), half);
  const glm::vec2 center = glm::vec2(GetTransform().Position()) + box->Offset();
  constexpr float kSkin = 0.05f;
  // At speed 1 with a step of 0.02 s the rays are 0.07 long.
  const float reach = Speed * engine::Time::FixedDeltaTime() + kSkin;
  const engine::PhysicsWorld& physics = engine::Runtime::Current().GetPhysics();
  const glm::vec2 front = center + direction_ * (ahead + 0.01f);
  // The outer rays are drawn in by 0.02, so a body that merely touches a side face is not taken
  // for an obstacle.
  const glm::vec2 side = across * (aside - 0.02f);
  // Mostly nothing is near: one search around all three rays spares them.
  const glm::vec2 tip = direction_ * reach;
  // Only the side towards the tip grows: going down, lower drops by the reach and upper stays at
  // the ray origins.
  const glm::vec2 lower = glm::min(front - side, front + side) + glm::min(tip, glm::vec2(0.0f));
  const glm::vec2 upper = glm::max(front - side, front + side) + glm::max(tip, glm::vec2(0.0f));
  if (!physics.MayOverlapBox(lower, upper, mask)) return false;
  for (const float sign : {-1.0f, 0.0f, 1.0f})
    if (physics.Raycast(front + side * sign, direction_, reach, mask)) return true;
  return false;
}

engine::Routine Lift::WaitOnBorder() {
  co_await engine::WaitSeconds{WaitTimeOnBorders};
  if (engine::Rigidbody2D* rb = rb_.Get()) rb->SetVelocity(direction_ * Speed);
  // Clearing the handle lets OnPhysicsStep check distance and obstacles again.
  waitTimeRoutine_ = {};
}

void Lift::DescribeFields(engine::Fields<Lift>& f) {
  f.Add("TargetPoint", &Lift::TargetPoint)
      .Add("Speed", &Lift::Speed)
      .Add("WaitTimeOnBorders", &Lift::WaitTimeOnBorders);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Lift>("Lift");
}

}  // namespace game
