#pragma once

#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

// An open line of segments for level geometry, solid from both sides. Each
// segment is its own shape, so a trigger lying across two segments hears one
// enter (and later one exit) per segment.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  static void DescribeFields(Fields<EdgeCollider2D>& f);

 protected:
  void DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
