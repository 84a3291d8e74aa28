/*
 * Moves weapons between slots, hands and loot. Selection goes through SetSelectedWeapon, which
 * puts the old weapon away before the new one is taken up. Loot comes in through LootReached,
 * which lists it and tries to take it; what stays listed is open to Swap. weapons_ owns the
 * weapons and selectedWeapon_ merely points at one, so a weapon has to leave the hands before its
 * slot is overwritten.
 */
#include "characters/weapon_inventory.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "audio/sound_controller.h"
#include "characters/character.h"
#include "characters/loot.h"
#include "core/b.h"
#include "platform/log.h"
#include "platform/objects/transform.h"
#include "platform/objects/world.h"

namespace game {

void WeaponInventory::MakeRoom(int slots) {
  // A negative count becomes 0, since converting it to size_t would ask for an enormous room.
  const auto room = static_cast<std::size_t>(std::max(slots, 0));
  weapons_.reserve(room);
  WeaponEntity::PrewarmRoutines(room);
}

void WeaponInventory::TakeStartingWeapon(const GameBalance::WeaponItem* item) {
  auto weapon = weaponRoom_.Make<WeaponEntity>(&owner_, item);
  // Selected before it joins the list; moving the owning pointer leaves the weapon's address
  // unchanged. currentWeaponIndex_ is not touched, which suits an empty inventory, where the
  // weapon lands in slot 0.
  SetSelectedWeapon(weapon.get());
  weapon->SetCartridgesTotal(item->MaxCartridges());
  weapons_.push_back(std::move(weapon));
}

void WeaponInventory::PutAway() {
  for (const auto& weapon : weapons_) weapon->DeselectWeapon();
}

void WeaponInventory::SetSelectedWeapon(WeaponEntity* weapon) {
  if (selectedWeapon_) selectedWeapon_->DeselectWeapon();
  selectedWeapon_ = weapon;
  weapon->SelectWeapon(&owner_);
}

void WeaponInventory::SelectNext() {
  const int next = currentWeaponIndex_ + 1;
  // With 3 weapons, slot 2 leads to 3, which wraps to 0. With a single weapon, SelectByIndex finds
  // it already in hand and changes nothing.
  SelectByIndex(next < static_cast<int>(weapons_.size()) ? next : 0);
}

void WeaponInventory::SelectByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(weapons_.size())) {
    engine::Log::Error("Invalid weapon index");
    return;
  }
  currentWeaponIndex_ = index;
  WeaponEntity* weapon = weapons_[static_cast<std::size_t>(index)].get();
  if (weapon == selectedWeapon_) return;
  SetSelectedWeapon(weapon);
  if (const GameBalance::SoundSettings* sound = B::Sound()) SoundController::PlaySound(&sound->NextWeaponSound());
}

void WeaponInventory::SelectByItem(const GameBalance::WeaponItem* item) {
  for (std::size_t slot = 0; slot < weapons_.size(); ++slot) {
    if (weapons_[slot]->Weapon() != item) continue;
    // Unlike SelectByIndex, this selects again even a weapon already in hand, which cancels its
    // reload, and plays no switch sound.
    SetSelectedWeapon(weapons_[slot].get());
    currentWeaponIndex_ = static_cast<int>(slot);
    return;
  }
  engine::Log::Error(fmt::format("Weapon[{0}] not found", item ? item->Name() : std::string()));
}

WeaponEntity* WeaponInventory::FindWeapon(const GameBalance::WeaponItem* item) const {
  for (const auto& weapon : weapons_)
    if (weapon->Weapon() == item) return weapon.get();
  return nullptr;
}

engine::ReservedPool::Owned<WeaponEntity> WeaponInventory::WeaponFromLoot(const Loot& loot) {
  auto weapon = weaponRoom_.Make<WeaponEntity>(&owner_, loot.Weapon());
  // Replaces the full magazine a new weapon starts with.
  weapon->SetCartridgesInMagazine(loot.CartridgesInMagazine());
  weapon->SetCartridgesTotal(loot.CartridgesTotal());
  return weapon;
}

void WeaponInventory::LootReached(Loot& loot, int slots) {
  // Loot destroyed while in reach never reports leaving.
  std::erase_if(lootInReach_, [](const engine::Ref<Loot>& inReach) { return !inReach; });
  if (std::find(lootInReach_.begin(), lootInReach_.end(), &loot) == lootInReach_.end())
    lootInReach_.emplace_back(&loot);
  // Listed first, because TakeLoot strikes the loot off again when it is taken or refused by a
  // full weapon.
  TakeLoot(loot, slots);
}

void WeaponInventory::LootLeft(const Loot& loot) { std::erase(lootInReach_, &loot); }

Loot* WeaponInventory::LootInInteractionZone() const {
  const glm::vec2 position = owner_.Position();
  Loot* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (const engine::Ref<Loot>& inReach : lootInReach_) {
    Loot* loot = inReach.Get();
    if (!loot) continue;
    const float distance = glm::distance(glm::vec2(loot->GetTransform().Position()), position);
    // The first loot found is accepted at any distance; on a tie the one listed earlier stays.
    if (nearest && distance >= nearestDistance) continue;
    nearest = loot;
    nearestDistance = distance;
  }
  return nearest;
}

void WeaponInventory::TakeLoot(Loot& loot, int slots) {
  if (!loot.Weapon()) return;
  if (WeaponEntity* carried = FindWeapon(loot.Weapon())) {
    // An infinite reserve reads as full too: the loot stays for someone else.
    if (carried->CartridgesTotal() >= carried->Weapon()->MaxCartridges()) {
      LootLeft(loot);
      return;
    }
    // The loot's magazine goes into the reserve too: 20 carried plus 60 and 30 makes 110, which
    // SetCartridgesTotal cuts to a maximum of 90. The sum is 64-bit so that large counts cannot
    // overflow.
    const std::int64_t topped =
        static_cast<std::int64_t>(carried->CartridgesTotal()) + loot.CartridgesTotal() + loot.CartridgesInMagazine();
    carried->SetCartridgesTotal(static_cast<int>(std::min<std::int64_t>(topped, WeaponEntity::kInfiniteCount)));
    owner_.UpdateGamePanel();
  } else {
    // A full inventory leaves the loot in reach, ready for a swap.
    if (static_cast<int>(weapons_.size()) >= slots) return;
    // Goes into the last slot; the weapon in hand stays selected.
    weapons_.push_back(WeaponFromLoot(loot));
  }
  loot.PlayLootSound();
  engine::Destroy(loot.GetGameObject());
  LootLeft(loot);
}

void WeaponInventory::Swap() {
  Loot* loot = LootInInteractionZone();
  if (!loot || !loot->Weapon() || !selectedWeapon_) return;
  const WeaponEntity& old = *selectedWeapon_;
  const GameBalance::WeaponItem* oldItem = old.Weapon();
  // Read before the slot is overwritten, which destroys the weapon `old` refers to.
  const int oldTotal = old.CartridgesTotal();
  const int oldInMagazine = old.CartridgesInMagazine();
  engine::ReservedPool::Owned<WeaponEntity> taken = WeaponFromLoot(*loot);
  // Must come before the slot is replaced: it calls DeselectWeapon on the old weapon, which has to
  // exist still.
  SetSelectedWeapon(taken.get());
  weapons_[static_cast<std::size_t>(currentWeaponIndex_)] = std::move(taken);
  // The same loot now holds the old weapon and stays listed, so another swap takes it back, unless
  // both counts were 0.
  loot->InitLoot(oldItem, oldTotal, oldInMagazine);
  loot->PlayLootSound();
}

}  // namespace game
