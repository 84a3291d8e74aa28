#pragma once

#include <memory>
#include <vector>

#include "characters/weapon_entity.h"
#include "platform/objects/object.h"
#include "platform/reserved_pool.h"

namespace game {

class Character;
class Loot;

// A character's carried weapons in slot order with the one in its hands, and
// the loot within reach: a loot tops up a carried weapon of its kind or fills
// a free slot as soon as it is reached; otherwise it waits there for a swap.
class WeaponInventory {
 public:
  using WeaponList = std::vector<engine::ReservedPool::Owned<WeaponEntity>>;
  // Room for the weapons of a few slots, so that a weapon picked up in play
  // asks the heap for nothing.
  static constexpr std::size_t kWeaponRoomBytes = 2048;

  explicit WeaponInventory(game::Character& owner) : owner_(owner), weaponRoom_(kWeaponRoomBytes) {}
  WeaponInventory(const WeaponInventory&) = delete;
  WeaponInventory& operator=(const WeaponInventory&) = delete;

  // Room for the weapons of that many slots and their routines, so that taking
  // loot into one asks the heap for nothing.
  void MakeRoom(int slots);
  // Selected, with a full reserve.
  void TakeStartingWeapon(const GameBalance::WeaponItem* item);
  // The weapons' cool-downs and reloads run on the launcher, which outlives
  // the inventory.
  void PutAway();

  const WeaponList& Weapons() const { return weapons_; }
  int CurrentWeaponIndex() const { return currentWeaponIndex_; }
  WeaponEntity* SelectedWeapon() const { return selectedWeapon_; }
  // The next slot, back to the first after the last.
  void SelectNext();
  // Logs "Invalid weapon index" for a slot outside the inventory; the switch
  // sound plays only when the weapon changes.
  void SelectByIndex(int index);
  // Logs "Weapon[name] not found" for an item not carried.
  void SelectByItem(const GameBalance::WeaponItem* item);

  // The feet reached `loot`: it is taken at once when it can be, and stays in
  // reach otherwise.
  void LootReached(Loot& loot, int slots);
  void LootLeft(const Loot& loot);
  // The nearest loot in reach that was not taken: the one a swap would take.
  Loot* LootInInteractionZone() const;
  // Tops up a carried weapon of the loot's kind or takes it into one of
  // `slots`. A full weapon refuses it, which puts it out of reach.
  void TakeLoot(Loot& loot, int slots);
  // The selected weapon for the loot in reach, whose weapon becomes the one put down.
  void Swap();

 private:
  // The previous weapon is put away first, also when it is `weapon` itself.
  void SetSelectedWeapon(WeaponEntity* weapon);
  WeaponEntity* FindWeapon(const GameBalance::WeaponItem* item) const;
  // A weapon entity holding the loot's cartridges.
  engine::ReservedPool::Owned<WeaponEntity> WeaponFromLoot(const Loot& loot);

  game::Character& owner_;
  engine::ReservedPool weaponRoom_;  // before the weapons, which go back to it
  WeaponList weapons_;
  int currentWeaponIndex_ = 0;
  WeaponEntity* selectedWeapon_ = nullptr;
  std::vector<engine::Ref<Loot>> lootInReach_;
};

}  // namespace game
