#pragma once

#include "platform/physics/collider_2d.h"

namespace engine {

// A circle around the offset. Under non-uniform scale it stays a circle, sized
// by the larger scale.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  static void DescribeFields(Fields<CircleCollider2D>& f);

 protected:
  void DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
