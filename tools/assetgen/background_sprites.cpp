/*
 * Paints the wide backdrop layers from seeded random numbers and lists them as named sprites, each
 * with its draw function. Ridge gives a hill line that repeats after one layer width and
 * fill_wrapped repeats other shapes across the side edges, which keeps the horizontal seam closed.
 * Layers are painted back to front, and the near ones draw their hills last to bury the feet of
 * masts, chimneys and trees. The night set has its colours in code, while the map backdrops share
 * painters fed from one table. Adding or reordering a random draw changes whatever the same
 * generator places afterwards.
 */
#include <cmath>
#include <string>
#include <vector>

#include "background_layers.h"
#include "noise.h"
#include "random.h"
#include "sprite_catalogue.h"
#include "stable_math.h"

namespace assetgen {
namespace {

constexpr float width = 1024.0f;
constexpr float height = 512.0f;

// Straight slopes between peaks that wrap round the layer, roughened by sines
// with whole numbers of waves across it so the edge still repeats seamlessly.
class Ridge {
 public:
  // The peak count must be positive, and an even count keeps high and low points alternating
  // across the seam. Smaller y is higher up, so with base 380 and rise 190 the even points lie
  // between y 190 and 285 and the odd ones between 313.5 and 380.
  Ridge(std::uint64_t seed, int peaks, float base, float rise) {
    Random random(seed);
    for (int i = 0; i < peaks; ++i) {
      const float top = i % 2 == 0 ? random.range(0.5f, 1.0f) : random.range(0.0f, 0.35f);
      heights_.push_back(base - rise * top);
    }
    // The two sines add up to at most 1.6, so a rise of 190 gives a roughness of 7.6 and moves the
    // line by about 12 pixels at most.
    roughness_ = rise * 0.04f;
  }

