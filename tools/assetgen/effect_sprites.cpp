/*
 * Paints the projectiles, particles, smoke, tracer, reticle and placeholder, and registers each
 * with its pixel size. The drawers use fixed coordinates that belong to those sizes, such as a
 * centre of {32, 32} for a 64 pixel square, so a size and its drawer have to change together. The
 * smoke's irregularity comes from a fixed seed, which keeps its puffs the same on each run.
 */
#include <cmath>

#include "random.h"
#include "sprite_catalogue.h"
#include "stable_math.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

// White art is tinted by the engine, so these keep to white and alpha.
constexpr Colour white = palette::white;

void draw_bullet(Canvas& c) {
  ToonPainter toon(c, 1.2f);
  toon.part(capsule({3.5f, 3}, {11.5f, 3}, 2.0f), Colour::hex(0xffd257));
  c.fill(capsule({3, 3}, {6, 3}, 1.2f), Colour::hex(0xfff3c0));
}

void draw_ray_bullet(Canvas& c) {
  // The faint pass goes down first, so the solid core painted next stays at full strength.
  c.fill(capsule({7, 6}, {25, 6}, 2.0f), white.with_alpha(0.55f), 8.0f);
  c.fill(capsule({7, 6}, {25, 6}, 2.2f), white);
}

void draw_grenade(Canvas& c) {
  ToonPainter toon(c, 1.5f);
  toon.part(ellipse({8, 9.5f}, {6, 5.5f}), Colour::hex(0x55703a));
  toon.flat(rect(Box{2.5f, 8.5f, 13.5f, 10.5f}), Colour::hex(0x2f3d20));
  toon.flat(rounded_rect(Box{6, 2, 10, 4.5f}, 1), palette::steel);
}

void draw_particle_soft(Canvas& c) {
  // Squaring the falloff concentrates the light in the middle: halfway out alpha is 0.25, and it
  // reaches 0 at the rim, so no edge shows.
  c.fill(circle({16, 16}, 15.5f), [](Vec2 p) {
    const float t = clamp01(length(p - Vec2{16, 16}) / 15.5f);
    const float falloff = (1.0f - t) * (1.0f - t);
    return white.with_alpha(falloff);
  });
}

// A sliver that brightens along its length: alpha is 0.675 at x = 13 and full from x = 26 onwards,
// near the right-hand tip.
void draw_particle_spark(Canvas& c) {
  c.fill(polygon({{1, 4}, {20, 2.6f}, {31, 4}, {20, 5.4f}}),
         [](Vec2 p) { return white.with_alpha(0.35f + 0.65f * clamp01(p.x / 26.0f)); });
}

void draw_smoke(Canvas& c) {
  Random random(0x5e0c);
  // Nine puffs stand 40 degrees apart, each nudged by up to 0.2 radians. At most 10 + 12 = 22
  // pixels from the centre, they leave 10 pixels of the sprite for their soft edges.
  for (int i = 0; i < 9; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * pi / 9.0f + random.range(-0.2f, 0.2f);
    const float distance = random.range(7.0f, 10.0f);
    const Vec2 centre = Vec2{32, 32} + Vec2{stable::cos(angle), stable::sin(angle)} * distance;
    const float radius = random.range(10.0f, 15.0f);
    c.fill(circle(centre, radius - 3.0f), white.with_alpha(0.28f), 6.0f);
  }
  // Thickens the middle, where the ring of puffs alone would be uneven.
  c.fill(circle({32, 32}, 12), white.with_alpha(0.35f), 8.0f);
}

void draw_trace(Canvas& c) {
  c.fill(rect(Box{0, 0, 4, 16}), [](Vec2 p) {
    // Depends on x only: alpha is 1 on the centre line, 0.5 one pixel away and 0 at both sides,
    // the same along the whole length.
    const float across = 1.0f - std::fabs(p.x - 2.0f) / 2.0f;
    return white.with_alpha(across);
  });
}

void draw_reticle(Canvas& c) {
  const Vec2 centre{32, 32};
  std::vector<Segment> ticks;
  for (int i = 0; i < 4; ++i) {
    // Quarter turns give four ticks, each running from 10 to 27 pixels out and so crossing the
    // ring at 17.
    const Vec2 d = assetgen::rotated({1, 0}, static_cast<float>(i) * pi * 0.5f);
    ticks.push_back({centre + d * 10.0f, centre + d * 27.0f});
  }
  // Joining the pieces before growing them gives one outline round the whole reticle. Outlining
  // them one by one would draw ink across the places where ticks and ring meet.
  const Shape shape = circle(centre, 17).shell(2.5f) | strokes(ticks, 1.4f) | circle(centre, 2.2f);
  c.fill(shape.grown(1.6f), palette::ink.with_alpha(0.9f));
  c.fill(shape, white);
}

void draw_placeholder(Canvas& c) {
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Squares alternate by the parity of x + y, magenta at (0, 0) and black at (1, 0); four
      // squares of 8 pixels span the sprite.
      const Colour colour = (x + y) % 2 == 0 ? Colour::hex(0xff00ff) : palette::black;
      c.fill(rect(Box::from_size(static_cast<float>(x * 8), static_cast<float>(y * 8), 8, 8)), colour, 0.001f);
    }
  }
}

}  // namespace

void add_effect_sprites(SpriteList& list) {
  list.push_back({"bullet", 16, 6, draw_bullet});
  list.push_back({"ray_bullet", 32, 12, draw_ray_bullet});
  list.push_back({"grenade", 16, 16, draw_grenade});
  list.push_back({"particle_soft", 32, 32, draw_particle_soft});
  list.push_back({"particle_spark", 32, 8, draw_particle_spark});
  list.push_back({"smoke", 64, 64, draw_smoke});
  list.push_back({"trace", 4, 16, draw_trace});
  list.push_back({"reticle", 64, 64, draw_reticle});
  list.push_back({"placeholder", 32, 32, draw_placeholder});
}

}  // namespace assetgen
