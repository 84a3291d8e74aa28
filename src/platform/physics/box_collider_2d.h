#pragma once

#include "platform/physics/collider_2d.h"

namespace engine {

// A rectangle of `size` around the offset, in the object's local space.
class BoxCollider2D final : public Collider2D {
 public:
  const glm::vec2& Size() const { return size_; }
  void SetSize(const glm::vec2& size);

  static void DescribeFields(Fields<BoxCollider2D>& f);

 protected:
  void DescribeShapes(const Affine2D& toBody, std::vector<ColliderShape>& out) const override;

 private:
  glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
