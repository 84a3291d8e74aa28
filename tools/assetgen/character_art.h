#pragma once

#include <string>
#include <vector>

#include "colour.h"
#include "toon_painter.h"

namespace assetgen {

enum class Headgear { spiky_hair, ponytail, beard, helmet, robot };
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

// The three heroes first, then the two enemy groups.
const std::vector<CharacterLook>& character_looks();

// Each part is drawn in its own sprite's pixel frame (see the catalogue's sizes);
// a view on the canvas places and scales it.
inline constexpr int body_width = 60, body_height = 90;
inline constexpr int head_size = 40;
inline constexpr int arm_width = 50, arm_height = 16;
inline constexpr int leg_width = 20, leg_height = 48;

void draw_body(ToonPainter& toon, const CharacterLook& look);
void draw_head(ToonPainter& toon, const CharacterLook& look);
void draw_arm(ToonPainter& toon, const CharacterLook& look);
void draw_leg(ToonPainter& toon, const CharacterLook& look);

// The assembled figure in body pixels, head on the neck and an arm forward,
// for portraits. The caller's view maps body pixels to the canvas.
void draw_figure(Canvas& canvas, const CharacterLook& look, Vec2 origin, float scale);

}  // namespace assetgen
