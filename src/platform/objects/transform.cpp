/*
 * Stores a transform's local values and builds its world placement from them only when it is read.
 * A local setter that changes something ends in LocalChanged, which counts the change and marks
 * this transform and its descendants stale; World, WorldInverse and Rotation later rebuild their
 * own cached value, the parent's first. The world setters convert their argument to a local value
 * through the parent's current placement and then use the local setters, which is also how
 * SetParent puts an object back where it was.
 */
#include "platform/objects/transform.h"

#include <cstring>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/runtime.h"
#include "platform/scenes/scene.h"

namespace engine {

glm::quat QuaternionFromEulerDegrees(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

glm::vec3 EulerDegreesFromQuaternion(const glm::quat& rotation) {
  glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
  // 0..360 like the angles a designer types.
  for (int i = 0; i < 3; ++i) {
    if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    // Also catches rounding: -0.000001 plus 360 is exactly 360 in a float, and becomes 0 here.
    if (degrees[i] >= 360.0f) degrees[i] -= 360.0f;
  }
  return degrees;
}

namespace {
// Bit for bit, so that a value set to exactly what it was is no change at all.
template <class T>
bool SameBits(const T& a, const T& b) {
  // By this test 0.0 and -0.0 differ, while a NaN set again over the same NaN is no change.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

glm::mat4 MatrixOf(const Affine2D& plane, float depth, float depthScale) {
  const glm::mat2& l = plane.linear;
  return glm::mat4(glm::vec4(l[0], 0.0f, 0.0f), glm::vec4(l[1], 0.0f, 0.0f), glm::vec4(0.0f, 0.0f, depthScale, 0.0f),
                   glm::vec4(plane.translation, depth, 1.0f));
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& position) {
  if (SameBits(position, localPosition_)) return;
  localPosition_ = position;
  LocalChanged();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
  // Normalized before the comparison because the stored rotation is: setting w = 2, x = y = z = 0
  // over the identity changes nothing.
  const glm::quat normalized = glm::normalize(rotation);
  if (SameBits(normalized, localRotation_)) return;
  localRotation_ = normalized;
  LocalShapeChanged();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
  if (SameBits(scale, localScale_)) return;
  localScale_ = scale;
  LocalShapeChanged();
}

void Transform::LocalShapeChanged() {
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  // Scales first, then turns: 90 degrees about z with scale (2, 3) gives the columns (0, 2) and
  // (-3, 0).
  localLinear_ =
      glm::mat2(axes[0][0], axes[0][1], axes[1][0], axes[1][1]) * glm::mat2(localScale_.x, 0.0f, 0.0f, localScale_.y);
  localDepthScale_ = axes[2][2] * localScale_.z;
  LocalChanged();
}

void Transform::LocalChanged() {
  ++changeCount_;
  MarkWorldStale();
}

void Transform::MarkWorldStale() {
  // Both flags must be set to stop here. Reading only Rotation clears rotationStale_ and leaves
  // worldStale_ set; children may have had their rotation read too, so the walk has to reach them
  // again.
  if (worldStale_ && rotationStale_) return;
  rotationStale_ = true;
  const GameObject& self = GetGameObject();
  if (!worldStale_) {
    worldStale_ = true;
    inverseStale_ = true;
    // Goes up once for a run of changes with no read between them. WorldChangeCount calls World
    // first, so the next change after a count was noted raises it again.
    ++worldChangeCount_;
    if (!self.placementWatchers_.empty()) self.PlacementChanged();
  }
  for (std::size_t i = 0; i < self.ChildCount(); ++i) self.Child(i).GetTransform().MarkWorldStale();
}

void Transform::ComposeWorld() const {
  const Affine2D local = LocalPlacement();
  if (const Transform* parent = Parent()) {
    const Placement& above = parent->World();
    world_.plane = above.plane * local;
    // With a parent at depth 5 and depth scale 2, a local z of 3 lands at 2 * 3 + 5 = 11.
    world_.depth = above.depthScale * localPosition_.z + above.depth;
    world_.depthScale = above.depthScale * localDepthScale_;
  } else {
    world_.plane = local;
    world_.depth = localPosition_.z;
    world_.depthScale = localDepthScale_;
  }
  worldStale_ = false;
}

const Transform::Placement& Transform::WorldInverse() const {
  const Placement& toWorld = World();
  if (inverseStale_) {
    worldToLocal_.plane = toWorld.plane.Inverse();
    worldToLocal_.depthScale = 1.0f / toWorld.depthScale;
    // Solves world = scale * local + depth for local: scale 2 and depth 6 invert to 0.5 and -3,
    // which takes world 10 back to 2.
    worldToLocal_.depth = -toWorld.depth * worldToLocal_.depthScale;
    inverseStale_ = false;
  }
  return worldToLocal_;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  const Placement& toWorld = World();
  return MatrixOf(toWorld.plane, toWorld.depth, toWorld.depthScale);
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  const Placement& toLocal = WorldInverse();
  return MatrixOf(toLocal.plane, toLocal.depth, toLocal.depthScale);
}

glm::quat Transform::Rotation() const {
  if (rotationStale_) {
    const Transform* parent = Parent();
    worldRotation_ = parent ? parent->Rotation() * localRotation_ : localRotation_;
    rotationStale_ = false;
  }
  return worldRotation_;
}

glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerDegreesFromQuaternion(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuaternionFromEulerDegrees(degrees)); }

Transform* Transform::Parent() const {
  GameObject* parent = GetGameObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* parent = Parent();
  // Takes the parent's turn off from the left: for 90 degrees about z under a parent turned by 30,
  // the local rotation is 60.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return EulerDegreesFromQuaternion(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEulerDegrees(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const { return World().Apply(local); }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const { return WorldInverse().Apply(world); }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  GameObject& self = GetGameObject();
  if (parent == Parent()) return;
  // Climbs from the new parent to its root; a loop in the chain would leave this walk and the
  // world composition without an end.
  for (Transform* t = parent; t; t = t->Parent())
    if (t == this) {
      Log::Error("A transform cannot become a child of itself or of its own children", &self);
      return;
    }
  // Read before Reparent, since afterwards these would be composed through the new parent.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  Scene* rootScene = self.GetScene();
  if (!rootScene && !parent) rootScene = &Runtime::Current().GetScenes().ActiveScene();
  self.Reparent(parent ? &parent->GetGameObject() : nullptr, rootScene);
  // Needed even when the world values are restored below: a setter whose local value comes out the
  // same returns early, yet the parent chain is a different one.
  LocalChanged();
  if (!keepWorld) return;
  SetPosition(position);
  SetRotation(rotation);
  const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
  glm::vec3 localScale;
  // World scale 6 under a parent scale of 2 becomes 3; an axis the parent scales to 0 cannot be
  // divided and takes the old world scale as it is.
  for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
  SetLocalScale(localScale);
}

std::size_t Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform& Transform::Child(std::size_t index) const { return GetGameObject().Child(index).GetTransform(); }

}  // namespace engine
