/*
 * Draws the interface pictures: panel, buttons, sliders, health bar, touch controls, icons and
 * character cards. add_ui_sprites puts a name, a size and a painter for each into the list, and
 * the painters run later on a canvas of that size. Most painters work from back to front, with a
 * grown ink shape first, then the face, then glints and frames. Icon functions only return a
 * Shape, which draw_icon paints in the common style. Apart from what full measures, coordinates
 * are fixed pixels, so a size changed in the list needs its painter changed too.
 */
#include <cmath>
#include <string>
#include <vector>

#include "character_art.h"
#include "sprite_catalogue.h"
#include "stable_math.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

constexpr Colour panel_fill = Colour::hex(0x1c2547);
constexpr Colour panel_edge = Colour::hex(0x6f86c9);
constexpr Colour button_blue = Colour::hex(0x3a73d6);
constexpr Colour highlight_gold = Colour::hex(0xffc93c);
constexpr Colour slider_blue = Colour::hex(0x4dc3ff);
constexpr Colour tick_green = Colour::hex(0x46d36b);

Box full(const Canvas& c) { return Box{0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())}; }

void draw_panel(Canvas& c) {
  // The margin of 3 leaves room for the ink, which grows 2.5 beyond the box.
  const Box box = full(c).grown(-3);
  c.fill(rounded_rect(box, 20).grown(2.5f), palette::ink);
  c.fill(rounded_rect(box, 20), vertical_gradient(box.y0, panel_fill.lighter(0.08f).with_alpha(0.96f), box.y1,
                                                  panel_fill.darker(0.2f).with_alpha(0.96f)));
  // Insetting the box by 3 and cutting the corner radius from 20 to 17 keeps both curves
  // concentric. The other inset frames follow the same rule or come close to it.
  c.fill(rounded_rect(box.grown(-3), 17).shell(2.0f), panel_edge);
}

enum class ButtonState { normal, highlight, pressed };

void draw_button(Canvas& c, ButtonState state) {
  const bool pressed = state == ButtonState::pressed;
  const Colour face = pressed                           ? button_blue.darker(0.2f)
                      : state == ButtonState::highlight ? button_blue.lighter(0.2f)
                                                        : button_blue;
  const float drop = pressed ? 2.0f : 0.0f;
  // The lip stays put while the face moves. Normally the face ends at 55 and shows 5 pixels of lip
  // down to 60; pressed, it sits 2 lower and the lip isn't filled, leaving ink below it.
  const Box lip{4, 6, 188, 60};
  const Box top{4, 3 + drop, 188, 55 + drop};
  c.fill(rounded_rect(lip, 16).grown(2.5f), palette::ink);
  if (!pressed) c.fill(rounded_rect(lip, 16), face.darker(0.45f));
  c.fill(rounded_rect(top, 16), vertical_gradient(top.y0, face.lighter(0.2f), top.y1, face.darker(0.1f)));
  c.fill(rounded_rect(Box{12, 7 + drop, 180, 22 + drop}, 8), palette::white.with_alpha(pressed ? 0.08f : 0.18f));
  if (state == ButtonState::highlight) {
    c.fill(rounded_rect(top.grown(-1.5f), 15).shell(3.0f), highlight_gold);
  }
}

void draw_slider_track(Canvas& c) {
  const Box box{2, 4, 254, 20};
  c.fill(rounded_rect(box, 8).grown(2.0f), palette::ink);
  c.fill(rounded_rect(box, 8), vertical_gradient(box.y0, panel_fill.darker(0.4f), box.y1, panel_fill.lighter(0.1f)));
}

void draw_slider_fill(Canvas& c) {
  // Same box as the track, so the two pictures line up when laid over each other at the same size.
  const Box box{2, 4, 254, 20};
  c.fill(rounded_rect(box, 8), vertical_gradient(box.y0, slider_blue.lighter(0.3f), box.y1, slider_blue.darker(0.25f)));
  c.fill(rounded_rect(Box{8, 6, 248, 10}, 2), palette::white.with_alpha(0.35f));
}

