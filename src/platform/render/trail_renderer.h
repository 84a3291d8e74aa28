#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/render/renderer.h"

namespace engine {

// A band behind a moving object: it drops a point each time the object has
// moved minVertexDistance, and each point fades out `time` game seconds after it
// was dropped. The start values belong to the object's end of the band.
class TrailRenderer final : public Renderer {
 public:
  static constexpr std::size_t kMaxPoints = 128;

  float time = 0.5f;
  float minVertexDistance = 0.1f;
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  bool emitting = true;

  // Forgets the band, for an object that jumps (a bullet taken from a pool).
  void Clear() { points_.clear(); }
  int PositionCount() const { return static_cast<int>(points_.size()); }

  Bounds2D WorldBounds() const override;
  void Draw(DrawContext& context) const override;

  static void DescribeFields(Fields<TrailRenderer>& f);

 protected:
  void OnEnable() override;
  // After everything has moved: the band ends where the object is drawn.
  void OnLateUpdate() override;

 private:
  struct Point {
    glm::vec2 position;
    double time;
  };
  void DropExpired();

  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
