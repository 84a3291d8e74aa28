/*
 * Turns a box in the object's space into world bounds for culling, and tells the render system
 * whenever the box or its placement changes while the volume is signed in.
 */
#include "platform/render/cull_volume.h"

#include "platform/objects/game_object.h"
#include "platform/render/render_system.h"
#include "platform/resources/fields.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

void CullVolume::SetBox(glm::vec2 size, glm::vec2 offset) {
  size_ = size;
  offset_ = offset;
  // A new size or offset moves no transform, so the change is announced by hand.
  PlacementChanged();
}

Bounds2D CullVolume::WorldBounds() const {
  // A negative size counts as its absolute value, so min stays below max: -2 gives a half of 1.
  const glm::vec2 half = 0.5f * glm::abs(size_);
  return Bounds2D{offset_ - half, offset_ + half}.Through(GetTransform().LocalToWorldMatrix());
}

void CullVolume::OnEnable() {
  Runtime::Current().GetRenderSystem().Add(*this);
  WatchPlacement(true);
}

void CullVolume::OnDisable() {
  WatchPlacement(false);
  Runtime::Current().GetRenderSystem().Remove(*this);
}

void CullVolume::PlacementChanged() {
  if (registered_) Runtime::Current().GetRenderSystem().BoundsChanged(*this);
}

void CullVolume::DescribeFields(Fields<CullVolume>& f) {
  f.Add("size", &CullVolume::size_).Add("offset", &CullVolume::offset_);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<CullVolume, Component>("CullVolume");
}  // namespace

}  // namespace engine