void draw_slider_handle(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  // Radius 15 plus the 2.5 outline reaches 17.5 from the centre, inside the 20 available.
  toon.part(circle({20, 20}, 15), Colour::hex(0xe8edf7));
  c.fill(circle({20, 20}, 5), slider_blue);
}

void draw_health_back(Canvas& c) {
  const Box box{2, 2, 254, 30};
  c.fill(rounded_rect(box, 12).grown(1.5f), palette::ink);
  c.fill(rounded_rect(box, 12), Colour::hex(0x2a1e2e));
  c.fill(rounded_rect(box.grown(-2), 10).shell(1.5f), palette::white.with_alpha(0.15f));
}

void draw_health_fill(Canvas& c) {
  // Lies 3 pixels inside the box of draw_health_back on every side, so the dark back shows around
  // a full bar. The colours are only white and greys, which leaves the fill without a hue of its
  // own.
  const Box box{5, 5, 251, 27};
  c.fill(rounded_rect(box, 9), vertical_gradient(box.y0, palette::white, box.y1, Colour::hex(0xc8c8c8)));
  c.fill(rounded_rect(Box{10, 7, 246, 12}, 2.5f), palette::white.with_alpha(0.6f));
}

void draw_lock(Canvas& c) {
  ToonPainter toon(c, 3.0f);
  // The arc of radius 12 around x = 32 ends at 20 and 44, where the two legs begin; its width of 6
  // matches their radius of 3. Drawn before the body, which hides the ends of the legs.
  toon.flat(arc({32, 28}, 12, 6, 0, pi) | capsule({20, 28}, {20, 34}, 3) | capsule({44, 28}, {44, 34}, 3),
            Colour::hex(0xb8c2d1));
  toon.part(rounded_rect(Box{12, 30, 52, 58}, 6), Colour::hex(0xf0b429));
  toon.flat(circle({32, 40}, 4) | polygon({{30, 42}, {34, 42}, {35, 50}, {29, 50}}), palette::ink);
}

void draw_check(Canvas& c) {
  const Shape tick = strokes({{{14, 34}, {27, 47}}, {{27, 47}, {51, 18}}}, 5.5f);
  c.fill(tick.grown(3.0f), palette::ink);
  c.fill(tick, tick_green);
  // Intersecting with the area above y = 30 lightens only the upper part of the tick.
  c.fill(tick & rect(Box{0, 0, 64, 30}), tick_green.lighter(0.35f));
}

void draw_level_tile(Canvas& c) {
  const Box box = full(c).grown(-4);
  c.fill(rounded_rect(box, 18).grown(3), palette::ink);
  c.fill(rounded_rect(box, 18), vertical_gradient(box.y0, Colour::hex(0x355fb0), box.y1, Colour::hex(0x223c7a)));
  c.fill(rounded_rect(box.grown(-4), 14).shell(2.5f), panel_edge.lighter(0.2f));
  c.fill(rounded_rect(Box{16, 12, 112, 40}, 12), palette::white.with_alpha(0.1f));
}

void draw_stick_base(Canvas& c) {
  const Vec2 centre{96, 96};
  c.fill(circle(centre, 88), palette::white.with_alpha(0.12f));
  c.fill(circle(centre, 86).shell(5), palette::white.with_alpha(0.5f));
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * pi * 0.5f;
    // d points outwards and n at right angles to it. For i = 0 the tip is at (170, 96) and the
    // other corners at (158, 106) and (158, 86); the other arrows are quarter turns of this one.
    const Vec2 d{stable::cos(a), stable::sin(a)};
    const Vec2 n{-d.y, d.x};
    const Vec2 tip = centre + d * 74.0f;
    c.fill(polygon({tip, tip - d * 12.0f + n * 10.0f, tip - d * 12.0f - n * 10.0f}), palette::white.with_alpha(0.45f));
  }
}

void draw_stick_knob(Canvas& c) {
  c.fill(circle({48, 48}, 44), palette::white.with_alpha(0.35f));
  c.fill(circle({48, 48}, 42).shell(4), palette::white.with_alpha(0.7f));
  c.fill(circle({44, 42}, 20), palette::white.with_alpha(0.15f));
}

