/*
 * Paints the crate, barrel, mine, health kit, loot box, exit and switch, and registers them as
 * sprite specs whose draw callbacks run later on a canvas they are given. Crates and barrels come
 * in four stages from one draw function. Their damage is drawn from generators restarted from the
 * same seed at every stage, so a higher stage repeats the lower stage's marks before adding its
 * own. Within a draw function the order of calls is the paint order, so later shapes cover earlier
 * ones.
 */
#include <cmath>
#include <string>

#include "decor.h"
#include "random.h"
#include "sprite_catalogue.h"
#include "stable_math.h"
#include "stroke_font.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

constexpr Colour plank = Colour::hex(0xc08a4e);
constexpr Colour barrel_red = Colour::hex(0xd2452f);
constexpr Colour military = Colour::hex(0x5f7240);
constexpr Colour exit_green = Colour::hex(0x3ddc84);

// Cracks and missing chunks accumulate: each stage keeps the previous stage's damage.
struct Damage {
  // From 0 for intact to 3 for nearly destroyed; it multiplies or bounds the loops that add
  // damage.
  int stage;
  // Must stay the same across the stages of one prop, or the marks would jump about as it takes
  // hits.
  std::uint64_t seed;
};

// Draws stage * per_stage cracks, so a crate with 2 per stage shows 0, 2, 4 and 6. Each crack uses
// up its random numbers in a fixed order, so an extra or reordered draw in this loop moves all the
// cracks after it.
void draw_cracks(ToonPainter& toon, const Damage& damage, const Box& area, int per_stage, Colour split) {
  Random random(damage.seed);
  for (int i = 0; i < damage.stage * per_stage; ++i) {
    Vec2 p{random.range(area.x0, area.x1), random.range(area.y0, area.y1)};
    float angle = random.range(0.0f, 2.0f * pi);
    const int joints = 2 + random.below(2);
    for (int j = 0; j < joints; ++j) {
      // The heading drifts by at most 0.7 radians, about 40 degrees, per joint, so a crack wanders
      // without doubling back at once.
      angle += random.range(-0.7f, 0.7f);
      const Vec2 q = p + Vec2{stable::cos(angle), stable::sin(angle)} * random.range(7.0f, 12.0f);
      // A light edge beside the dark split reads as a broken surface rather than a scribble.
      toon.canvas().fill(capsule(p + Vec2{0.8f, 1.0f}, q + Vec2{0.8f, 1.0f}, 0.7f), split);
      // Each joint is thinner than the last: 1.8, then 1.4, then 1.0 when there is a third.
      toon.seam(p, q, 1.8f - 0.4f * static_cast<float>(j));
      p = q;
    }
  }
}

// Cuts stage - 1 bites from the left or right side, so stages 0 and 1 keep the whole outline,
// stage 2 loses one piece and stage 3 two. The altered seed gives the bites a different random
// sequence from the cracks.
Shape chipped(const Shape& whole, const Damage& damage, const Box& area) {
  Random random(damage.seed ^ 0xc41bu);
  Shape result = whole;
  for (int i = 1; i < damage.stage; ++i) {
    // Bites come out of the rim, where hits land.
    const bool left = random.unit() < 0.5f;
    // Staying 6 pixels away from the top and bottom of the area keeps the bite's centre off the
    // corners.
    const Vec2 at{left ? area.x0 : area.x1, random.range(area.y0 + 6, area.y1 - 6)};
    const float r = random.range(10.0f, 14.0f);
    // Points from the rim towards the middle, so one set of polygon offsets serves both sides.
    const float in = left ? 1.0f : -1.0f;
    // The notch starts 2 pixels outside the rim so that no sliver of edge survives. On a left rim
    // at x = 3 with r = 10, its corners lie at x = 1, 13, 7, 11 and 1.
    result = result - polygon({{at.x - in * 2, at.y - r},
                               {at.x + in * r, at.y - r * 0.3f},
                               {at.x + in * r * 0.4f, at.y},
                               {at.x + in * r * 0.8f, at.y + r * 0.5f},
                               {at.x - in * 2, at.y + r}});
  }
  return result;
}

// Planks, brace and frame are intersected with the chipped body, so a bite goes through all of
// them and not just the base coat.
void draw_crate(Canvas& c, const Damage& damage) {
  ToonPainter toon(c, 2.2f);
  const Box box{3, 3, 61, 61};
  const Shape body = chipped(rounded_rect(box, 2), damage, box);
  toon.flat(body, plank.darker(0.3f));
  for (int i = 0; i < 3; ++i) {
    // Planks start at 10, 25 and 40 and are 13 tall, which leaves a 2 pixel gap for the seam at y
    // + 13.5.
    const float y = 10.0f + 15.0f * static_cast<float>(i);
    c.fill(body & rect(Box{10, y, 54, y + 13}), plank.darker(0.06f * static_cast<float>(i)));
    toon.seam({10, y + 13.5f}, {54, y + 13.5f}, 1.2f);
  }
  const Shape brace = capsule({13, 50}, {51, 14}, 4.5f) & body;
  toon.part(brace, plank.lighter(0.1f));
  const Shape frame = body - rect(Box{10, 10, 54, 54});
  c.fill(frame, plank.lighter(0.15f));
  c.fill(frame & rect(Box{0, 56, 64, 64}), plank.darker(0.25f));
  // Both outlines are joined into one fill, so the translucent ink is not laid twice where a bite
  // brings the outer edge to the inner one.
  c.fill(body.shell(1.0f) | rect(Box{10, 10, 54, 54}).shell(2.0f), palette::ink.with_alpha(0.9f));
  for (Vec2 nail : {Vec2{7, 7}, Vec2{57, 7}, Vec2{7, 57}, Vec2{57, 57}}) draw_bolt(toon, nail, 1.7f);
  draw_cracks(toon, damage, Box{12, 12, 52, 52}, 2, plank.lighter(0.45f));
}

