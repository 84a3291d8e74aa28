#pragma once

#include <string>
#include <vector>

#include "colour.h"
#include "toon_painter.h"

namespace assetgen {

enum class Headgear { spiky_hair, ponytail, beard, helmet, beret, gas_mask, robot };
enum class Outfit { vest, sash, armour, fatigues, chassis };

struct CharacterLook {
  std::string name;
  Headgear headgear;
  Outfit outfit;
  float build;  // torso width relative to the standard figure
  Colour skin;
  Colour hair;
  Colour suit;
  Colour trousers;
  Colour accent;
  Colour boots;
  Colour hands;
};

// The three heroes first, then the enemies: pistol soldier, rifleman, grenadier, robot.
const std::vector<CharacterLook>& character_looks();

// Each part is drawn in its own sprite's pixel frame (see the catalogue's sizes);
// a view on the canvas places and scales it.
inline constexpr int body_width = 60, body_height = 90;
inline constexpr int head_size = 40;
inline constexpr int arm_width = 50, arm_height = 16;
inline constexpr int leg_width = 20, leg_height = 48;
// The arm in two animatable pieces: the upper arm ("shoulder") and the forearm with the hand.
inline constexpr int shoulder_width = 36, shoulder_height = 22;
inline constexpr int forearm_width = 40, forearm_height = 22;
// Room the forearm's outline sprite keeps round the forearm's silhouette, in pixels.
inline constexpr int forearm_outline_margin = 2;
inline constexpr int forearm_outline_width = forearm_width + 2 * forearm_outline_margin;
inline constexpr int forearm_outline_height = forearm_height + 2 * forearm_outline_margin;

// How much darker the limbs on the far side of the body are.
inline constexpr float far_side_shade = 0.25f;

// Where the parts join, in the pixels (y down) of the sprite each name starts with.
// Whoever assembles a figure needs the points on the parent part; each child's
// own point is its pivot.
namespace joint {
inline constexpr Vec2 body_neck{30.0f, 6.0f};
inline constexpr Vec2 body_front_shoulder{31.0f, 17.0f};
// Half hidden behind the torso, a little back and up as the body turns to face right.
inline constexpr Vec2 body_back_shoulder{27.0f, 16.0f};
inline constexpr Vec2 head_neck{20.0f, 36.0f};
inline constexpr Vec2 shoulder_root{11.0f, 11.0f};
inline constexpr Vec2 shoulder_elbow{25.0f, 11.0f};
inline constexpr Vec2 forearm_elbow{9.0f, 11.0f};
inline constexpr Vec2 forearm_outline_elbow =
    forearm_elbow + Vec2{static_cast<float>(forearm_outline_margin), static_cast<float>(forearm_outline_margin)};
}  // namespace joint

void draw_body(ToonPainter& toon, const CharacterLook& look);
void draw_head(ToonPainter& toon, const CharacterLook& look);
void draw_arm(ToonPainter& toon, const CharacterLook& look);
void draw_leg(ToonPainter& toon, const CharacterLook& look);
void draw_shoulder_front(ToonPainter& toon, const CharacterLook& look);
// The far arm's upper arm, in the body's shadow.
void draw_shoulder_back(ToonPainter& toon, const CharacterLook& look);
void draw_forearm(ToonPainter& toon, const CharacterLook& look);
// The forearm's silhouette in the outline colour, grown by the margin: drawn
// behind the forearm it keeps the arm readable where it crosses the body.
void draw_forearm_outline(ToonPainter& toon, const CharacterLook& look);

// The assembled figure in body pixels, head on the neck and an arm forward,
// for portraits. The caller's view maps body pixels to the canvas.
void draw_figure(Canvas& canvas, const CharacterLook& look, Vec2 origin, float scale);

}  // namespace assetgen
