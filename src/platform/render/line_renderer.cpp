/*
 * Turns the stored positions into flat world points, from which both the culling bounds and the
 * drawn band are built, so the two agree on where the line lies.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/resources/type_registry.h"

namespace engine {

glm::vec2 LineRenderer::WorldPoint(const glm::vec3& position) const {
  return useWorldSpace ? glm::vec2(position) : glm::vec2(GetTransform().TransformPoint(position));
}

Bounds2D LineRenderer::WorldBounds() const {
  // Without points there is no front() to start from, so the object's own position stands in.
  if (positions.empty()) return Bounds2D::At(glm::vec2(GetTransform().Position()));
  Bounds2D bounds = Bounds2D::At(WorldPoint(positions.front()));
  for (const glm::vec3& p : positions) bounds.Encapsulate(WorldPoint(p));
  // The band reaches half its width to either side; widths 0.1 and 0.4 give a margin of 0.2.
  bounds.Expand(0.5f * std::max(startWidth, endWidth));
  return bounds;
}

void LineRenderer::Draw(DrawContext& context) const {
  // The buffer is shared through the context, so it may still hold another renderer's points until
  // cleared.
  std::vector<glm::vec2>& points = context.ScratchPoints();
  points.clear();
  for (const glm::vec3& p : positions) points.push_back(WorldPoint(p));
  context.AddStrip(points, startWidth, endWidth, startColor, endColor);
  context.Flush(nullptr);
}

void LineRenderer::DescribeFields(Fields<LineRenderer>& f) {
  f.Add("positions", &LineRenderer::positions)
      .Add("startColor", &LineRenderer::startColor)
      .Add("endColor", &LineRenderer::endColor)
      .Add("startWidth", &LineRenderer::startWidth)
      .Add("endWidth", &LineRenderer::endWidth)
      .Add("useWorldSpace", &LineRenderer::useWorldSpace);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<LineRenderer, Renderer>("LineRenderer");
}  // namespace

}  // namespace engine
