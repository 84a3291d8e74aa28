/*
 * Draws the weapons in code and registers each one twice, as a sprite at its own size and as an
 * icon scaled to a shared frame. A table ties each name to a size, a grip point and a draw
 * function, and both registrations run that same function, so a change to a drawing shows up in
 * both. The draw functions work in the pixel coordinates of the table's width and height. Nothing
 * is painted during registration; the list receives callbacks that paint when given a canvas.
 */
#include <algorithm>

#include "sprite_catalogue.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

constexpr Colour grip_brown = Colour::hex(0x6b4328);
constexpr Colour olive = Colour::hex(0x5d6b3a);
constexpr Colour brass = Colour::hex(0xd9a441);
constexpr Colour chrome = Colour::hex(0xc9d3de);

void draw_pistol(ToonPainter& t) {
  t.part(polygon({{7, 11}, {17, 11}, {15, 21}, {6, 21}}).grown(1.5f), grip_brown);
  t.flat(arc({18, 13}, 4, 1.6f, -pi, 0), palette::gunmetal);
  t.part(rounded_rect(Box{5, 8, 30, 13}, 1.5f), palette::gunmetal);
  t.part(rounded_rect(Box{4, 3, 40, 9}, 2), palette::steel);
  for (float x : {8.0f, 11.0f, 14.0f}) t.seam({x, 4.5f}, {x, 7.5f}, 1.0f);
  t.detail(rect(Box{37, 5, 40, 7}), palette::ink);
}

void draw_rifle(ToonPainter& t) {
  t.part(polygon({{3, 9}, {22, 10}, {22, 17}, {6, 21}, {3, 21}}).grown(1.0f), grip_brown);
  t.part(polygon({{40, 15}, {48, 15}, {52, 26}, {45, 27}}).grown(1.0f), palette::gunmetal);
  t.part(polygon({{30, 15}, {36, 15}, {33, 24}, {28, 24}}).grown(1.0f), grip_brown);
  // The barrel goes down before the receiver and the olive section, which then cover its left end
  // at x 66 to 74.
  t.part(rect(Box{66, 9, 93, 13}), palette::dark_steel);
  t.part(rounded_rect(Box{20, 8, 68, 17}, 2), palette::gunmetal);
  t.part(rounded_rect(Box{54, 9, 74, 16}, 2), olive);
  for (float x : {58.0f, 62.0f, 66.0f, 70.0f}) t.seam({x, 11}, {x, 14}, 1.0f);
  t.part(rounded_rect(Box{30, 3, 46, 7}, 1.5f), palette::dark_steel);
  t.flat(rect(Box{89, 7, 94, 14}), palette::dark_steel);
}

void draw_raygun(ToonPainter& t) {
  t.part(polygon({{12, 16}, {22, 16}, {19, 29}, {9, 29}}).grown(1.5f), Colour::hex(0x3b3f6b));
  t.part(polygon({{16, 4}, {24, 9}, {24, 14}, {13, 12}}), Colour::hex(0xe24b6a));
  t.part(ellipse({22, 14}, {17, 8}), Colour::hex(0xe24b6a));
  t.part(rect(Box{36, 11, 52, 17}), chrome);
  for (float x : {38.0f, 43.0f, 48.0f}) {
    // Each ring is 3 wide and stands 3 beyond the barrel above and below (8 to 20 against 11 to
    // 17).
    t.part(rounded_rect(Box{x, 8, x + 3, 20}, 1.2f), brass);
  }
  t.glow(circle({55, 14}, 3), palette::energy_cyan, 4);
  t.flat(circle({55, 14}, 3.5f), palette::energy_cyan.lighter(0.5f));
  t.flat(circle({18, 12}, 3.5f), palette::energy_cyan);
}

void draw_railgun(ToonPainter& t) {
  t.part(polygon({{3, 10}, {20, 10}, {20, 19}, {5, 24}}).grown(1.0f), palette::dark_steel);
  t.part(polygon({{28, 17}, {36, 17}, {33, 27}, {26, 27}}).grown(1.0f), palette::gunmetal);
  t.part(rect(Box{46, 6, 107, 10}), chrome);
  t.part(rect(Box{46, 17, 107, 21}), chrome);
  // The glow fills the gap between the two rails, and the narrower bright strip is laid over it as
  // a core.
  t.glow(rect(Box{48, 12, 104, 15}), palette::energy_cyan, 3);
  t.detail(rect(Box{48, 12.5f, 104, 14.5f}), palette::energy_cyan.lighter(0.6f));
  t.part(rounded_rect(Box{18, 5, 52, 22}, 3), Colour::hex(0x2d5f8f));
  // Drawn after the rails so that each collar, from y 4 to 23, crosses both of them.
  for (float x : {56.0f, 72.0f, 88.0f}) t.part(rounded_rect(Box{x, 4, x + 6, 23}, 1.5f), palette::gunmetal);
  t.flat(rounded_rect(Box{24, 9, 40, 13}, 1), palette::energy_cyan);
}