  // Accepts positions outside the layer too, which the hill shapes need because they start at x =
  // -2. With 16 peaks that gives u = -0.03125 and cell -1, so the line runs from point 15 to point
  // 0, 97 percent of the way along.
  float operator()(float x) const {
    const float n = static_cast<float>(heights_.size());
    const float u = x / width * n;
    const float cell = std::floor(u);
    const int i = static_cast<int>(cell);
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again to get a valid index.
    const float a =
        heights_[static_cast<std::size_t>(((i % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n))];
    const float b = heights_[static_cast<std::size_t>((((i + 1) % static_cast<int>(n)) + static_cast<int>(n)) %
                                                      static_cast<int>(n))];
    const float detail =
        stable::sin(2.0f * pi * 23.0f * x / width) + 0.6f * stable::sin(2.0f * pi * 41.0f * x / width + 1.3f);
    return lerp(a, b, u - cell) + roughness_ * detail;
  }

 private:
  std::vector<float> heights_;
  float roughness_ = 0.0f;
};

// Draws a shape at x and one layer width to either side so it wraps round.
void fill_wrapped(Canvas& c, const Shape& shape, const Paint& paint) {
  for (float dx : {-width, 0.0f, width}) {
    // A circle from x = -5 to 5 is drawn once in place and once from 1019 to 1029, so each edge of
    // the picture gets its half. The copy at -1024 misses the picture and is skipped.
    const Shape moved = shape.translated({dx, 0});
    if (moved.bounds().x1 < 0 || moved.bounds().x0 > width) continue;
    // The paint is asked for the colour at the unshifted position, so a gradient or pattern
    // travels with its shape and matches on both sides of the seam.
    c.fill(moved, [&paint, dx](Vec2 p) { return paint(p - Vec2{dx, 0}); });
  }
}

// The area runs two units past the sides and the bottom, which keeps its antialiased rim out of
// the picture. Above top_y the gradient stays at the top colour.
void draw_hills(Canvas& c, const Ridge& ridge, float top_y, Colour top, Colour bottom) {
  c.fill(below_curve(ridge, -2, width + 2, height + 2), vertical_gradient(top_y, top, height, bottom));
}

struct SkylineStyle {
  std::uint64_t seed;
  float ground;  // bottom of the buildings
  float min_height;
  float max_height;
  Colour body;
  float window_chance;
};

// Walks from left to right placing buildings of random width. The last one may run past the right
// edge, and fill_wrapped then carries the rest over to the left.
void draw_skyline(Canvas& c, const SkylineStyle& style) {
  Random random(style.seed);
  const Colour lit = Colour::hex(0xffd27a);
  for (float x = 0; x < width;) {
    const float w = random.range(34, 90);
    const float h = random.range(style.min_height, style.max_height);
    const Box box{x, style.ground - h, x + w, height + 2};
    Shape building = rect(box);
    // Roof 0 stays flat, 1 adds a block, 2 a gable and 3 a thin mast. Each addition reaches one
    // unit into the building so that no gap shows at the joint.
    const int roof = random.below(4);
    if (roof == 1) building = building | rect(Box{x + w * 0.3f, box.y0 - 14, x + w * 0.45f, box.y0 + 1});
    if (roof == 2) building = building | polygon({{x, box.y0 + 1}, {x + w * 0.5f, box.y0 - 18}, {x + w, box.y0 + 1}});
    if (roof == 3) building = building | rect(Box{x + w * 0.6f, box.y0 - 34, x + w * 0.64f, box.y0 + 1});
    fill_wrapped(c, building, solid(style.body));
    for (float wy = box.y0 + 10; wy < style.ground - 8; wy += 14) {
      for (float wx = x + 7; wx < x + w - 9; wx += 11) {
        // A window stays dark unless the draw falls within window_chance, so 0.08 lights about one
        // in twelve. Only lit windows take a second draw for their brightness.
        if (random.unit() > style.window_chance) continue;
        fill_wrapped(c, rect(Box{wx, wy, wx + 5, wy + 7}), solid(lit.with_alpha(random.range(0.35f, 0.8f))));
      }
    }
    // The gap may be negative, which overlaps neighbours by up to 6. The narrowest building is 34
    // wide, so x still advances by at least 28 and the loop ends.
    x += w + random.range(-6, 10);
  }
}

}  // namespace

void draw_sky(Canvas& c) {
  const Noise haze(0x5ca1, 4);
  const Colour zenith = Colour::hex(0x070b1f);
  const Colour horizon = Colour::hex(0x2b2a63);
  const Colour glow = Colour::hex(0x5a3a7a);
  // The tiny feather turns the edge ramp into a hard step, so the border pixels, whose centres lie
  // half a pixel inside, are covered completely.
  c.fill(
      rect(Box{0, 0, width, height}),
      [&](Vec2 p) {
        const float t = p.y / height;
        // Squaring t holds the zenith colour longer: halfway down, only a quarter of the horizon
        // colour is mixed in.
        Colour sky = mix(zenith, horizon, t * t);
        sky = mix(sky, glow, smoothstep(0.65f, 1.0f, t) * 0.6f);
        const float cloud = haze.fractal(p.x / 256.0f, p.y / 48.0f, 5);
        return mix(sky, Colour::hex(0x3b3f86), smoothstep(0.55f, 0.85f, cloud) * 0.35f * (1.0f - t));
      },
      0.001f);
  Random random(0x57a25);
  for (int i = 0; i < 320; ++i) {
    // Values in braces are evaluated from left to right, so x is drawn before y and the star field
    // comes out the same with any conforming compiler.
    const Vec2 at{random.range(0, width), random.range(0, height * 0.8f)};
    // Multiplying two draws favours small stars. Draws of 0.9 and 0.9 give 0.5 + 1.1 * 0.81 =
    // 1.39, just large enough for the cross of rays below.
    const float size = 0.5f + 1.1f * random.unit() * random.unit();
    const float brightness = random.range(0.35f, 1.0f) * (1.0f - at.y / height);
    const Colour tint = random.unit() < 0.2f ? Colour::hex(0xbfd4ff) : Colour::hex(0xfff4dc);
    fill_wrapped(c, circle(at, size), solid(tint.with_alpha(brightness)));
    if (size > 1.3f) {
      fill_wrapped(c, capsule(at - Vec2{5, 0}, at + Vec2{5, 0}, 0.5f) | capsule(at - Vec2{0, 5}, at + Vec2{0, 5}, 0.5f),
                   solid(tint.with_alpha(brightness * 0.6f)));
    }
  }
}

void draw_far(Canvas& c) {
  draw_hills(c, Ridge(0x3a1, 16, 380, 190), 190, Colour::hex(0x333b7c), Colour::hex(0x232a5e));
  draw_hills(c, Ridge(0x7b2, 22, 430, 90), 340, Colour::hex(0x29306a), Colour::hex(0x1f2552));
  draw_skyline(c, {0xf42, 514, 80, 190, Colour::hex(0x1b2049), 0.08f});
}

namespace {

// Pines stacked from three triangles.
Shape pine(Vec2 foot, float size) {
  // Tiers start 0.25, 0.55 and 0.85 of size above the foot and are each 0.45 tall, so they overlap
  // and the tip stands 1.3 times size above the foot. The trunk reaches 4 units below it.
  std::vector<Shape> tiers;
  for (int i = 0; i < 3; ++i) {
    const float y = foot.y - size * (0.25f + 0.3f * static_cast<float>(i));
    const float half = size * (0.32f - 0.07f * static_cast<float>(i));
    tiers.push_back(polygon({{foot.x - half, y}, {foot.x, y - size * 0.45f}, {foot.x + half, y}}));
  }
  tiers.push_back(rect(Box{foot.x - size * 0.05f, foot.y - size * 0.3f, foot.x + size * 0.05f, foot.y + 4}));
  return union_of(tiers);
}

}  // namespace

void draw_near(Canvas& c) {
  const Colour body = Colour::hex(0x11162f);
  const Ridge hills(0x4ea2, 10, 470, 90);
  Random random(0x9e4);
  for (int i = 0; i < 3; ++i) {
    // Radio masts with a warning light.
    const float x = random.range(0, width);
    const float top = hills(x) - random.range(150, 220);
    // Cutting the inner triangle out of the tapering outline leaves two legs that join at top +
    // 40, where the crossbar sits.
    const Shape mast = polygon({{x - 9, hills(x) + 10}, {x - 1.5f, top}, {x + 1.5f, top}, {x + 9, hills(x) + 10}}) -
                       polygon({{x - 5, hills(x) + 4}, {x, top + 40}, {x + 5, hills(x) + 4}});
    fill_wrapped(c, mast | rect(Box{x - 12, top + 40, x + 12, top + 44}), solid(body));
    fill_wrapped(c, circle({x, top - 2}, 7), solid(palette::alarm_red.with_alpha(0.25f)));
    fill_wrapped(c, circle({x, top - 2}, 2.5f), solid(palette::alarm_red));
  }
  for (int i = 0; i < 70; ++i) {
    const float x = random.range(0, width);
    const float size = random.range(40, 95);
    fill_wrapped(c, pine({x, hills(x) + 6}, size), solid(body));
  }
  draw_hills(c, hills, 380, body, Colour::hex(0x090c1e));
}

namespace {

// The other backdrops of the levels drawn as maps: one sky, far and near
// layer each, in the same sizes as the night set so they swap in place.
struct Backdrop {
  // Forms the sprite names, and its length is added to the noise and ridge seeds. Two names of
  // equal length would therefore get the same cloud pattern and hill lines.
  std::string name;
  Colour zenith, horizon, glow, cloud;
  bool stars;
  Colour far_top, far_bottom, far_low;  // far hills, lower far hills
  bool snow_caps;
  bool skyline;
  Colour near;
  int pines;
  int chimneys;
};

// Taller than the other layers, so that however far a level's camera climbs,
// the slow sky still covers the top of the view.

void draw_backdrop_sky(Canvas& c, const Backdrop& b) {
  const Noise haze(static_cast<std::uint32_t>(0x5ca1 + b.name.size()), 4);
  c.fill(
      rect(Box{0, 0, width, static_cast<float>(backdrop_sky_height)}),
      [&](Vec2 p) {
        const float t = p.y / static_cast<float>(backdrop_sky_height);
        Colour sky = mix(b.zenith, b.horizon, t);
        sky = mix(sky, b.glow, smoothstep(0.6f, 1.0f, t) * 0.6f);
        // Four noise cells across the width, so the clouds wrap round the layer.
        const float cloud = haze.fractal(p.x / 256.0f, p.y / 48.0f, 5);
        return mix(sky, b.cloud, smoothstep(0.5f, 0.8f, cloud) * 0.7f * (1.0f - t * 0.7f));
      },
      0.001f);
  if (!b.stars) return;
  Random random(0x57a26);
  for (int i = 0; i < 240; ++i) {
    const Vec2 at{random.range(0, width), random.range(0, static_cast<float>(backdrop_sky_height) * 0.6f)};
    fill_wrapped(c, circle(at, 0.5f + random.unit()),
                 solid(Colour::hex(0xfff4dc).with_alpha(random.range(0.2f, 0.7f))));
  }
}

void draw_backdrop_far(Canvas& c, const Backdrop& b) {
  const Ridge high(0x3a1 + b.name.size(), 16, 380, 220);
  draw_hills(c, high, 160, b.far_top, b.far_bottom);
  if (b.snow_caps) {
    // Snow from each peak down to a wavy line.
    const auto snow_line = [](float x) { return 245.0f + 12.0f * stable::sin(2.0f * pi * 9.0f * x / width); };
    // Subtracting the area below the snow line leaves what rises above it. A peak at y 160 gets a
    // cap about 85 deep, while one at 270 lies below the line and stays practically bare. The line
    // has nine whole waves, so it meets itself at the seam.
    c.fill(below_curve(high, -2, width + 2, height + 2) - below_curve(snow_line, -2, width + 2, height + 2),
           vertical_gradient(160, palette::white, 260, b.far_top.lighter(0.5f)));
  }
  draw_hills(c, Ridge(0x7b2 + b.name.size(), 22, 430, 90), 340, b.far_low, b.far_bottom);
  if (b.skyline) draw_skyline(c, {0xf43, 514, 80, 200, b.far_bottom.darker(0.4f), 0.12f});
}

void draw_backdrop_near(Canvas& c, const Backdrop& b) {
  const Ridge hills(0x4ea3 + b.name.size(), 10, 470, 80);
  Random random(0x9e5);
  // Each chimney takes three draws before the pines begin. Forest and snow have no chimneys, so
  // their pines start from the same x positions and sizes.
  for (int i = 0; i < b.chimneys; ++i) {
    // Works chimneys with a lit band near the top.
    const float x = random.range(0, width);
    const float top = hills(x) - random.range(170, 260);
    const float half = random.range(9, 15);
    fill_wrapped(
        c,
        polygon({{x - half, hills(x) + 10}, {x - half * 0.7f, top}, {x + half * 0.7f, top}, {x + half, hills(x) + 10}}),
        solid(b.near));
    fill_wrapped(c, rect(Box{x - half * 0.72f, top + 14, x + half * 0.72f, top + 19}),
                 solid(palette::hazard_yellow.with_alpha(0.7f)));
  }
  for (int i = 0; i < b.pines; ++i) {
    const float x = random.range(0, width);
    const float size = random.range(40, 95);
    const Shape tree = pine({x, hills(x) + 6}, size);
    fill_wrapped(c, tree, solid(b.near));
    if (b.snow_caps) {
      // Intersecting the white box with the tree keeps the snow inside the tree's outline.
      fill_wrapped(c, tree & rect(Box{x - size, hills(x) - size * 1.1f, x + size, hills(x) - size * 0.75f}),
                   solid(palette::white.with_alpha(0.85f)));
    }
  }
  draw_hills(c, hills, 380, b.near, b.near.darker(0.3f));
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Entries are positional and must follow the field order of Backdrop.
const std::vector<Backdrop>& backdrops() {
  static const std::vector<Backdrop> all = {
      {"forest", Colour::hex(0x4f9be0), Colour::hex(0xbfe3f7), Colour::hex(0xfff1c4), Colour::hex(0xffffff), false,
       Colour::hex(0x7fae8a), Colour::hex(0x5f8f6e), Colour::hex(0x5d9a5a), false, false, Colour::hex(0x2f6b3a), 90, 0},
      {"snow", Colour::hex(0x7d9cc4), Colour::hex(0xdfe8f2), Colour::hex(0xf7e9e4), Colour::hex(0xf4f7fb), false,
       Colour::hex(0x8a9bb5), Colour::hex(0x6b7c99), Colour::hex(0xa9b6c9), true, false, Colour::hex(0x3b4a5e), 60, 0},
      {"works", Colour::hex(0x2a1f3d), Colour::hex(0xe0764a), Colour::hex(0xffb35c), Colour::hex(0x6a3d5a), true,
       Colour::hex(0x5a3b55), Colour::hex(0x3f2a40), Colour::hex(0x4a3048), false, true, Colour::hex(0x1c1420), 12, 5},
  };
  return all;
}

void add_backdrop(SpriteList& list, const Backdrop& b) {
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  // Each draw function holds its own copy of the backdrop, so it does not depend on the reference
  // passed in here.
  list.push_back({"bg_" + b.name + "_sky", w, backdrop_sky_height, [b](Canvas& c) { draw_backdrop_sky(c, b); }});
  list.push_back({"bg_" + b.name + "_far", w, h, [b](Canvas& c) { draw_backdrop_far(c, b); }});
  list.push_back({"bg_" + b.name + "_near", w, h, [b](Canvas& c) { draw_backdrop_near(c, b); }});
}

}  // namespace

// An unknown name leaves the canvas as it was, and a layer other than 0 or 1 draws the near one.
void draw_backdrop_layer(Canvas& c, const std::string& backdrop, int layer) {
  for (const Backdrop& b : backdrops()) {
    if (b.name != backdrop) continue;
    if (layer == 0)
      draw_backdrop_sky(c, b);
    else if (layer == 1)
      draw_backdrop_far(c, b);
    else
      draw_backdrop_near(c, b);
  }
}

void add_background_sprites(SpriteList& list) {
  list.push_back({"bg_sky", 1024, 512, draw_sky});
  list.push_back({"bg_far", 1024, 512, draw_far});
  list.push_back({"bg_near", 1024, 512, draw_near});
  for (const Backdrop& b : backdrops()) add_backdrop(list, b);
}

}  // namespace assetgen
