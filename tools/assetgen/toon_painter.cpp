/*
 * Builds the outlined look from plain canvas fills: silhouette lays down the ink, flat covers its
 * middle, and part adds shading on top.
 */
#include "toon_painter.h"

#include <algorithm>

namespace assetgen {

ToonPainter::ToonPainter(Canvas& canvas, float outline_pixels, Colour ink)
    : canvas_(canvas), outline_pixels_(outline_pixels), ink_(ink) {}

void ToonPainter::silhouette(const Shape& shape) { canvas_.fill(shape.grown(outline()), ink_); }

void ToonPainter::flat(const Shape& shape, Colour base) {
  silhouette(shape);
  canvas_.fill(shape, base);
}

void ToonPainter::part(const Shape& shape, Colour base) {
  flat(shape, base);
  const Box& b = shape.bounds();
  // Rim widths follow the part's size so small parts keep most of their base colour.
  const float rim = std::clamp(std::min(b.width(), b.height()) * 0.16f, 1.2f, 7.0f);
  // Subtracting a copy moved up and left leaves a crescent at the lower right. A part 30 units
  // across has a rim of 4.8.
  canvas_.fill(shape - shape.translated({-rim * 0.6f, -rim}), base.darker(0.28f));
  const float inset = canvas_.pixel() * 1.5f;
  canvas_.fill(shape.grown(-inset) - shape.translated({rim * 0.5f, rim * 0.8f}), base.lighter(0.35f).with_alpha(0.7f));
}

void ToonPainter::detail(const Shape& shape, Colour colour) { canvas_.fill(shape, colour); }

void ToonPainter::glow(const Shape& shape, Colour colour, float radius) {
  // The fill takes its feather in pixels, so the local radius is converted.
  const float feather = radius * canvas_.scale();
  canvas_.fill(shape.grown(radius * 0.5f), colour.with_alpha(colour.a * 0.6f), feather);
}

void ToonPainter::seam(Vec2 a, Vec2 b, float width_pixels) {
  canvas_.fill(capsule(a, b, width_pixels * 0.5f * canvas_.pixel()), ink_.with_alpha(0.85f));
}

}  // namespace assetgen
