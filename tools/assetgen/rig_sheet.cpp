/*
 * Collects character part sprites and assembles them into one contact sheet, with a cell for every
 * look. add() has to receive the parts before write() runs, since write() looks them up by name
 * and throws on a gap. Positions flow from the ground point through the body's pivot to the neck
 * and shoulders, and from a shoulder to its elbow. The PNG is written last, so a missing part
 * leaves no half-made picture.
 */
#include "rig_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "character_art.h"
#include "png_writer.h"
#include "stroke_font.h"

namespace assetgen {
namespace {

// These suffixes must cover the names that draw_arm and draw_figure ask for, or add() would drop a
// sprite they need.
constexpr const char* rig_parts[] = {"body", "head", "shoulder_front", "shoulder_back", "forearm", "forearm_outline"};

constexpr int cell_width = 200;
constexpr int cell_height = 270;
constexpr int label_height = 18;
constexpr float zoom = 2.0f;

// A pose that shows both joints of both arms working: counter-clockwise on
// screen from pointing forwards.
constexpr float degrees = pi / 180.0f;
constexpr float front_lift = -45.0f * degrees;
constexpr float back_lift = -150.0f * degrees;
// Added to the upper arm's lift, so the forearms point at -25 degrees in front and -130 at the
// back.
constexpr float elbow_bend = 20.0f * degrees;
// The far forearm shares the near one's sprite; the game darkens it to match
// the far shoulder.
constexpr Colour far_side_tint = palette::white.darker(far_side_shade);

bool is_rig_part(const std::string& name) {
  for (const CharacterLook& look : character_looks()) {
    for (const char* suffix : rig_parts) {
      if (name == look.name + "_" + suffix) return true;
    }
  }
  return false;
}

}  // namespace

void RigSheet::add(const SpriteSpec& entry, const Canvas& sprite) {
  if (!is_rig_part(entry.name)) return;
  // Turns the pivot from fractions measured from the bottom left into pixels from the top left. In
  // a sprite 100 high, a pivot.y of 0.25 becomes y = 75.
  const Vec2 pivot{entry.pivot.x * static_cast<float>(entry.width),
                   (1.0f - entry.pivot.y) * static_cast<float>(entry.height)};
  // A second sprite with the same name replaces the first.
  parts_.insert_or_assign(entry.name, Part{sprite, pivot});
}

const RigSheet::Part& RigSheet::part(const std::string& name) const {
  const auto found = parts_.find(name);
  if (found == parts_.end()) throw std::runtime_error("rig sheet: no sprite " + name);
  return found->second;
}

void RigSheet::draw_arm(Canvas& sheet, const std::string& who, const std::string& side, Vec2 shoulder, float lift,
                        Colour tint, bool outlined) const {
  const Part& upper = part(who + "_shoulder_" + side);
  // Finds where the upper arm's elbow lands after turning and zooming. The negated lift pairs with
  // the plain lift passed to draw_sprite below; changing one sign alone would tear the elbow from
  // the shoulder sprite.
  const Vec2 elbow = shoulder + rotated(joint::shoulder_elbow - upper.pivot, -lift) * zoom;
  const float forearm_angle = lift + elbow_bend;
  // The outline goes beneath both arm pieces, so the upper arm covers it at the elbow instead of
  // being crossed by a line.
  if (outlined) {
    const Part& outline = part(who + "_forearm_outline");
    sheet.draw_sprite(outline.sprite, outline.pivot, elbow, zoom, forearm_angle);
  }
  sheet.draw_sprite(upper.sprite, upper.pivot, shoulder, zoom, lift);
  const Part& forearm = part(who + "_forearm");
  // Tints the forearm alone, because the shoulder already has a sprite of its own for each side.
  sheet.draw_sprite(forearm.sprite, forearm.pivot, elbow, zoom, forearm_angle, tint);
}

void RigSheet::draw_figure(Canvas& sheet, const std::string& who, Vec2 ground) const {
  const Part& body = part(who + "_body");
  // Maps a point in body sprite pixels to the sheet: a joint 10 pixels above the pivot lands 20
  // above the ground at this zoom.
  const auto on_body = [&](Vec2 body_point) { return ground + (body_point - body.pivot) * zoom; };
  // Paints from far to near: back arm, body, head, front arm. Another order would put the far arm
  // over the chest or the near one behind it.
  draw_arm(sheet, who, "back", on_body(joint::body_back_shoulder), back_lift, far_side_tint, false);
  sheet.draw_sprite(body.sprite, body.pivot, ground, zoom, 0.0f);
  const Part& head = part(who + "_head");
  sheet.draw_sprite(head.sprite, head.pivot, on_body(joint::body_neck), zoom, 0.0f);
  draw_arm(sheet, who, "front", on_body(joint::body_front_shoulder), front_lift, palette::white, true);
}

void RigSheet::write(const std::filesystem::path& file) const {
  const std::vector<CharacterLook>& looks = character_looks();
  // Three looks would give a sheet of 600 by 288, with the bottom 18 rows for the names.
  Canvas sheet(static_cast<int>(looks.size()) * cell_width, cell_height + label_height);
  sheet.fill(rect(Box{0, 0, static_cast<float>(sheet.width()), static_cast<float>(sheet.height())}),
             palette::night_blue);
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const float x = static_cast<float>(static_cast<int>(i) * cell_width);
    sheet.fill(rect(Box::from_size(x + 2, 2, cell_width - 4, cell_height - 4)).shell(1.0f),
               palette::white.with_alpha(0.12f));
    // The floor line the body's pivot stands on.
    const Vec2 ground{x + cell_width * 0.42f, cell_height - 14.0f};
    sheet.fill(rect(Box{x + 14, ground.y, x + cell_width - 14, ground.y + 1}), palette::white.with_alpha(0.25f));
    draw_figure(sheet, looks[i].name, ground);
    const float text_height = 7.0f;
    const float text_width = StrokeFont::width(looks[i].name, text_height);
    sheet.fill(
        StrokeFont::text(looks[i].name, {x + (cell_width - text_width) * 0.5f, cell_height + 4.0f}, text_height, 0.2f),
        palette::white.with_alpha(0.85f));
  }
  write_png(sheet, file);
}

}  // namespace assetgen
