#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/physics/rigid_pose_2d.h"
#include "platform/resources/fields_fwd.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic };
// Force: applied over the next step. Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

// A simulated body. Colliders on its object and below it (up to another body)
// are its shapes. Physics writes its position and rotation into the transform
// after each step; a transform moved by code moves the body. A kinematic body
// moves only by its velocity and is not pushed by forces or contacts.
class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float LinearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // No friction where the body touches a wall (a contact steeper than 45
  // degrees): a character pushing against one slides down it, never hangs on it.
  bool SlidesDownWalls() const { return slidesDownWalls_; }
  void SetSlidesDownWalls(bool slides) { slidesDownWalls_ = slides; }

  glm::vec2 Velocity() const;
  void SetVelocity(const glm::vec2& velocity);
  // Ignored by kinematic bodies.
  void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);

  static void DescribeFields(Fields<Rigidbody2D>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  // The transform, a parent, or a shape's object moved: the body is synced
  // before the next step.
  void PlacementChanged() override {
    if (!writingPose_) BodyMoved();
  }
  void BodyMoved();
  // Reads the placements the body depends on, so that the next change of any
  // of them is heard (a placement changed again before it is read again tells
  // no one).
  void ListenForMoves() const;

  // The body, made on first need: a collider enabled before this component may ask.
  b2Body* EnsureBody();
  void DestroyBody();
  // Box2D's mass follows the shapes' areas; the designer's mass replaces it.
  void ApplyMass();
  // Before a step: follows a transform moved by code, and the shapes'
  // placements; `colliders` is scratch space the world lends.
  void SyncFromTransform(std::vector<Collider2D*>& colliders);
  // After a step, for a body that moved in it.
  void WriteToTransform();
  // A collider (re)built its fixtures on the body, none included, or took them away.
  void ShapesBuilt(Collider2D& collider);
  void ShapesDestroyed(Collider2D& collider);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float linearDrag_ = 0.0f;
  bool freezeRotation_ = false;
  bool slidesDownWalls_ = false;
  // Its own pose is being written back, which is no move of the body.
  bool writingPose_ = false;
  glm::vec2 velocity_{0.0f};  // kept while there is no body
  b2Body* body_ = nullptr;
  std::size_t bodyIndex_ = 0;  // where the physics world filed the body
  float writtenAngle_ = 0.0f;
  // The transform's change count when the body and the transform last agreed; a
  // root transform that still has it was not moved by code.
  std::uint64_t syncedChange_ = 0;
  // The colliders on the body, in the order they built their fixtures: from the
  // back, the order of the body's fixture list (newest first).
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
