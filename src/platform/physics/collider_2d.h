#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/game_object.h"
#include "platform/objects/object.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/rigid_pose_2d.h"
#include "platform/resources/fields_fwd.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// The base of every collider: a shape on the nearest Rigidbody2D up the object
// chain, or on a static body of its own when there is none. It takes its
// object's layer; a trigger is a sensor (it reports overlaps and pushes
// nothing). The shape follows the transform, mirroring included.
class Collider2D : public Behaviour {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const glm::vec2& Offset() const { return offset_; }
  void SetOffset(const glm::vec2& offset);
  int Layer() const { return GetGameObject().Layer(); }
  // The body this collider is a shape of; null for a static collider or one
  // not in the world (disabled, inactive).
  Rigidbody2D* AttachedRigidbody() const { return rigidbody_.Get(); }

  static void DescribeFields(Fields<Collider2D>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The geometry in the body's frame, `toBody` mapping this object's local
  // space there (offset not yet applied).
  virtual void DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const = 0;
  // Derived setters call this after changing the geometry.
  void GeometryChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  bool InWorld() const { return body_ != nullptr; }
  // Its object moved or changed layer: its body is synced before the next step.
  void PlacementChanged() override { BodyMoved(); }
  void BodyMoved();
  // Joins the world on the nearest body, or on a static body of its own.
  void Attach();
  // Leaves the world; touching pairs queue their exits.
  void Detach();
  Rigidbody2D* NearestRigidbody() const;
  const Transform& BodyTransform() const;
  // Before a step: refreshes the shapes if the placement or layer changed, and
  // moves an own static body that code moved.
  void SyncFromTransform(const RigidPose2D& bodyPose);
  // True when the collider sits on its body's object, or on a direct child of
  // it whose local values were not set since; the caller knows the body's own
  // transform did not change either. False too when the layer changed.
  bool PlacementUnchanged() const {
    const GameObject& object = GetGameObject();
    if (layer_ != object.Layer()) return false;
    switch (depth_) {
      case Depth::OnBodyObject:
        return true;
      case Depth::DirectChild:
        return object.GetTransform().ChangeCount() == syncedChange_;
      case Depth::Deeper:
        break;
    }
    return false;
  }
  void SyncOwnBody();
  Affine2D PlacementInBody(const RigidPose2D& bodyPose) const;
  void BuildFixtures(const Affine2D& placement);
  // False when the number or kind of shapes changed and fixtures must be rebuilt.
  bool UpdateFixturesInPlace(const Affine2D& placement);
  void DestroyFixtures();

  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  b2Body* body_ = nullptr;  // the body the fixtures are on
  bool ownsBody_ = false;
  std::size_t bodyIndex_ = 0;  // where the physics world filed an own body
  Ref<Rigidbody2D> rigidbody_;
  std::vector<b2Fixture*> fixtures_;
  Affine2D placement_;  // what the fixtures were built for
  int layer_ = 0;
  std::uint64_t syncedChange_ = 0;       // this transform's change count when placement_ was made
  std::uint64_t syncedWorldChange_ = 0;  // an own body's world change count when it was last posed
  // Where the collider's object is below its body's object, fixed when it joins.
  enum class Depth { OnBodyObject, DirectChild, Deeper } depth_ = Depth::Deeper;
};

}  // namespace engine
