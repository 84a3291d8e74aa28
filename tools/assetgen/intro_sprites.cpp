/*
 * Paints and registers the three pictures of the menu intro. The title and emblem use fixed
 * coordinates that match their registered sizes, while the streak takes its measures from the
 * canvas. Each picture is a separate sprite, so nothing here depends on the order in which they
 * are drawn.
 */
#include "lettering.h"
#include "sprite_catalogue.h"
#include "stable_math.h"

namespace assetgen {
namespace {

// The start menu's intro: the title, a light streak that sweeps under it and
// a target emblem that spins in behind it.
constexpr Colour title_gold = Colour::hex(0xffd25e);
constexpr Colour streak_white = Colour::hex(0xfff4d6);

void draw_title(Canvas& c) {
  // 600 is the middle of the 1200 pixel sprite. This line spans 14 to 98 and the next 130 to 174,
  // which leaves room for their outlines and shadows.
  draw_centered_text(c, "BRASSFALL", 600, 14, 84, title_gold);
  draw_centered_text(c, "SIDE-VIEW ACTION", 600, 130, 44, palette::white);
}

void draw_streak(Canvas& c) {
  const Vec2 centre{static_cast<float>(c.width()) * 0.5f, static_cast<float>(c.height()) * 0.5f};
  // The centre doubles as the radii, so the ellipse touches all four sides. Fading to the same
  // colour at zero alpha keeps the hue up to the tips.
  c.fill(ellipse(centre, centre), radial_gradient(centre, centre.x, streak_white, streak_white.with_alpha(0.0f)), 2.0f);
}

void draw_emblem(Canvas& c) {
  const Vec2 centre{128, 128};
  c.fill(circle(centre, 120).shell(10), palette::alarm_red.with_alpha(0.85f));
  c.fill(circle(centre, 78).shell(6), palette::alarm_red.with_alpha(0.6f));
  for (int i = 0; i < 4; ++i) {
    const float angle = pi * 0.5f * static_cast<float>(i);
    const Vec2 out{stable::cos(angle), stable::sin(angle)};
    // The arms start 40 pixels out, which leaves a gap round the central dot.
    c.fill(capsule(centre + out * 40, centre + out * 126, 6), palette::alarm_red.with_alpha(0.85f));
  }
  c.fill(circle(centre, 10), palette::alarm_red);
}

}  // namespace

void add_intro_sprites(SpriteList& list) {
  list.push_back({"ui_intro_title", 1200, 200, draw_title});
  list.push_back({"ui_intro_streak", 512, 32, draw_streak});
  list.push_back({"ui_intro_emblem", 256, 256, draw_emblem});
}

}  // namespace assetgen
