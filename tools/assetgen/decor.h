#pragma once

#include <cstdint>

#include "canvas.h"
#include "shape.h"
#include "toon_painter.h"

namespace assetgen {

// Diagonal warning stripes clipped to a box; `width` is one stripe's width.
Shape hazard_stripes(const Box& box, float width);
// A round rivet or bolt head.
void draw_bolt(ToonPainter& toon, Vec2 centre, float radius);
// An indicator lamp with its halo.
void draw_lamp(ToonPainter& toon, Vec2 centre, float radius, Colour light, float halo);
// Outlined pebbles in the earth of a square tile of `size` pixels below `top`,
// repeated across every edge so the tile wraps; `scale` sizes them.
void draw_pebbles(Canvas& c, std::uint64_t seed, int count, float size, float top, Colour stone, float scale);

}  // namespace assetgen
