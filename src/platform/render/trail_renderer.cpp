/*
 * Keeps a short history of where an object has been and draws it as one band. A late update first
 * drops points older than `time`, then, while emitting, appends the current position at the back,
 * so points_ stays sorted by age. Drawing and bounds read that list and add the object's present
 * position, which may not be stored yet.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/resources/type_registry.h"
#include "platform/time/time.h"

namespace engine {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  points_.reserve(kMaxPoints);
}

void TrailRenderer::DropExpired() {
  const double oldest = Time::GameTime() - time;
  // The list is sorted by time, so everything before the first live point has expired. At game
  // time 10 with `time` 0.5, a point from 9.5 goes and one from 9.6 stays.
  const auto firstAlive =
      std::find_if(points_.begin(), points_.end(), [oldest](const Point& p) { return p.time > oldest; });
  points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::OnLateUpdate() {
  DropExpired();
  if (!emitting) return;
  const glm::vec2 here(GetTransform().Position());
  // Measured from the last stored point, not from the last frame, so slow movement adds up.
  if (!points_.empty() && glm::distance(points_.back().position, here) < minVertexDistance) return;
  // Dropping the oldest keeps the size within the room reserved in OnEnable.
  if (points_.size() == kMaxPoints) points_.erase(points_.begin());
  points_.push_back({here, Time::GameTime()});
}

Bounds2D TrailRenderer::WorldBounds() const {
  Bounds2D bounds = Bounds2D::At(glm::vec2(GetTransform().Position()));
  for (const Point& p : points_) bounds.Encapsulate(p.position);
  bounds.Expand(0.5f * std::max(startWidth, endWidth));
  return bounds;
}

void TrailRenderer::Draw(DrawContext& context) const {
  std::vector<glm::vec2>& band = context.ScratchPoints();
  band.clear();
  // Newest first, beginning at the object itself.
  band.push_back(glm::vec2(GetTransform().Position()));
  for (auto p = points_.rbegin(); p != points_.rend(); ++p) band.push_back(p->position);
  context.AddStrip(band, startWidth, endWidth, startColor, endColor);
  context.Flush(nullptr);
}

void TrailRenderer::DescribeFields(Fields<TrailRenderer>& f) {
  f.Add("time", &TrailRenderer::time)
      .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Add("startColor", &TrailRenderer::startColor)
      .Add("endColor", &TrailRenderer::endColor)
      .Add("startWidth", &TrailRenderer::startWidth)
      .Add("endWidth", &TrailRenderer::endWidth)
      .Add("emitting", &TrailRenderer::emitting);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<TrailRenderer, Renderer>("TrailRenderer");
}  // namespace

}  // namespace engine