void draw_touch_button(Canvas& c) {
  c.fill(circle({64, 64}, 60), palette::white.with_alpha(0.18f));
  c.fill(circle({64, 64}, 58).shell(5), palette::white.with_alpha(0.55f));
}

// Icons are white symbols with a dark rim, readable on any button colour.
void draw_icon(Canvas& c, const Shape& symbol) {
  // The rim adds 3 pixels all round, so a symbol has to stay at least that far from the edge of
  // its picture.
  c.fill(symbol.grown(3.0f), palette::ink.with_alpha(0.85f));
  c.fill(symbol, palette::white);
}

Shape pause_symbol() { return rounded_rect(Box{17, 14, 27, 50}, 3) | rounded_rect(Box{37, 14, 47, 50}, 3); }

Shape jump_symbol() {
  return polygon({{32, 8}, {52, 30}, {40, 30}, {40, 44}, {24, 44}, {24, 30}, {12, 30}}) |
         rounded_rect(Box{12, 50, 52, 56}, 3);
}

// Mirror image of right_symbol about x = 32; change the two together.
Shape left_symbol() { return polygon({{12, 32}, {44, 10}, {44, 54}}) | rect(Box{40, 26, 54, 38}); }

Shape right_symbol() { return polygon({{52, 32}, {20, 10}, {20, 54}}) | rect(Box{10, 26, 24, 38}); }

Shape reload_symbol() {
  const Vec2 centre{32, 34};
  // y grows downwards, so the sine is negated to measure the angle upwards. This puts the
  // arrowhead near (23, 18.5), inside the gap of 0.9 radians that the arc leaves open.
  const Vec2 end = centre + Vec2{stable::cos(2.1f), -stable::sin(2.1f)} * 18.0f;
  return arc(centre, 18, 7, 2.1f + 0.35f, 2.1f + 2.0f * pi - 0.55f) |
         polygon({end + Vec2{-12, -3}, end + Vec2{9, -9}, end + Vec2{4, 12}});
}

Shape fire_symbol() {
  std::vector<Vec2> star;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * pi / 8.0f;
    // Sixteen points alternating between radius 27 and 12 make a star with eight spikes, the first
    // pointing right at (59, 32).
    const float r = i % 2 == 0 ? 27.0f : 12.0f;
    star.push_back(Vec2{32, 32} + Vec2{stable::cos(a), stable::sin(a)} * r);
  }
  return polygon(star);
}

Shape swap_symbol() {
  const Shape right = rect(Box{10, 17, 40, 25}) | polygon({{38, 9}, {54, 21}, {38, 33}});
  // The right arrow turned by half a turn about (32, 32), so an edit to one needs the matching
  // edit to the other.
  const Shape left = rect(Box{24, 39, 54, 47}) | polygon({{26, 31}, {10, 43}, {26, 55}});
  return right | left;
}

Shape use_symbol() {
  std::vector<Shape> hand = {rounded_rect(Box{18, 30, 46, 56}, 8)};
  const float tips[] = {14, 10, 12, 17};
  for (int i = 0; i < 4; ++i) {
    // Fingers stand 7 apart with a radius of 3.3, leaving a gap of 0.4 between them. They start at
    // y = 36, below the palm's upper edge at 30, so the union has no break.
    const float x = 21.0f + 7.0f * static_cast<float>(i);
    hand.push_back(capsule({x, 36}, {x, tips[i]}, 3.3f));
  }
  hand.push_back(capsule({19, 46}, {10, 33}, 3.5f));
  return union_of(hand);
}

