#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/render/renderer.h"

namespace engine {

// A band through a list of points, its width and colour (alpha included) going
// from the start values to the end values along its length. Points are in world
// units, or relative to the object when useWorldSpace is off.
class LineRenderer final : public Renderer {
 public:
  std::vector<glm::vec3> positions;
  Color startColor;
  Color endColor;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool useWorldSpace = true;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
  void SetPosition(int index, const glm::vec3& position) { positions.at(static_cast<std::size_t>(index)) = position; }

  Bounds2D WorldBounds() const override;
  void Draw(DrawContext& context) const override;

  static void DescribeFields(Fields<LineRenderer>& f);

 private:
  glm::vec2 WorldPoint(const glm::vec3& position) const;
};

}  // namespace engine