void draw_barrel(Canvas& c, const Damage& damage) {
  ToonPainter toon(c, 2.2f);
  const Box box{5, 3, 43, 61};
  const Shape body = chipped(rounded_rect(box, 6), damage, box);
  // Scorches the paint by 0.12 per stage, up to 0.36; hoops, dents and crack edges derive from
  // this colour and darken with it.
  const Colour paint = barrel_red.darker(0.12f * static_cast<float>(damage.stage));
  toon.part(body, paint);
  for (float y : {14.0f, 50.0f}) {
    const Shape rim = body & rect(Box{0, y - 2.5f, 48, y + 2.5f});
    c.fill(rim, paint.darker(0.35f));
    c.fill(rim.shell(1.0f), palette::ink.with_alpha(0.8f));
  }
  // Dents have their own sequence, so changing their number or their draws leaves cracks and bites
  // where they are.
  Random random(damage.seed ^ 0xde47u);
  for (int i = 0; i < damage.stage; ++i) {
    const Vec2 dent{random.range(12, 36), random.range(8, 58)};
    c.fill(ellipse(dent, {4.5f, 3}) & body, paint.darker(0.4f));
    // The highlight sits one pixel up and left of the dent, which makes it look pressed in.
    c.fill(ellipse(dent + Vec2{-1, -1}, {2.5f, 1.5f}) & body, paint.lighter(0.3f).with_alpha(0.6f));
  }
  // Growing the diamond by a pixel also rounds its corners, as the distance around a corner is
  // circular.
  const Shape sign = polygon({{24, 21}, {34, 32}, {24, 43}, {14, 32}}).grown(1.0f);
  toon.flat(sign, palette::hazard_yellow);
  c.fill(StrokeFont::text("!", {17.5f, 25}, 13, 0.22f), palette::ink);
  draw_cracks(toon, damage, Box{12, 10, 36, 54}, 1, paint.lighter(0.35f));
  if (damage.stage == 3) {
    // Leaking: a hole and a drip of fuel.
    toon.flat(ellipse({30, 46}, {3, 2.5f}), palette::ink);
    toon.flat(capsule({30, 49}, {30, 57}, 1.6f), Colour::hex(0x9cc83c));
  }
}

// A low pressure plate the feet walk onto; the hazard stripes read against
// dark ground as well as against grass.
void draw_mine(Canvas& c, bool armed) {
  ToonPainter toon(c, 1.6f);
  const Colour light = armed ? Colour::hex(0xff4a3d) : Colour::hex(0xc8322a);
  // The rectangle keeps the upper half of the ellipse as a dome; the plate drawn next starts at 7
  // and overlaps its cut edge at 8.
  toon.part(ellipse({20, 8}, {8, 4}) & rect(Box{0, 0, 40, 8}), palette::gunmetal);
  toon.flat(rounded_rect(Box{2, 7, 38, 13}, 2), palette::hazard_yellow);
  for (float x : {7.0f, 13.0f, 19.0f, 25.0f, 31.0f}) toon.seam({x, 8.0f}, {x + 3.0f, 12.0f}, 1.6f);
  // Arming changes nothing but the lamp, so the two sprites can be swapped in place without the
  // mine shifting.
  draw_lamp(toon, {20, 5}, armed ? 2.4f : 2.0f, light, armed ? 6.0f : 0.0f);
}

void draw_health(Canvas& c) {
  ToonPainter toon(c, 2.2f);
  // The handle goes first so that the case, starting at y = 10, hides its lower edge.
  toon.flat(rounded_rect(Box{17, 4, 31, 12}, 3).shell(3.0f), palette::dark_steel);
  toon.part(rounded_rect(Box{4, 10, 44, 44}, 5), Colour::hex(0xf2f2f0));
  const Shape cross = rect(Box{20, 15, 28, 39}) | rect(Box{12, 23, 36, 31});
  toon.flat(cross, palette::alarm_red);
  // Lights just the top 5 pixels of the upright bar, from 15 to 20.
  c.fill(cross & rect(Box{0, 0, 48, 20}), palette::white.with_alpha(0.3f));
}

