/*
 * Builds small surface details that other drawings reuse. The stripes come back as a shape for the
 * caller to fill, while bolts, lamps and pebbles are painted straight onto the canvas. Those three
 * are layered from the base up, with a highlight shifted up and left, so the order of the fills
 * matters.
 */
#include "decor.h"

#include <vector>

#include "random.h"

namespace assetgen {

Shape hazard_stripes(const Box& box, float width) {
  std::vector<Shape> bars;
  const float h = box.height();
  // Each bar leans right by the box height from bottom to top, so the first starts that far to the
  // left; otherwise the upper left corner would stay bare. Stepping by two widths leaves gaps as
  // wide as the stripes.
  for (float x = box.x0 - h; x < box.x1 + h; x += 2.0f * width) {
    bars.push_back(polygon({{x, box.y1}, {x + width, box.y1}, {x + width + h, box.y0}, {x + h, box.y0}}));
  }
  return union_of(bars) & rect(box);
}

void draw_bolt(ToonPainter& toon, Vec2 centre, float radius) {
  toon.canvas().fill(circle(centre, radius), palette::steel.darker(0.2f));
  toon.canvas().fill(circle(centre - Vec2{radius, radius} * 0.3f, radius * 0.45f), palette::white.with_alpha(0.5f));
  toon.canvas().fill(circle(centre, radius).shell(toon.canvas().pixel()), palette::ink.with_alpha(0.7f));
}

void draw_lamp(ToonPainter& toon, Vec2 centre, float radius, Colour light, float halo) {
  // The halo goes down first so that the lamp covers its middle.
  if (halo > 0.0f) toon.glow(circle(centre, radius), light, halo);
  toon.flat(circle(centre, radius), light);
  toon.detail(circle(centre - Vec2{radius, radius} * 0.35f, radius * 0.4f), palette::white.with_alpha(0.75f));
}

void draw_pebbles(Canvas& c, std::uint64_t seed, int count, float size, float top, Colour stone, float scale) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Values in braces are evaluated left to right, so a seed yields the same layout with any
    // compiler.
    const Vec2 at{random.range(0, size), random.range(0, size)};
    const Vec2 extent{random.range(2.0f * scale, 4.5f * scale), random.range(1.5f * scale, 3.0f * scale)};
    const Colour colour = stone.darker(random.range(0.0f, 0.3f));
    // Copies one tile apart make the edges match: with a size of 64, a pebble at x = 1 is also
    // painted at x = 65, which supplies the part cut off at the left edge.
    for (float dx : {-size, 0.0f, size}) {
      for (float dy : {-size, 0.0f, size}) {
        const Vec2 p = at + Vec2{dx, dy};
        // Tested for each copy separately, so a copy that would come too near the top edge of the
        // earth is dropped while the others stay.
        if (p.y - extent.y < top + 2.0f * scale) continue;
        c.fill(ellipse(p, extent).grown(scale), palette::ink.with_alpha(0.5f));
        c.fill(ellipse(p, extent), colour);
        c.fill(ellipse(p - Vec2{0.8f, 0.8f} * scale, extent * 0.45f), colour.lighter(0.3f));
      }
    }
  }
}

}  // namespace assetgen