void draw_character_card(Canvas& c, const CharacterLook& look) {
  const Box box = full(c).grown(-4);
  const Colour tone = look.suit;
  c.fill(rounded_rect(box, 22).grown(3), palette::ink);
  c.fill(rounded_rect(box, 22), vertical_gradient(box.y0, tone.darker(0.35f), box.y1, tone.darker(0.75f)));
  // The gradient reaches zero alpha at 120, the circle's own radius, so the light has no visible
  // rim; the intersection keeps it inside the card.
  c.fill(rounded_rect(box, 22) & circle({128, 150}, 120),
         radial_gradient({128, 150}, 120, tone.lighter(0.35f).with_alpha(0.5f), tone.with_alpha(0.0f)));
  c.fill(ellipse({128, 262}, {70, 12}), palette::black.with_alpha(0.35f));
  // The figure stands on the floor line, scaled up from its sprite pixels.
  const float scale = 2.2f;
  // At this scale the sideways offset of 30 becomes 66, placing the figure's origin at x = 62.
  draw_figure(c, look, {128 - 30 * scale, 262 - body_height * scale + 4}, scale);
  // Returns to card pixels after the figure's offset and scale; the boxes below are given in
  // those.
  c.set_view({0, 0}, 1);
  c.fill(rounded_rect(Box{20, 274, 236, 304}, 10), palette::black.with_alpha(0.4f));
  // Comes last so the frame lies over the figure and the name strip.
  c.fill(rounded_rect(box.grown(-4), 18).shell(3), tone.lighter(0.45f));
}

}  // namespace

void add_ui_sprites(SpriteList& list) {
  list.push_back({"ui_panel", 96, 96, draw_panel, {0.5f, 0.5f}, {24, 24, 24, 24}});
  list.push_back(
      {"ui_button", 192, 64, [](Canvas& c) { draw_button(c, ButtonState::normal); }, {0.5f, 0.5f}, {24, 24, 24, 24}});
  list.push_back({"ui_button_highlight",
                  192,
                  64,
                  [](Canvas& c) { draw_button(c, ButtonState::highlight); },
                  {0.5f, 0.5f},
                  {24, 24, 24, 24}});
  list.push_back({"ui_button_pressed",
                  192,
                  64,
                  [](Canvas& c) { draw_button(c, ButtonState::pressed); },
                  {0.5f, 0.5f},
                  {24, 24, 24, 24}});
  list.push_back({"ui_slider_track", 256, 24, draw_slider_track, {0.5f, 0.5f}, {12, 8, 12, 8}});
  list.push_back({"ui_slider_fill", 256, 24, draw_slider_fill, {0.0f, 0.5f}, {12, 8, 12, 8}});
  list.push_back({"ui_slider_handle", 40, 40, draw_slider_handle});
  list.push_back({"ui_health_bar_back", 256, 32, draw_health_back, {0.0f, 0.5f}, {14, 14, 14, 14}});
  list.push_back({"ui_health_bar_fill", 256, 32, draw_health_fill, {0.0f, 0.5f}, {14, 14, 14, 14}});
  list.push_back({"ui_lock", 64, 64, draw_lock});
  list.push_back({"ui_check", 64, 64, draw_check});
  list.push_back({"ui_level_tile", 128, 128, draw_level_tile, {0.5f, 0.5f}, {28, 28, 28, 28}});
  list.push_back({"ui_touch_stick_base", 192, 192, draw_stick_base});
  list.push_back({"ui_touch_stick_knob", 96, 96, draw_stick_knob});
  list.push_back({"ui_touch_button", 128, 128, draw_touch_button});
  // Plain function pointers, so a symbol's shape isn't built until its icon is painted.
  const std::pair<const char*, Shape (*)()> icons[] = {
      {"pause", pause_symbol}, {"jump", jump_symbol}, {"reload", reload_symbol}, {"fire", fire_symbol},
      {"swap", swap_symbol},   {"use", use_symbol},   {"left", left_symbol},     {"right", right_symbol},
  };
  for (const auto& [name, symbol_of] : icons) {
    Shape (*symbol)() = symbol_of;  // lambdas cannot capture structured bindings before clang 16
    list.push_back({std::string("ui_icon_") + name, 64, 64, [symbol](Canvas& c) { draw_icon(c, symbol()); }});
  }
  for (int hero = 0; hero < 3; ++hero) {
    // Names count from 1 while the looks are indexed from 0, so character_looks() must hold at
    // least three entries. hero is captured by value because the loop is over when the card is
    // drawn.
    list.push_back({"ui_character_card" + std::to_string(hero + 1), 256, 320,
                    [hero](Canvas& c) { draw_character_card(c, character_looks()[static_cast<std::size_t>(hero)]); }});
  }
}

}  // namespace assetgen
