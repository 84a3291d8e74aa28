/*
 * Builds the complete sprite list by passing one list through the add functions, whose call order
 * fixes the order of the sprites.
 */
#include "sprite_catalogue.h"

namespace assetgen {

SpriteList sprite_catalogue() {
  SpriteList list;
  add_character_sprites(list);
  add_weapon_sprites(list);
  add_effect_sprites(list);
  add_world_sprites(list);
  add_prop_sprites(list);
  add_background_sprites(list);
  add_tile_sprites(list);
  add_ui_sprites(list);
  add_advert_sprite(list);
  add_menu_sprites(list);
  add_intro_sprites(list);
  return list;
}

}  // namespace assetgen
