/*
 * Registers two square pictures for each of three ground themes: a top tile with a surface layer
 * and a fill tile of plain ground. add_theme stores drawing functions in the list, and the
 * painting happens when these are called. draw_body always comes first, then draw_surface covers
 * its upper edge. Both take their colours and seeds from the theme, so a tile comes out the same
 * each time.
 */
#include <cmath>
#include <string>

#include "decor.h"
#include "noise.h"
#include "random.h"
#include "sprite_catalogue.h"
#include "stable_math.h"
#include "toon_painter.h"

// The ground tiles of the levels drawn as maps: one picture per tile of a
// tileset, one world unit (100 pixels) square, wrapping on every edge so runs
// of equal tiles join without a seam.
namespace assetgen {
namespace {

constexpr float tile = 100.0f;

enum class Surface { grass, snow, steel };

// Filled by position in add_tile_sprites, so the order of the fields matters.
struct TileTheme {
  std::string name;
  Surface surface;
  std::uint64_t seed;
  Colour body;   // what the ground is made of
  Colour stone;  // pebbles or rivets in it
  Colour top;    // grass, snow or deck plate
};

void draw_body(Canvas& c, const TileTheme& theme, float top) {
  const Noise noise(static_cast<std::uint32_t>(theme.seed), 8);
  const bool plated = theme.surface == Surface::steel;
  c.fill(
      rect(Box{0, top, tile, tile}),
      [&](Vec2 p) {
        const float n = noise.fractal(p.x / 12.0f, p.y / 12.0f, 3);
        // The sine repeats every 50 units, so two bands fit the tile exactly; the noise only bends
        // them.
        const float bands = 0.5f + 0.5f * stable::sin(p.y * 2.0f * pi / 50.0f + n * 3.0f);
        return theme.body.darker(plated ? 0.12f * n : 0.28f * n + 0.08f * bands);
      },
      0.001f);
  if (plated) {
    // Concrete blocks with a seam on every edge, so the joints line up between tiles.
    ToonPainter toon(c, 1.6f);
    // The second seam lies halfway between top and the tile's bottom: at 56 when top is 12, at 50
    // when it is 0.
    for (float y : {top + 1.0f, 50.0f + top * 0.5f}) toon.seam({0, y}, {tile, y}, 1.2f);
    // Drawn on the left only; the neighbour's own line marks the joint on the right.
    toon.seam({1, top}, {1, tile}, 1.2f);
    toon.seam({50, 50.0f + top * 0.5f}, {50, tile}, 1.2f);
    for (float x : {14.0f, 86.0f}) draw_bolt(toon, {x, 50.0f + top * 0.5f + 12.0f}, 2.4f);
    return;
  }
  draw_pebbles(c, theme.seed ^ 0x5157, 11, tile, top, theme.stone, tile / 64.0f);
}

// The surface's lower edge: whole numbers of waves across the tile keep it continuous.
float surface_edge(float x, float depth) {
  // With 3 and 5 whole waves, x = 0 and x = 100 give the same height. The waves add at most 3.3,
  // so grass at depth 16 never rises above y = 12.7 and still covers the body, which starts at 12.
  return depth + 2.0f * stable::sin(x * 2.0f * pi * 3.0f / tile) +
         1.3f * stable::sin(x * 2.0f * pi * 5.0f / tile + 1.0f);
}

void draw_surface(Canvas& c, const TileTheme& theme) {
  const Colour top = theme.top;
  switch (theme.surface) {
    case Surface::grass:
    case Surface::snow: {
      const bool snow = theme.surface == Surface::snow;
      std::vector<Vec2> outline;
      // Even points of the grass are blade tips between y = 2 and 5, odd ones the notches at 7.
      for (int i = 0; i <= 40; ++i) {
        const float x = tile * static_cast<float>(i) / 40.0f;
        const float tip =
            snow ? 3.0f + 1.5f * stable::sin(x * 2.0f * pi * 2.0f / tile)
                 : (i % 2 == 0 ? 2.0f + 3.0f * std::fabs(stable::sin(static_cast<float>(i) * 1.7f)) : 7.0f);
        outline.push_back({x, tip});
      }
      // Runs back from right to left, so both edges form one closed outline that doesn't cross
      // itself.
      for (int i = 40; i >= 0; --i) {
        const float x = tile * static_cast<float>(i) / 40.0f;
        outline.push_back({x, surface_edge(x, snow ? 20.0f : 16.0f)});
      }
      const Shape cover = polygon(outline);
      // Painted before the cover and shifted down, so only a dark line under the lower edge stays
      // visible.
      c.fill(cover.translated({0, 2.5f}), palette::ink.with_alpha(0.8f));
      c.fill(cover, vertical_gradient(2, top.lighter(0.25f), 24, top.darker(snow ? 0.12f : 0.2f)));
      c.fill(rect(Box{0, 7, tile, 9}), top.lighter(0.4f).with_alpha(0.5f));
      if (snow) {
        Random random(theme.seed ^ 0x5a0);
        for (int i = 0; i < 7; ++i) {
          // Braces evaluate from left to right, which fixes which random number becomes x. The
          // margin of 4 exceeds the largest radius, 1.6, so no dot is cut at the sides.
          const Vec2 at{random.range(4, tile - 4), random.range(9, 15)};
          c.fill(circle(at, random.range(0.8f, 1.6f)), palette::white.with_alpha(0.8f));
        }
      }
      break;
    }
    case Surface::steel: {
      ToonPainter toon(c, 1.8f);
      // Reaches 4 units past both sides, which puts the upright outlines outside the tile instead
      // of at every joint.
      toon.flat(rect(Box{-4, 1.5f, tile + 4, 16}), top);
      c.fill(rect(Box{0, 3, tile, 5.5f}), palette::white.with_alpha(0.35f));
      c.fill(hazard_stripes(Box{0, 16, tile, 22}, 5), palette::hazard_yellow.darker(0.1f));
      toon.seam({0, 22.5f}, {tile, 22.5f}, 1.5f);
      // Bolts at 12.5, 37.5, 62.5 and 87.5 keep their spacing of 25 across the joint to the next
      // tile.
      for (float x = 12.5f; x < tile; x += 25.0f) draw_bolt(toon, {x, 9}, 2.0f);
      break;
    }
  }
}

void add_theme(SpriteList& list, const TileTheme& theme) {
  const int size = static_cast<int>(tile);
  // theme is captured by value because the caller's object is a temporary, gone before the drawing
  // runs.
  list.push_back({"tile_" + theme.name + "_top", size, size, [theme](Canvas& c) {
                    draw_body(c, theme, 12);
                    draw_surface(c, theme);
                  }});
  list.push_back({"tile_" + theme.name + "_fill", size, size, [theme](Canvas& c) { draw_body(c, theme, 0); }});
}

}  // namespace

void add_tile_sprites(SpriteList& list) {
  add_theme(list,
            {"forest", Surface::grass, 0xf0e5, Colour::hex(0x6b4a30), Colour::hex(0x8c7a6b), Colour::hex(0x5cc14e)});
  add_theme(list, {"snow", Surface::snow, 0x5e0a, Colour::hex(0x59606e), Colour::hex(0x9aa3b0), Colour::hex(0xeaf2fb)});
  add_theme(list,
            {"works", Surface::steel, 0x1d57, Colour::hex(0x6d6a66), Colour::hex(0x8a8680), Colour::hex(0x7d8794)});
}

}  // namespace assetgen
