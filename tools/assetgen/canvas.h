#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "colour.h"
#include "geometry.h"
#include "shape.h"

namespace assetgen {

// Colour as a function of the drawing position, in the same local units as shapes.
using Paint = std::function<Colour(Vec2)>;

// RGBA picture under construction. Drawing happens in local units that a view
// maps to pixels, so one drawing function serves a sprite and its enlarged
// icon or portrait alike.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // pixel = origin + local * scale
  void set_view(Vec2 origin, float scale);
  float scale() const { return scale_; }
  // One pixel expressed in local units.
  float pixel() const { return 1.0f / scale_; }

  // `feather` widens the edge ramp (in pixels) for soft glows; 1 is a crisp antialiased edge.
  void fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
  void fill(const Shape& shape, Colour colour, float feather = 1.0f);
  // Composites another canvas scaled by `zoom`, its top left at the pixel `at`.
  void stamp(const Canvas& source, Vec2 at, float zoom);
  // Composites another canvas the way the game draws a sprite: its pixel point
  // `pivot` lands on the pixel `at`, scaled by `zoom`, turned counter-clockwise
  // on screen by `radians` about that point, filtered and multiplied by `tint`.
  void draw_sprite(const Canvas& source, Vec2 pivot, Vec2 at, float zoom, float radians, Colour tint = palette::white);

  // Premultiplied pixel.
  Colour at(int x, int y) const;
  // 8-bit straight RGBA rows. Fully transparent pixels take the colour of
  // their nearest visible neighbours so that filtered scaling shows no dark fringes.
  std::vector<std::uint8_t> to_rgba8() const;

 private:
  void blend(int x, int y, const Colour& straight, float coverage);
  // Premultiplied, between pixel centres; transparent outside the canvas.
  Colour sample(Vec2 point) const;
  // Where pixel (x, y) of the canvas lies in pixels_.
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  Vec2 origin_{};
  float scale_ = 1.0f;
  std::vector<Colour> pixels_;  // premultiplied
};

Paint solid(Colour colour);
Paint vertical_gradient(float y0, Colour top, float y1, Colour bottom);
Paint radial_gradient(Vec2 centre, float radius, Colour inner, Colour outer);

}  // namespace assetgen
