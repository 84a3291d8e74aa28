/*
 * Paints the level pieces, from ground and platforms to spikes, a lift and a door with its frame,
 * and registers them with their sizes and pivots. Each draw function uses fixed coordinates that
 * assume the size given at registration, so the two must change together. The ground tile and the
 * fill share one earth painter, while the other pieces layer shapes from back to front. Seeds are
 * constants, so no draw function depends on outside state.
 */
#include <cmath>

#include "decor.h"
#include "noise.h"
#include "sprite_catalogue.h"
#include "stable_math.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

constexpr float tile = 64.0f;
constexpr Colour earth = Colour::hex(0x6e4a32);
constexpr Colour grass = Colour::hex(0x4fae4a);
constexpr Colour door_blue = Colour::hex(0x4d6f94);

// Earth shared by the ground tile and the fill below it, so they meet without a seam.
void draw_earth(Canvas& c, float top) {
  // At 8 pixels per noise unit the 64 pixel tile spans 8 units, the same number passed here; keep
  // them in step if either changes.
  const Noise noise(0xea27, 8);
  c.fill(
      rect(Box{0, top, tile, tile}),
      [&noise](Vec2 p) {
        const float n = noise.fractal(p.x / 8.0f, p.y / 8.0f, 3);
        // One wave takes 32 pixels, so two whole waves fit the tile height and the bands line up
        // between stacked tiles. The noise term bends them.
        const float bands = 0.5f + 0.5f * stable::sin(p.y * 2.0f * pi / 32.0f + n * 3.0f);
        return earth.darker(0.28f * n + 0.08f * bands);
      },
      0.001f);
  // Pebbles repeat across every edge so the tile wraps.
  draw_pebbles(c, 0x9ebb, 9, tile, top, Colour::hex(0x8c7a6b), 1.0f);
}

void draw_ground_tile(Canvas& c) {
  draw_earth(c, 10);
  // Whole numbers of waves across the tile keep the grass edge continuous.
  const auto edge = [](float x) {
    return 9.0f + 1.5f * stable::sin(x * 2.0f * pi * 3.0f / tile) +
           1.0f * stable::sin(x * 2.0f * pi * 5.0f / tile + 1.0f);
  };
  std::vector<Vec2> turf;
  for (int i = 0; i <= 32; ++i) {
    const float x = tile * static_cast<float>(i) / 32.0f;
    // Even points are blade tips at y 2 to 4 and odd points are the notches between them at y 5,
    // with a point every 2 pixels.
    const float tip = (i % 2 == 0) ? 2.0f + 2.0f * std::fabs(stable::sin(static_cast<float>(i) * 1.7f)) : 5.0f;
    turf.push_back({x, tip});
  }
  // Walks back from right to left so the points form one closed outline. The lower edge stays
  // between y 12.5 and 17.5, which covers the top of the earth at y 10.
  for (int i = 32; i >= 0; --i) {
    const float x = tile * static_cast<float>(i) / 32.0f;
    turf.push_back({x, edge(x) + 6.0f});
  }
  const Shape grass_shape = polygon(turf);
  // The same shape moved down 2 pixels and painted first leaves a dark rim under the grass.
  c.fill(grass_shape.translated({0, 2.0f}), palette::ink.with_alpha(0.85f));
  c.fill(grass_shape, vertical_gradient(2, grass.lighter(0.25f), 16, grass.darker(0.2f)));
  c.fill(rect(Box{0, 5.5f, tile, 7}), grass.lighter(0.35f).with_alpha(0.5f));
}

void draw_ground_fill(Canvas& c) { draw_earth(c, 0); }

void draw_platform(Canvas& c) {
  ToonPainter toon(c, 2.0f);
  toon.flat(rounded_rect(Box{1.5f, 2, 126.5f, 30}, 4), palette::dark_steel);
  // This panel and the one below leave y 11 to 14 unpainted, so the dark base shows through as a
  // groove.
  c.fill(rect(Box{3, 14, 125, 28}), palette::gunmetal);
  c.fill(rect(Box{3, 3.5f, 125, 11}), palette::steel);
  c.fill(rect(Box{3, 3.5f, 125, 5.5f}), palette::white.with_alpha(0.35f));
  toon.seam({3, 12.5f}, {125, 12.5f}, 1.5f);
  toon.seam({3, 21}, {125, 21}, 1.0f);
  for (float x : {8.0f, 120.0f}) {
    draw_bolt(toon, {x, 7.5f}, 2.2f);
    draw_bolt(toon, {x, 23}, 2.0f);
  }
}

