/*
 * Paints the advert card and adds it to the sprite list as a size and a draw function, so nothing
 * is drawn until the catalogue's user calls that function with a canvas. Drawing goes from back to
 * front: sky and stars, planet, rocket, then lettering, button and badge, each covering what came
 * before. The random sources start from fixed seeds, so the order of the draws from them is part
 * of the picture.
 */
#include <cmath>

#include "lettering.h"
#include "random.h"
#include "sprite_catalogue.h"
#include "stable_math.h"
#include "stroke_font.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

// The card the built-in interstitial shows: a made-up game of our own.
constexpr float card_width = 960.0f;
constexpr float card_height = 540.0f;
constexpr Colour orchard_green = Colour::hex(0x4cc25a);
constexpr Colour fruit_red = Colour::hex(0xff5a4e);
constexpr Colour title_yellow = Colour::hex(0xffd447);
constexpr Colour button_orange = Colour::hex(0xff8a2b);

void draw_planet(ToonPainter& toon) {
  Canvas& c = toon.canvas();
  const Vec2 centre{700, 860};
  const float radius = 520;
  c.fill(circle(centre, radius + 30), Colour::hex(0x8ef0c0).with_alpha(0.25f), 50);
  Random random(0x0c4a2d);
  // Trees stand on the rim, leaning outwards from the planet's centre.
  for (int i = 0; i < 11; ++i) {
    // Tree 5 stands at the top and the outer ones 0.425 rad to either side, before a small jitter.
    const float angle = pi * 0.5f + (static_cast<float>(i) - 5.0f) * 0.085f + random.range(-0.02f, 0.02f);
    // The sine is negated because y grows downwards; the rim's top is at y 860 - 520 = 340.
    const Vec2 up{stable::cos(angle), -stable::sin(angle)};
    const Vec2 foot = centre + up * (radius - 6);
    const float size = random.range(34, 52);
    toon.part(capsule(foot, foot + up * size * 1.2f, size * 0.12f), Colour::hex(0x7a4b2a));
    const Vec2 crown = foot + up * size * 1.6f;
    toon.part(circle(crown, size * 0.62f), orchard_green.darker(random.range(0.0f, 0.2f)));
    for (int f = 0; f < 4; ++f) {
      const Vec2 at = crown + Vec2{random.signed_unit(), random.signed_unit()} * size * 0.38f;
      toon.flat(circle(at, size * 0.1f), fruit_red);
    }
  }
  // Painted after the trees to hide their feet, which start 6 units inside the rim.
  toon.part(circle(centre, radius), Colour::hex(0x3aa35a));
  // Subtracting the same disc moved right and down leaves a bright crescent at the upper left.
  c.fill(circle(centre, radius) - circle(centre + Vec2{40, 30}, radius), Colour::hex(0x9df08f).with_alpha(0.6f));
}

void draw_rocket(ToonPainter& toon) {
  Canvas& c = toon.canvas();
  const Vec2 pivot{200, 330};
  const float tilt = -0.6f;
  // The parts are laid out flat with the nose to the right and turned together, so each new part
  // must go through this too.
  const auto place = [&](const Shape& s) { return s.rotated(pivot, tilt); };
  c.fill(place(polygon({{150, 318}, {100, 330}, {150, 342}})), title_yellow, 6);
  c.fill(place(polygon({{152, 322}, {122, 330}, {152, 338}})), palette::white, 3);
  toon.part(place(polygon({{165, 300}, {185, 318}, {185, 342}, {165, 360}, {160, 345}, {160, 315}})), fruit_red);
  toon.part(place(ellipse({205, 330}, {52, 20})), Colour::hex(0xe8edf7));
  toon.part(place(polygon({{245, 316}, {275, 330}, {245, 344}}).grown(2)), fruit_red);
  toon.flat(place(circle({215, 330}, 9)), Colour::hex(0x5ec8ff));
}

void draw_advert(Canvas& c) {
  ToonPainter toon(c, 3.5f);
  c.fill(rect(Box{0, 0, card_width, card_height}),
         vertical_gradient(0, Colour::hex(0x1a1446), card_height, Colour::hex(0x2b6f8f)), 0.001f);
  Random random(0xad5);
  for (int i = 0; i < 140; ++i) {
    c.fill(circle({random.range(0, card_width), random.range(0, card_height)}, random.range(0.6f, 2.0f)),
           palette::white.with_alpha(random.range(0.3f, 0.9f)));
  }
  draw_planet(toon);
  draw_rocket(toon);
  draw_centered_text(c, "ORBIT ORCHARD", 480, 64, 52, title_yellow);
  draw_centered_text(c, "PICK FRUIT AMONG THE STARS", 480, 150, 20, palette::white);
  const Box button{190, 410, 470, 480};
  // The same shape 6 units lower shows below the button as its darker edge.
  toon.flat(rounded_rect(button.translated({0, 6}), 24), button_orange.darker(0.45f));
  toon.part(rounded_rect(button, 24), button_orange);
  draw_centered_text(c, "PLAY FREE", 330, 431, 28, palette::white);
  toon.flat(rounded_rect(Box{890, 16, 944, 44}, 6), palette::black.with_alpha(0.5f));
  c.fill(StrokeFont::text("AD", {903, 23}, 14, 0.2f), palette::white.with_alpha(0.85f));
}

}  // namespace

void add_advert_sprite(SpriteList& list) {
  list.push_back({"ui_advert", static_cast<int>(card_width), static_cast<int>(card_height), draw_advert});
}

}  // namespace assetgen
