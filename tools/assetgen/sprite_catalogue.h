#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct SpriteSpec {
  std::string name;  // file name without extension
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> draw;
  // Fractions of the size, measured from the bottom left like the engine's world.
  Vec2 pivot{0.5f, 0.5f};
  // Nine-slice borders in pixels: left, bottom, right, top; all zero for plain sprites.
  std::array<int, 4> border{};
};

using SpriteList = std::vector<SpriteSpec>;

void add_character_sprites(SpriteList& list);
void add_weapon_sprites(SpriteList& list);
void add_effect_sprites(SpriteList& list);
void add_world_sprites(SpriteList& list);
void add_prop_sprites(SpriteList& list);
void add_background_sprites(SpriteList& list);
void add_tile_sprites(SpriteList& list);
void add_ui_sprites(SpriteList& list);
void add_advert_sprite(SpriteList& list);
// The level tiles and menu backgrounds, one of each per level.
void add_menu_sprites(SpriteList& list);
void add_intro_sprites(SpriteList& list);

// Everything, in a fixed order.
SpriteList sprite_catalogue();

}  // namespace assetgen
