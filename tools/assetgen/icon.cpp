#include "icon.h"

#include <algorithm>

#include "character_art.h"
#include "stable_math.h"
#include "toon_painter.h"

namespace assetgen {
namespace {

// Drawn in a square of this many units; a view scales it to the canvas.
constexpr float design_size = 256.0f;
constexpr Colour brass = Colour::hex(0xe0a93b);

void draw_badge(Canvas& c) {
  const Box box{8, 8, 248, 248};
  c.fill(rounded_rect(box, 48).grown(4), palette::ink);
  c.fill(rounded_rect(box, 48), vertical_gradient(box.y0, Colour::hex(0xff9a3c), box.y1, Colour::hex(0x3a1f5c)));
  c.fill(rounded_rect(box, 48) & circle({128, 150}, 110),
         radial_gradient({128, 150}, 110, Colour::hex(0xffe08a).with_alpha(0.55f),
                         Colour::hex(0xffe08a).with_alpha(0.0f)));
}

// A spent case tumbling: its mouth open towards `tilt`, its base a darker rim.
void draw_casing(ToonPainter& toon, Vec2 centre, float tilt, float length) {
  const Vec2 along{stable::cos(tilt), -stable::sin(tilt)};
  const Vec2 half = along * (length * 0.5f);
  const float radius = length * 0.25f;
  toon.part(capsule(centre - half, centre + half, radius), brass);
  toon.detail(circle(centre - half, radius * 0.75f), brass.darker(0.35f));
  toon.detail(capsule(centre - half * 0.4f + Vec2{-along.y, along.x} * radius * 0.45f,
                      centre + half * 0.6f + Vec2{-along.y, along.x} * radius * 0.45f, radius * 0.25f),
              brass.lighter(0.55f));
}

}  // namespace

void draw_icon(Canvas& canvas) {
  const float scale = static_cast<float>(canvas.width()) / design_size;
  canvas.set_view({0, 0}, scale);
  draw_badge(canvas);
  // Outlines thin out with the size but never vanish on a panel icon.
  const float outline_pixels = std::max(0.8f, 5.0f * scale);
  ToonPainter toon(canvas, outline_pixels);
  // The head sprite's 40 pixels, enlarged to most of the badge.
  const float head_scale = 4.3f;
  canvas.set_view(Vec2{14, 62} * scale, head_scale * scale);
  draw_head(toon, character_looks().front());
  canvas.set_view({0, 0}, scale);
  draw_casing(toon, {206, 62}, 0.9f, 44);
  draw_casing(toon, {222, 132}, -0.5f, 40);
  draw_casing(toon, {200, 200}, 2.3f, 36);
}

}  // namespace assetgen
