#pragma once

#include "characters/weapon_item.h"
#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A weapon lying in the level with the cartridges that come with it. Its
// trigger collider is on a loot layer; a character walking over it takes it
// or, with a full inventory, may swap it for the weapon in its hands.
//   {"type": "Loot", "weapon": "resources/Rifle.json", "cartridgesTotal": 60, "cartridgesInMagazine": 30,
//    "TakeSound": {"Clip": "sounds/pickup_weapon.wav", "Priority": "Medium"}}
class Loot : public engine::Behaviour {
 public:
  AudioClipPreset TakeSound;

  // With both counts 0 there is nothing left to take: the loot goes away.
  void InitLoot(const GameBalance::WeaponItem* weapon, int cartridgesTotal, int cartridgesInMagazine);
  void PlayLootSound();

  const GameBalance::WeaponItem* Weapon() const { return weapon_; }
  int CartridgesTotal() const { return cartridgesTotal_; }
  int CartridgesInMagazine() const { return cartridgesInMagazine_; }
  engine::SpriteRenderer* LootIcon() const { return lootIcon_.Get(); }

  static void DescribeFields(engine::Fields<Loot>& f);

 protected:
  void OnCreate() override;

 private:
  // What the file sets; InitLoot takes them over when the loot is created.
  const GameBalance::WeaponItem* authoredWeapon_ = nullptr;
  int authoredCartridgesTotal_ = 0;
  int authoredCartridgesInMagazine_ = 0;

  const GameBalance::WeaponItem* weapon_ = nullptr;
  int cartridgesTotal_ = 0;
  int cartridgesInMagazine_ = 0;
  engine::Ref<engine::SpriteRenderer> lootIcon_;
};

}  // namespace game
