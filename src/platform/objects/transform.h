#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/objects/affine_2d.h"
#include "platform/objects/component.h"

namespace engine {

// Position, rotation and scale of a scene object, local to its parent. The world
// form composes through the parents: points go through every parent's scale
// (a parent mirrored by scale (-1, 1, 1) mirrors its children), while the world
// rotation is the product of the rotations alone, independent of scale.
//
// Placements compose in the plane of the screen, as 2D affine maps: each
// rotation counts by its xy block, which is exact for turns about z and for
// half turns about x or y (a mirror, seen from the side), and z composes on its
// own as a scale and an offset.
class Transform final : public Component {
 public:
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);
  // Degrees about x, y and z.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const {
    const Placement& world = World();
    return glm::vec3(world.plane.translation, world.depth);
  }
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // Product of the local scales up the chain.
  glm::vec3 LossyScale() const;

  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  // Where x and y of this object's points land in the world.
  const Affine2D& WorldPlacement() const { return World().plane; }
  // The same within the parent: the rotation's xy block times the scale, and the position.
  Affine2D LocalPlacement() const { return {localLinear_, glm::vec2(localPosition_)}; }
  // The placement as 4x4 matrices, for code that works in three dimensions.
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

  Transform* Parent() const;
  // Re-parents the object (nullptr: a root of its scene). With keepWorld the
  // world position, rotation and scale stay as they were.
  void SetParent(Transform* parent, bool keepWorld = true);
  std::size_t ChildCount() const;
  Transform& Child(std::size_t index) const;

  // Goes up each time the local values or the parent change (setting a value
  // to exactly what it was is no change): someone who noted it can tell
  // cheaply that nothing was touched since. Never 0, so a count noted as 0
  // always reads as changed.
  std::uint64_t ChangeCount() const { return changeCount_; }
  // The same for the world placement: goes up whenever this transform or any
  // parent changed, or the parent chain did. Never 0.
  std::uint64_t WorldChangeCount() const {
    World();
    return worldChangeCount_;
  }

 private:
  friend class GameObject;

  // The world placement, composed once through the parents and kept until
  // this transform or a parent changes: most transforms are read far more
  // often than they move. z of a point lands at depthScale * z + depth.
  struct Placement {
    Affine2D plane;
    float depth = 0.0f;
    float depthScale = 1.0f;

    glm::vec3 Apply(const glm::vec3& point) const {
      return {plane.Apply(glm::vec2(point)), depthScale * point.z + depth};
    }
  };
  const Placement& World() const {
    if (worldStale_) ComposeWorld();
    return world_;
  }
  void ComposeWorld() const;
  const Placement& WorldInverse() const;
  // Called on every change of the local values or of the parent chain. A stale
  // transform's children are all stale already, which keeps repeated changes
  // cheap; the world rotation, read by fewer, has a flag of its own.
  void MarkWorldStale();
  void LocalChanged();
  // The rotation's and the scale's share of the local placement.
  void LocalShapeChanged();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  glm::mat2 localLinear_{1.0f};
  float localDepthScale_ = 1.0f;
  std::uint64_t changeCount_ = 1;
  std::uint64_t worldChangeCount_ = 1;
  mutable Placement world_;
  mutable Placement worldToLocal_;
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  mutable bool rotationStale_ = true;
};

glm::quat QuaternionFromEulerDegrees(const glm::vec3& degrees);
glm::vec3 EulerDegreesFromQuaternion(const glm::quat& rotation);

}  // namespace engine
