#pragma once

#include "canvas.h"
#include "colour.h"
#include "shape.h"

namespace assetgen {

// The house style: flat colour parts with a dark outline, a shadow rim on the
// lower right and a soft highlight on the upper left. Drawing a figure part by
// part in back-to-front order gives the inner outlines for free.
class ToonPainter {
 public:
  explicit ToonPainter(Canvas& canvas, float outline_pixels = 2.5f, Colour ink = palette::ink);

  Canvas& canvas() { return canvas_; }
  // Outline thickness in local units.
  float outline() const { return outline_pixels_ * canvas_.pixel(); }

  // Outlined, shaded and highlighted.
  void part(const Shape& shape, Colour base);
  // Outlined with a single colour.
  void flat(const Shape& shape, Colour base);
  // Just the outline band's colour around a shape, drawn before fills that share one silhouette.
  void silhouette(const Shape& shape);
  // No outline: markings and details on top of a part.
  void detail(const Shape& shape, Colour colour);
  // A soft light around a shape, `radius` in local units.
  void glow(const Shape& shape, Colour colour, float radius);
  // Thin ink line for seams and panel lines, `width` in pixels.
  void seam(Vec2 a, Vec2 b, float width_pixels = 1.5f);

 private:
  Canvas& canvas_;
  float outline_pixels_;
  Colour ink_;
};

}  // namespace assetgen
