#include <array>
#include <map>
#include <string>

#include "background_layers.h"
#include "decor.h"
#include "sprite_catalogue.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

// Scenes are drawn in these local units and scaled to each picture's size, so a
// level's tile and its menu background show the same view.
constexpr float view_width = 960.0f;
constexpr float view_height = 540.0f;

// What sets one level apart in the menus: where the parallax stands, the glow
// over the horizon and what stands on the ground.
struct LevelLook {
  const char* name;
  const char* backdrop;  // one of the map levels' backdrops, or null for the night set
  float far_offset;      // pixels of the layer scrolled away
  float near_offset;
  Colour horizon_glow;
  Colour ground;
  Colour surface;  // grass, snow or deck plate on top of the ground
  void (*props)(Canvas&);
};

using Layers = std::array<Canvas, 3>;

const Layers& background_layers(const char* backdrop) {
  static std::map<std::string, Layers> drawn;
  const std::string key = backdrop ? backdrop : "";
  if (auto it = drawn.find(key); it != drawn.end()) return it->second;
  Layers layers{Canvas(background_layer_width, backdrop ? backdrop_sky_height : background_layer_height),
                Canvas(background_layer_width, background_layer_height),
                Canvas(background_layer_width, background_layer_height)};
  if (backdrop) {
    for (int i = 0; i < 3; ++i) draw_backdrop_layer(layers[static_cast<std::size_t>(i)], backdrop, i);
  } else {
    draw_sky(layers[0]);
    draw_far(layers[1]);
    draw_near(layers[2]);
  }
  return drawn.emplace(key, std::move(layers)).first->second;
}

// A wrapping layer scrolled left by `offset` layer pixels, filling the height.
void stamp_layer(Canvas& c, const Canvas& layer, float offset) {
  const float zoom = static_cast<float>(c.height()) / static_cast<float>(background_layer_height) * 1.05f;
  const float span = static_cast<float>(background_layer_width) * zoom;
  const float top = static_cast<float>(c.height()) - static_cast<float>(background_layer_height) * zoom;
  // Two pixels to the left, so the filtered edge of the layer stays off the picture.
  for (float x = -offset * zoom - 2.0f; x < static_cast<float>(c.width()); x += span - 2.0f)
    c.draw_sprite(layer, {0, 0}, {x, top}, zoom, 0);
}

void draw_ground(Canvas& c, Colour ground, Colour surface) {
  const Box soil{-10, 470, view_width + 10, view_height + 10};
  c.fill(rect(soil), vertical_gradient(470, ground, view_height, ground.darker(0.6f)));
  c.fill(rect(Box{-10, 462, view_width + 10, 476}), vertical_gradient(462, surface, 476, surface.darker(0.45f)));
  c.fill(rect(Box{-10, 476, view_width + 10, 480}), palette::ink.with_alpha(0.35f));
}

void crate(ToonPainter& toon, Canvas& c, Box box) {
  toon.part(rect(box), Colour::hex(0xb9814a));
  c.fill(rect(box.grown(-7)).shell(3), Colour::hex(0x7d5230));
  c.fill(capsule({box.x0 + 8, box.y1 - 8}, {box.x1 - 8, box.y0 + 8}, 2.5f), Colour::hex(0x7d5230));
}

void platform(ToonPainter& toon, Box box) {
  toon.part(rounded_rect(box, 4), palette::dark_steel);
  toon.flat(rect(Box{box.x0 + 4, box.y0 + 3, box.x1 - 4, box.y0 + 7}), palette::steel);
}

// The first level: crates, a ledge and a door into the base.
void first_level_props(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  toon.part(rect(Box{690, 330, 790, 464}), palette::gunmetal);
  toon.part(rect(Box{712, 356, 768, 464}), Colour::hex(0x2d6a8f));
  toon.flat(rect(Box{712, 356, 768, 362}), palette::hazard_yellow);
  c.fill(circle({780, 342}, 5), palette::glow_green);
  crate(toon, c, Box{120, 404, 178, 462});
  crate(toon, c, Box{178, 404, 236, 462});
  crate(toon, c, Box{150, 346, 208, 404});
  platform(toon, Box{360, 360, 560, 380});
  platform(toon, Box{860, 300, 980, 320});
}

// The second level: a lift between cliffs and mines on the path.
void second_level_props(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  toon.part(rect(Box{-20, 250, 210, 464}), Colour::hex(0x4b4f63));
  toon.flat(rect(Box{-20, 244, 210, 256}), Colour::hex(0x7bd65a));
  c.fill(capsule({330, 60}, {330, 300}, 2), palette::steel);
  c.fill(capsule({430, 60}, {430, 300}, 2), palette::steel);
  platform(toon, Box{310, 300, 450, 322});
  toon.flat(rect(Box{314, 322, 446, 328}), palette::hazard_yellow);
  for (float x : {580.0f, 700.0f}) {
    toon.part(ellipse({x, 458}, {22, 9}), palette::gunmetal);
    c.fill(circle({x, 450}, 4), palette::alarm_red);
    c.fill(circle({x, 450}, 11), palette::alarm_red.with_alpha(0.25f));
  }
  platform(toon, Box{800, 340, 980, 360});
}

// The third level: cliffs climbed by lifts, and a door in a wall.
void third_level_props(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  toon.part(rect(Box{420, 330, 990, 464}), Colour::hex(0x6b4a30));
  toon.flat(rect(Box{420, 322, 990, 334}), Colour::hex(0x5cc14e));
  toon.part(rect(Box{760, 190, 990, 330}), Colour::hex(0x5e4129));
  toon.flat(rect(Box{760, 182, 990, 194}), Colour::hex(0x5cc14e));
  for (const Box& lift : {Box{300, 380, 420, 400}, Box{640, 250, 760, 270}}) {
    platform(toon, lift);
    toon.flat(rect(Box{lift.x0 + 4, lift.y0 + 2, lift.x1 - 4, lift.y0 + 7}), palette::hazard_yellow);
  }
  toon.part(rect(Box{560, 226, 596, 322}), Colour::hex(0x4d6f94));
  toon.part(rect(Box{548, 60, 608, 228}), Colour::hex(0x5e4129));
}

