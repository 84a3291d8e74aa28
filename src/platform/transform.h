#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"

namespace engine {

// Position, rotation and scale of a scene object, local to its parent. The world
// form composes through the parents: points go through every parent's scale
// (a parent mirrored by scale (-1, 1, 1) mirrors its children), while the world
// rotation is the product of the rotations alone, independent of scale.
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

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const { return World().rotation; }
  void SetRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // Product of the local scales up the chain.
  glm::vec3 LossyScale() const { return World().lossyScale; }

  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& LocalToWorldMatrix() const { return World().matrix; }
  const glm::mat4& WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

  Transform* Parent() const;
  // Re-parents the object (nullptr: a root of its scene). With keepWorld the
  // world position, rotation and scale stay as they were.
  void SetParent(Transform* parent, bool keepWorld = true);
  std::size_t ChildCount() const;
  Transform& Child(std::size_t index) const;

  // Goes up each time the local values or the parent are set, even to what they
  // were: someone who noted it can tell cheaply that nothing was touched since.
  // Never 0, so a count noted as 0 always reads as changed.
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
  // often than they move.
  struct WorldPlacement {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};
  };
  const WorldPlacement& World() const {
    if (worldStale_) ComposeWorld();
    return world_;
  }
  void ComposeWorld() const;
  // Called on every change of the local values or of the parent chain. A stale
  // transform's children are all stale already, which keeps repeated changes cheap.
  void MarkWorldStale();
  void LocalChanged();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t changeCount_ = 1;
  std::uint64_t worldChangeCount_ = 1;
  mutable WorldPlacement world_;
  mutable glm::mat4 worldToLocal_{1.0f};
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
};

glm::quat QuaternionFromEulerDegrees(const glm::vec3& degrees);
glm::vec3 EulerDegreesFromQuaternion(const glm::quat& rotation);

}  // namespace engine
