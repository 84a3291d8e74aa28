#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

// A moving platform that shuttles between where it stands at creation and
// TargetPoint (a marker placed under it), pausing at each end. It moves only by
// its body's velocity and is never put onto a marker, so characters riding it
// are carried by the physics. Being kinematic, nothing stops it: so it turns
// back early when a character or a prop is in its way below or beside it,
// rather than press that body through the ground (riders above go with it).
//   {"type": "Lift", "TargetPoint": "#lift/Target", "Speed": 1, "WaitTimeOnBorders": 1}
class Lift : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> TargetPoint;
  float Speed = 0.05f;
  float WaitTimeOnBorders = 1.0f;

  glm::vec2 Direction() const { return direction_; }
  engine::Transform* Target() const { return target_.Get(); }
  engine::Transform* OldTarget() const { return oldTarget_.Get(); }
  float MaxSqrDistance() const { return maxSqrDistance_; }
  // The pause at an end; none while travelling.
  engine::RoutineHandle WaitTimeRoutine() const { return waitTimeRoutine_; }
  engine::Rigidbody2D* RB() const { return rb_.Get(); }

  static void DescribeFields(engine::Fields<Lift>& f);

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  engine::Routine WaitOnBorder();
  bool BodyInTheWay() const;
  void TurnBack();

  glm::vec2 direction_{0.0f};
  engine::Ref<engine::Transform> target_;
  engine::Ref<engine::Transform> oldTarget_;
  float maxSqrDistance_ = 0.0f;
  engine::RoutineHandle waitTimeRoutine_;
  engine::Ref<engine::Rigidbody2D> rb_;
};

}  // namespace game
