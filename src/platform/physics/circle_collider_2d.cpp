/*
 * Describes a circle by its mapped centre and a scaled radius, and has the fixtures rebuilt when
 * the radius changes.
 */
#include "platform/physics/circle_collider_2d.h"

#include <algorithm>

#include "platform/resources/type_registry.h"

namespace engine {

void CircleCollider2D::DescribeFields(Fields<CircleCollider2D>& f) { f.Add("radius", &CircleCollider2D::radius_); }

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CircleCollider2D::DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const {
  ColliderShape circle;
  circle.kind = ColliderShape::Kind::Circle;
  circle.count = 1;
  circle.points[0] = toBody.Apply(Offset());
  // The columns' lengths are the scales along the two local axes, without sign, so mirroring has
  // no effect: radius 0.5 scaled by (-2, 3) gives 1.5.
  circle.radius = radius_ * std::max(glm::length(toBody.linear[0]), glm::length(toBody.linear[1]));
  out.push_back(circle);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<CircleCollider2D, Collider2D>("CircleCollider2D");
}  // namespace

}  // namespace engine