void draw_loot_box(Canvas& c) {
  ToonPainter toon(c, 2.2f);
  toon.part(rounded_rect(Box{3, 9, 45, 44}, 3), military);
  // The lid is one pixel wider than the case on both sides and covers its top edge.
  toon.part(rounded_rect(Box{2, 6, 46, 15}, 2.5f), military.lighter(0.12f));
  for (float x : {8.0f, 40.0f}) toon.flat(rect(Box{x - 3, 15, x + 3, 44}), military.darker(0.3f));
  toon.flat(rounded_rect(Box{20, 12, 28, 19}, 1.5f), palette::hazard_yellow);
  // A cartridge stencil says "weapon" at any size.
  const Shape round = capsule({18, 31}, {31, 31}, 4.0f) | polygon({{31, 27}, {37, 31}, {31, 35}});
  c.fill(round, palette::hazard_yellow.darker(0.1f));
  c.fill(rect(Box{21, 26, 23, 36}), military.darker(0.1f));
}

void draw_exit(Canvas& c) {
  ToonPainter toon(c, 2.5f);
  const Box opening{14, 44, 82, 156};
  toon.part(rounded_rect(Box{6, 36, 90, 158}, 10), palette::gunmetal);
  c.fill(rounded_rect(opening, 6), radial_gradient({48, 104}, 60, Colour::hex(0xe6fff1), exit_green.darker(0.45f)));
  for (int i = 0; i < 3; ++i) {
    const float r = 12.0f + 12.0f * static_cast<float>(i);
    // Rings of radius 12, 24 and 36 start 0.4 radians apart and span 3.6, which gives a swirl. The
    // opening is 34 pixels wide on either side of the centre, so the largest ring needs the clip.
    c.fill(arc({48, 104}, r, 3.0f, 0.4f * static_cast<float>(i), 0.4f * static_cast<float>(i) + 3.6f) &
               rounded_rect(opening, 6),
           palette::white.with_alpha(0.45f));
  }
  c.fill(rounded_rect(opening, 6).shell(2.5f), palette::ink);
  toon.flat(rounded_rect(Box{14, 4, 82, 32}, 4), Colour::hex(0x153826));
  const float text_height = 16.0f;
  // The measured width centres the word on x = 48; measuring and drawing must use the same height.
  const float width = StrokeFont::width("EXIT", text_height);
  const Shape letters = StrokeFont::text("EXIT", {48 - width * 0.5f, 10}, text_height, 0.2f);
  // The glow goes under the letters, so it must come before their fill.
  toon.glow(letters, exit_green, 4);
  c.fill(letters, exit_green.lighter(0.5f));
  toon.flat(rect(Box{45, 32, 51, 37}), palette::dark_steel);
}

void draw_switch(Canvas& c) {
  ToonPainter toon(c, 2.0f);
  toon.part(rounded_rect(Box{4, 10, 28, 46}, 4), palette::gunmetal);
  toon.flat(rounded_rect(Box{11, 24, 21, 40}, 3), palette::ink.lighter(0.15f));
  toon.part(capsule({16, 34}, {24, 12}, 2.4f), palette::steel);
  toon.flat(circle({24.5f, 10.5f}, 4.5f), palette::alarm_red);
  c.fill(circle({23, 9}, 1.6f), palette::white.with_alpha(0.7f));
  draw_lamp(toon, {9.5f, 16}, 2.2f, palette::glow_green, 3.0f);
}

// Appends four specs: the plain name for stage 0, then for example crate_damaged1 to
// crate_damaged3.
void add_damage_series(SpriteList& list, const std::string& name, int width, int height,
                       void (*draw)(Canvas&, const Damage&), std::uint64_t seed) {
  for (int stage = 0; stage <= 3; ++stage) {
    list.push_back({stage == 0 ? name : name + "_damaged" + std::to_string(stage),
                    width,
                    height,
                    [draw, stage, seed](Canvas& c) {
                      // Stage and seed are captured by value because the callback runs after this
                      // loop has ended.
                      draw(c, {stage, seed});
                    },
                    {0.5f, 0.0f}});
  }
}

}  // namespace

void add_prop_sprites(SpriteList& list) {
  add_damage_series(list, "crate", 64, 64, draw_crate, 0xc7a7e);
  add_damage_series(list, "barrel", 48, 64, draw_barrel, 0xba77e1);
  // The plate's lower edge is at y = 13 of 14, so a pivot of 0.07, about one pixel up, puts it on
  // the ground.
  list.push_back({"mine", 40, 14, [](Canvas& c) { draw_mine(c, false); }, {0.5f, 0.07f}});
  list.push_back({"mine_armed", 40, 14, [](Canvas& c) { draw_mine(c, true); }, {0.5f, 0.07f}});
  list.push_back({"health", 48, 48, draw_health, {0.5f, 0.0f}});
  list.push_back({"loot_box", 48, 48, draw_loot_box, {0.5f, 0.0f}});
  list.push_back({"exit", 96, 160, draw_exit, {0.5f, 0.0f}});
  // Leaves out the pivot and so takes the default centre, unlike the props that stand on their
  // base.
  list.push_back({"switch", 32, 48, draw_switch});
}

}  // namespace assetgen
