/*
 * Describes a rectangle as one four-point polygon in the body's frame, and has the fixtures
 * rebuilt when its size changes.
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/resources/type_registry.h"

namespace engine {

void BoxCollider2D::DescribeFields(Fields<BoxCollider2D>& f) { f.Add("size", &BoxCollider2D::size_); }

void BoxCollider2D::SetSize(const glm::vec2& size) {
  size_ = size;
  GeometryChanged();
}

void BoxCollider2D::DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const {
  const glm::vec2 half = 0.5f * size_;
  ColliderShape box;
  box.kind = ColliderShape::Kind::Polygon;
  box.count = 4;
  // Each corner is mapped on its own, so rotation, mirroring and skew carry through. Size (2, 1)
  // at offset (3, 0) under an identity placement spans (2, -0.5) to (4, 0.5).
  box.points = {toBody.Apply(Offset() + glm::vec2(-half.x, -half.y)),
                toBody.Apply(Offset() + glm::vec2(half.x, -half.y)), toBody.Apply(Offset() + glm::vec2(half.x, half.y)),
                toBody.Apply(Offset() + glm::vec2(-half.x, half.y))};
  out.push_back(box);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<BoxCollider2D, Collider2D>("BoxCollider2D");
}  // namespace

}  // namespace engine
