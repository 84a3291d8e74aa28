/*
 * Keeps an object's position, rotation and scale relative to its parent and derives the world
 * placement from them on demand. Setters store local values and pass through LocalChanged, which
 * marks this transform and its descendants stale; the next read of a world value composes the
 * chain again from the parent's cached placement. World setters convert their argument into the
 * parent's space and then call the local setters. The scheme rests on one rule: a transform with a
 * fresh world placement has only fresh ancestors, so marking can stop at the first stale one.
 */
#include "platform/transform.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace engine {

glm::quat QuaternionFromEulerDegrees(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

// Different angles can describe one rotation, so what was set may come back in another form: glm
// takes y from an arcsine, and (0, 120, 0) reads as about (180, 60, 180).
glm::vec3 EulerDegreesFromQuaternion(const glm::quat& rotation) {
  glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
  // 0..360 like the angles a designer types.
  for (int i = 0; i < 3; ++i) {
    if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    // Also catches rounding in the line above: -0.000001 + 360 is exactly 360 in a float and
    // becomes 0.
    if (degrees[i] >= 360.0f) degrees[i] -= 360.0f;
  }
  return degrees;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  LocalChanged();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
  // Kept at unit length, since ComposeWorld turns it into axes that must carry no scale of their
  // own.
  localRotation_ = glm::normalize(rotation);
  LocalChanged();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  LocalChanged();
}

void Transform::LocalChanged() {
  ++changeCount_;
  MarkWorldStale();
}

// Between two reads of the world placement only the first change gets past the early return, so
// watchers are told and worldChangeCount_ rises once for a run of changes. WorldChangeCount()
// composes before it answers, which lets the next change be counted.
void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  inverseStale_ = true;
  ++worldChangeCount_;
  const GameObject& self = GetGameObject();
  if (self.placementWatchers_ > 0) self.PlacementChanged();
  for (std::size_t i = 0; i < self.ChildCount(); ++i) self.Child(i).GetTransform().MarkWorldStale();
}

void Transform::ComposeWorld() const {
  // Composed as affine placements: the rotation's axes times the scale, and a
  // parent's 3x3 part and point applied to those, rather than products of 4x4
  // matrices whose last rows are known to be (0, 0, 0, 1).
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  glm::mat3 linear(axes[0] * localScale_.x, axes[1] * localScale_.y, axes[2] * localScale_.z);
  glm::vec3 translation = localPosition_;
  if (const Transform* parent = Parent()) {
    // Composing the parent first is what keeps the ancestors of a fresh transform fresh.
    const WorldPlacement& above = parent->World();
    const glm::mat3 aboveLinear(above.matrix);
    // With a parent at (10, 0, 0) scaled (-1, 1, 1), a local point (2, 0, 0) becomes (-2, 0, 0)
    // and lands at (8, 0, 0).
    translation = aboveLinear * translation + glm::vec3(above.matrix[3]);
    linear = aboveLinear * linear;
    world_.rotation = above.rotation * localRotation_;
    world_.lossyScale = above.lossyScale * localScale_;
  } else {
    world_.rotation = localRotation_;
    world_.lossyScale = localScale_;
  }
  world_.matrix = glm::mat4(glm::vec4(linear[0], 0.0f), glm::vec4(linear[1], 0.0f), glm::vec4(linear[2], 0.0f),
                            glm::vec4(translation, 1.0f));
  worldStale_ = false;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
  const glm::mat4& toWorld = LocalToWorldMatrix();
  // The inverse has its own flag because composing the world matrix does not refresh it; it is
  // computed only when someone asks for it.
  if (inverseStale_) {
    worldToLocal_ = glm::inverse(toWorld);
    inverseStale_ = false;
  }
  return worldToLocal_;
}
glm::vec3 Transform::LocalEulerAngles() const { return EulerDegreesFromQuaternion(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuaternionFromEulerDegrees(degrees)); }

Transform* Transform::Parent() const {
  GameObject* parent = GetGameObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

// Needs only the parent's placement, so reading a position leaves this transform's own cache as it
// was.
glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse has to stand on the left.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return EulerDegreesFromQuaternion(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEulerDegrees(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  GameObject& self = GetGameObject();
  if (parent == Parent()) return;
  // Walks up from the new parent; meeting this transform there means the link would close a loop,
  // and the walks through parents would never end.
  for (Transform* t = parent; t; t = t->Parent())
    if (t == this) {
      Log::Error("A transform cannot become a child of itself or of its own children", &self);
      return;
    }
  // Taken before the move, while the old parent chain still defines the world values.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  Scene* rootScene = self.GetScene();
  // An object without a scene that becomes a root goes to the active scene.
  if (!rootScene && !parent) rootScene = &Runtime::Current().GetScenes().ActiveScene();
  self.Reparent(parent ? &parent->GetGameObject() : nullptr, rootScene);
  // The cached placement still belongs to the old parent. Without keepWorld the local values stay,
  // so the object takes up the same offset under its new parent.
  LocalChanged();
  if (!keepWorld) return;
  SetPosition(position);
  SetRotation(rotation);
  const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
  glm::vec3 localScale;
  // World scale 6 under a parent scaled 2 gives local 3. On an axis where the parent's scale is 0
  // no quotient exists, and the old world scale is taken as the local one.
  for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
  SetLocalScale(localScale);
}

std::size_t Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform& Transform::Child(std::size_t index) const { return GetGameObject().Child(index).GetTransform(); }

}  // namespace engine