// The fourth level: mines in the snow between crate barricades.
void fourth_level_props(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  for (float x : {210.0f, 520.0f, 830.0f}) {
    crate(toon, c, Box{x, 404, x + 58, 462});
    crate(toon, c, Box{x, 346, x + 58, 404});
  }
  for (float x : {120.0f, 330.0f, 420.0f, 640.0f, 730.0f}) {
    toon.part(ellipse({x, 458}, {22, 9}), palette::gunmetal);
    c.fill(circle({x, 450}, 4), palette::alarm_red);
    c.fill(circle({x, 450}, 11), palette::alarm_red.with_alpha(0.25f));
  }
}

// The last level: the works' raised yard, barricades and the guarded exit's lamp.
void fifth_level_props(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  toon.part(rect(Box{330, 350, 990, 464}), Colour::hex(0x6d6a66));
  toon.flat(rect(Box{330, 342, 990, 354}), Colour::hex(0x7d8794));
  c.fill(hazard_stripes(Box{330, 354, 990, 362}, 8), palette::hazard_yellow);
  platform(toon, Box{200, 430, 320, 450});
  crate(toon, c, Box{520, 284, 578, 342});
  crate(toon, c, Box{760, 284, 818, 342});
  toon.part(rect(Box{880, 230, 940, 342}), palette::gunmetal);
  c.fill(circle({910, 250}, 9), palette::glow_green);
  c.fill(circle({910, 250}, 22), palette::glow_green.with_alpha(0.25f));
}

const std::array<LevelLook, 5> level_looks{{
    {"level1", nullptr, 0, 120, Colour::hex(0xff8a4c), Colour::hex(0x5a3b2a), Colour::hex(0x7bd65a), first_level_props},
    {"level2", nullptr, 470, 610, Colour::hex(0x4cd8ff), Colour::hex(0x3c3447), Colour::hex(0x7bd65a),
     second_level_props},
    {"level3", "forest", 120, 300, Colour::hex(0xfff1c4), Colour::hex(0x6b4a30), Colour::hex(0x5cc14e),
     third_level_props},
    {"level4", "snow", 260, 420, Colour::hex(0xf7e9e4), Colour::hex(0x59606e), Colour::hex(0xeaf2fb),
     fourth_level_props},
    {"level5", "works", 380, 700, Colour::hex(0xffb35c), Colour::hex(0x4a4744), Colour::hex(0x7d8794),
     fifth_level_props},
}};

void draw_level_view(Canvas& c, const LevelLook& look) {
  const Layers& layers = background_layers(look.backdrop);
  stamp_layer(c, layers[0], 0);
  c.set_view({0, 0}, static_cast<float>(c.width()) / view_width);
  c.fill(rect(Box{0, 0, view_width, view_height}),
         vertical_gradient(180, look.horizon_glow.with_alpha(0.0f), 420, look.horizon_glow.with_alpha(0.4f)));
  c.set_view({0, 0}, 1);
  stamp_layer(c, layers[1], look.far_offset);
  stamp_layer(c, layers[2], look.near_offset);
  c.set_view({0, 0}, static_cast<float>(c.width()) / view_width);
  draw_ground(c, look.ground, look.surface);
  look.props(c);
  c.set_view({0, 0}, 1);
}

// The menu's backdrop: the level's view, darkened towards the edges so the
// windows over it read clearly.
void draw_menu_background(Canvas& c, const LevelLook& look) {
  draw_level_view(c, look);
  c.set_view({0, 0}, static_cast<float>(c.width()) / view_width);
  c.fill(rect(Box{0, 0, view_width, view_height}),
         radial_gradient({view_width * 0.5f, view_height * 0.45f}, view_width * 0.75f, palette::black.with_alpha(0.15f),
                         palette::black.with_alpha(0.7f)));
  c.set_view({0, 0}, 1);
}

// The focus ring the menus show round the focused control: bright enough to
// read over any picture, tinted by the control's state.
void draw_focus_frame(Canvas& c) {
  const Box box{3, 3, static_cast<float>(c.width()) - 3, static_cast<float>(c.height()) - 3};
  c.fill(rounded_rect(box, 22).shell(9).grown(2), palette::ink.with_alpha(0.6f));
  c.fill(rounded_rect(box, 22).shell(9),
         vertical_gradient(box.y0, Colour::hex(0xffe08a), box.y1, Colour::hex(0xffb02e)));
  c.fill(rounded_rect(box.grown(-3), 19).shell(1.5f), palette::white.with_alpha(0.7f));
}

}  // namespace

void add_menu_sprites(SpriteList& list) {
  list.push_back({"ui_focus_frame", 96, 96, draw_focus_frame, {0.5f, 0.5f}, {32, 32, 32, 32}});
  for (const LevelLook& look : level_looks) {
    list.push_back({std::string("ui_level_") + look.name, 384, 216, [&look](Canvas& c) { draw_level_view(c, look); }});
    // At the canvas's own resolution, cut into nine equal slices: the
    // software renderer of headless runs maps one screen-sized quad unevenly.
    list.push_back({std::string("menu_background_") + look.name,
                    1920,
                    1080,
                    [&look](Canvas& c) { draw_menu_background(c, look); },
                    {0.5f, 0.5f},
                    {640, 360, 640, 360}});
  }
}

}  // namespace assetgen
