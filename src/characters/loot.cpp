/*
 * Holds what a pickup contains and shows its icon. Creation passes the authored values through
 * InitLoot, the same call WeaponInventory::Swap uses to put a different weapon into an existing
 * loot, so both ways set contents and icon alike.
 */
#include "characters/loot.h"

#include "audio/sound_controller.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/type_registry.h"

namespace game {

void Loot::OnCreate() {
  // Looked up before InitLoot, which puts the weapon's sprite on it.
  lootIcon_ = GetGameObject().GetComponent<engine::SpriteRenderer>();
  InitLoot(authoredWeapon_, authoredCartridgesTotal_, authoredCartridgesInMagazine_);
}

void Loot::InitLoot(const GameBalance::WeaponItem* weapon, int cartridgesTotal, int cartridgesInMagazine) {
  // One count above 0 keeps the loot: an empty reserve with 5 in the magazine stays.
  if (cartridgesTotal == 0 && cartridgesInMagazine == 0) {
    engine::Destroy(GetGameObject());
    return;
  }
  weapon_ = weapon;
  cartridgesTotal_ = cartridgesTotal;
  cartridgesInMagazine_ = cartridgesInMagazine;
  if (engine::SpriteRenderer* icon = lootIcon_.Get(); icon && weapon) icon->SetSprite(weapon->WeaponIcon());
}

void Loot::PlayLootSound() {
  if (SoundController::Instance()) SoundController::PlaySound(&TakeSound);
}

void Loot::DescribeFields(engine::Fields<Loot>& f) {
  f.Add("weapon", &Loot::authoredWeapon_)
      .Add("cartridgesTotal", &Loot::authoredCartridgesTotal_)
      .Add("cartridgesInMagazine", &Loot::authoredCartridgesInMagazine_)
      .Add("TakeSound", &Loot::TakeSound);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Loot>("Loot");
}

}  // namespace game