void draw_spikes(Canvas& c) {
  ToonPainter toon(c, 1.8f);
  for (int i = 0; i < 4; ++i) {
    const float x = 16.0f * static_cast<float>(i);
    const Shape spike = polygon({{x + 2, 26}, {x + 8, 2}, {x + 14, 26}});
    toon.flat(spike, palette::steel);
    // Intersecting with the spike keeps the shading inside its outline; the rectangle starts at
    // the tip's x, so only the right half darkens.
    c.fill(spike & rect(Box{x + 8, 0, x + 16, 32}), palette::steel.darker(0.35f));
    c.fill(spike & rect(Box{0, 0, tile, 8}), palette::white.with_alpha(0.45f));
  }
  // Runs 4 pixels past both sides of the 64 wide sprite, so its ends fall off the canvas. Painted
  // last, it also hides the feet of the spikes at y 26.
  toon.flat(rect(Box{-4, 24, 68, 30.5f}), palette::gunmetal);
  c.fill(hazard_stripes(Box{0, 25, 64, 29.5f}, 4), palette::hazard_yellow.darker(0.15f));
}

void draw_lift(Canvas& c) {
  ToonPainter toon(c, 2.0f);
  toon.flat(rounded_rect(Box{1.5f, 2, 190.5f, 30}, 5), palette::gunmetal);
  c.fill(rect(Box{4, 4, 188, 11}), palette::hazard_yellow);
  c.fill(hazard_stripes(Box{4, 4, 188, 11}, 6), palette::ink.lighter(0.1f));
  toon.seam({4, 12}, {188, 12}, 1.5f);
  c.fill(rect(Box{20, 15, 172, 26}), palette::dark_steel);
  // Seams fall at 28, 44 and so on up to 156; the next, 172, would lie on the panel's edge.
  for (float x = 28; x < 170; x += 16) toon.seam({x, 16}, {x, 25}, 1.2f);
  draw_lamp(toon, {11, 20}, 3.5f, palette::hazard_yellow, 0.0f);
  draw_lamp(toon, {181, 20}, 3.5f, palette::hazard_yellow, 0.0f);
}

void draw_door(Canvas& c) {
  ToonPainter toon(c, 2.0f);
  toon.part(rect(Box{2, 1.5f, 38, 158.5f}), door_blue);
  c.fill(rect(Box{3, 138, 37, 157}), palette::hazard_yellow);
  c.fill(hazard_stripes(Box{3, 138, 37, 157}, 5), palette::ink.lighter(0.1f));
  toon.flat(rounded_rect(Box{13, 22, 27, 62}, 3), Colour::hex(0x9fd8ff));
  c.fill(polygon({{14, 40}, {26, 28}, {26, 33}, {14, 45}}), palette::white.with_alpha(0.5f));
  for (float y : {76.0f, 106.0f}) toon.seam({6, y}, {34, y}, 1.5f);
  toon.seam({20, 70}, {20, 134}, 1.2f);
  for (float y : {8.0f, 130.0f}) {
    draw_bolt(toon, {7, y}, 1.8f);
    draw_bolt(toon, {33, y}, 1.8f);
  }
}

void draw_door_frame(Canvas& c) {
  ToonPainter toon(c, 2.0f);
  // The cut-out reaches below the outer rectangle (171 against 168), so the opening has no bar
  // across the floor. It leaves 8 pixel posts and an opening 36 wide, the width of the door panel.
  const Shape frame = rect(Box{2, 2, 54, 168}) - rect(Box{10, 14, 46, 171});
  toon.part(frame, palette::gunmetal);
  c.fill(hazard_stripes(Box{4, 4, 52, 11}, 5), palette::hazard_yellow.with_alpha(0.9f));
  for (float y = 30; y < 160; y += 24) {
    draw_bolt(toon, {6, y}, 1.6f);
    draw_bolt(toon, {50, y}, 1.6f);
  }
}

}  // namespace

void add_world_sprites(SpriteList& list) {
  list.push_back({"ground_tile", 64, 64, draw_ground_tile});
  list.push_back({"ground_fill", 64, 64, draw_ground_fill});
  list.push_back({"platform", 128, 32, draw_platform, {0.5f, 0.5f}, {16, 8, 16, 8}});
  // A pivot of (0.5, 0) is the middle of the bottom edge, given that pivot y counts upwards as in
  // the weapon sprites. The door and its frame share it, so both line up when placed at one point.
  list.push_back({"spikes", 64, 32, draw_spikes, {0.5f, 0.0f}});
  list.push_back({"lift", 192, 32, draw_lift});
  list.push_back({"door", 40, 160, draw_door, {0.5f, 0.0f}});
  list.push_back({"door_frame", 56, 170, draw_door_frame, {0.5f, 0.0f}});
}

}  // namespace assetgen