void draw_grenade_launcher(ToonPainter& t) {
  t.part(polygon({{3, 12}, {18, 12}, {18, 20}, {5, 25}}).grown(1.0f), grip_brown);
  t.part(polygon({{22, 19}, {30, 19}, {27, 31}, {20, 31}}).grown(1.0f), palette::gunmetal);
  t.part(rounded_rect(Box{52, 8, 84, 22}, 3), olive);
  t.part(rect(Box{80, 7, 86, 23}), palette::gunmetal);
  t.part(rounded_rect(Box{16, 9, 54, 20}, 2.5f), palette::gunmetal);
  // Painted over the body and the barrel, hiding the joint where they meet at x 52 to 54. Its
  // centre is (44, 16), the middle of the three chambers below.
  t.part(rounded_rect(Box{32, 4, 56, 28}, 6), palette::dark_steel);
  for (float y : {10.0f, 16.0f, 22.0f}) t.detail(circle({44, y}, 2.2f), palette::ink.with_alpha(0.6f));
  t.part(rounded_rect(Box{60, 3, 68, 8}, 1), palette::dark_steel);
}

void draw_blade(ToonPainter& t) {
  // The glow uses the same outline as the blade and comes first, so the chrome covers all but its
  // spill; edit both point lists together.
  t.glow(polygon({{24, 5}, {74, 6}, {82, 9}, {74, 12}, {24, 13}}), palette::energy_cyan, 4);
  t.part(polygon({{24, 5}, {74, 6}, {82, 9}, {74, 12}, {24, 13}}), chrome);
  t.detail(polygon({{26, 8.2f}, {74, 8.5f}, {79, 9}, {74, 9.6f}, {26, 9.8f}}), palette::energy_cyan.lighter(0.3f));
  t.part(rounded_rect(Box{3, 6.5f, 20, 11.5f}, 2), grip_brown);
  for (float x : {7.0f, 11.0f, 15.0f}) t.seam({x, 7}, {x - 2, 11}, 1.0f);
  // The guard spans x 19 to 25 and covers the joint between the handle, which ends at 20, and the
  // blade, which starts at 24.
  t.part(rounded_rect(Box{19, 2, 25, 16}, 2), brass);
  t.flat(circle({3, 9}, 3), brass);
}

struct WeaponSpec {
  const char* name;
  int width;
  int height;
  // Measured from the top left, with y growing downwards.
  Vec2 grip;  // pixel where the hand holds it
  void (*draw)(ToonPainter&);
};

// Width and height must match the coordinates used in the draw function, since the pivot and the
// icon fit are both computed from them.
constexpr WeaponSpec weapons[] = {
    {"pistol", 44, 24, {11, 15}, draw_pistol},
    {"rifle", 96, 30, {32, 19}, draw_rifle},
    {"raygun", 60, 32, {15, 22}, draw_raygun},
    {"railgun", 112, 30, {30, 22}, draw_railgun},
    {"grenade_launcher", 88, 34, {24, 24}, draw_grenade_launcher},
    {"blade", 84, 18, {11, 9}, draw_blade},
};

constexpr int icon_width = 128;
constexpr int icon_height = 64;

}  // namespace

void add_weapon_sprites(SpriteList& list) {
  for (const WeaponSpec& w : weapons) {
    // Turns the grip into a fraction of the sprite with y measured from the bottom. For the
    // pistol, (11, 15) in 44 by 24 gives (0.25, 0.375).
    const Vec2 pivot{w.grip.x / static_cast<float>(w.width), 1.0f - w.grip.y / static_cast<float>(w.height)};
    list.push_back({std::string("weapon_") + w.name, w.width, w.height,
                    [&w](Canvas& canvas) {
                      ToonPainter toon(canvas, 2.0f);
                      w.draw(toon);
                    },
                    pivot});
  }
  for (const WeaponSpec& w : weapons) {
    list.push_back({std::string("icon_") + w.name, icon_width, icon_height, [&w](Canvas& canvas) {
                      const float margin = 8.0f;
                      // The tighter axis decides the zoom, so the weapon keeps its proportions and
                      // its box stays inside the margins. The pistol gets min(112 / 44, 48 / 24) =
                      // 2, while the railgun is limited by width and gets 1.
                      const float zoom = std::min((icon_width - 2 * margin) / static_cast<float>(w.width),
                                                  (icon_height - 2 * margin) / static_cast<float>(w.height));
                      // Centres the scaled box: the pistol becomes 88 by 48, which leaves offsets
                      // of 20 and 8.
                      canvas.set_view({(icon_width - static_cast<float>(w.width) * zoom) * 0.5f,
                                       (icon_height - static_cast<float>(w.height) * zoom) * 0.5f},
                                      zoom);
                      ToonPainter toon(canvas, 3.0f);
                      w.draw(toon);
                    }});
  }
}

}  // namespace assetgen
