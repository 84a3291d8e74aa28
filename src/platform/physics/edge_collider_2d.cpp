/*
 * Turns each pair of neighbouring points into one edge shape in the body's frame, and registers
 * the component with its points field.
 */
#include "platform/physics/edge_collider_2d.h"

#include "platform/resources/type_registry.h"

namespace engine {

void EdgeCollider2D::DescribeFields(Fields<EdgeCollider2D>& f) { f.Add("points", &EdgeCollider2D::points_); }

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void EdgeCollider2D::DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const {
  // Starts at 1 so that each point joins the one before it: four points give three edges, one or
  // none gives no shape.
  for (std::size_t i = 1; i < points_.size(); ++i) {
    ColliderShape edge;
    edge.kind = ColliderShape::Kind::Edge;
    edge.count = 2;
    edge.points[0] = toBody.Apply(Offset() + points_[i - 1]);
    edge.points[1] = toBody.Apply(Offset() + points_[i]);
    out.push_back(edge);
  }
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<EdgeCollider2D, Collider2D>("EdgeCollider2D");
}  // namespace

}  // namespace engine
