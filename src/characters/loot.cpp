#include "characters/loot.h"

#include "audio/sound_controller.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/type_registry.h"
#include "platform/world.h"

namespace game {

void Loot::OnCreate() {
  lootIcon_ = GetGameObject().GetComponent<engine::SpriteRenderer>();
  InitLoot(weapon, cartridgesTotal, cartridgesInMagazine);
}

void Loot::InitLoot(const GameBalance::WeaponItem* weapon, int cartridgesTotal, int cartridgesInMagazine) {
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
  f.Add("weapon", &Loot::weapon)
      .Add("cartridgesTotal", &Loot::cartridgesTotal)
      .Add("cartridgesInMagazine", &Loot::cartridgesInMagazine)
      .Add("TakeSound", &Loot::TakeSound);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Loot>("Loot");
}

}  // namespace game
