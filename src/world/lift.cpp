#include "world/lift.h"

#include <utility>

#include <fmt/format.h>

#include "core/extensions.h"
#include "platform/game_object.h"
#include "platform/instantiate.h"
#include "platform/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/transform.h"
#include "platform/type_registry.h"

namespace game {
namespace {

float SqrDistance(const engine::Transform& a, const engine::Transform& b) {
  const glm::vec2 d = glm::vec2(a.Position()) - glm::vec2(b.Position());
  return glm::dot(d, d);
}

}  // namespace

void Lift::OnCreate() {
  rb_ = GetGameObject().GetComponent<engine::Rigidbody2D>();
  engine::Transform* far = TargetPoint.Get();
  if (!far) {
    engine::Log::Error(fmt::format("Lift {} has no TargetPoint; it stays where it is", GetGameObject().Name()), this);
    return;
  }
  engine::Transform& start = engine::Instantiate(far->GetGameObject(), far->Parent()).GetTransform();
  start.SetPosition(GetTransform().Position());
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
  if (!from || SqrDistance(*from, GetTransform()) < maxSqrDistance_) return;
  waitTimeRoutine_ = StartRoutine(WaitOnBorder());
  if (engine::Rigidbody2D* rb = rb_.Get()) rb->SetVelocity({0.0f, 0.0f});
  direction_ *= -1.0f;
  std::swap(target_, oldTarget_);
}

engine::Routine Lift::WaitOnBorder() {
  co_await engine::WaitSeconds{WaitTimeOnBorders};
  if (engine::Rigidbody2D* rb = rb_.Get()) rb->SetVelocity(direction_ * Speed);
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
