#pragma once

#include <glm/glm.hpp>

#include "characters/weapon_item.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/time/routine.h"

namespace engine {
class Animator;
}

namespace game {

class Character;

// One carried weapon: its ammunition, its current scatter and whether it is
// cooling down or reloading. Only the selected weapon of a character fires,
// reloads, narrows its scatter and shows on the HUD, which its character
// updates. The cool-down and the reload run on the long-lived routine
// launcher, so they are broken whenever the weapon is put away.
class WeaponEntity {
 public:
  // The reading of a count without a limit; the HUD shows its infinity text for it.
  static constexpr int kInfiniteCount = 2147483647;

  WeaponEntity(game::Character* character, const GameBalance::WeaponItem* weapon);
  WeaponEntity(const WeaponEntity&) = delete;
  // Frames for the routines of that many weapons (a shot and a reload at a
  // time each), so that shooting and reloading in play ask the heap for nothing.
  static void PrewarmRoutines(std::size_t weapons);
  WeaponEntity& operator=(const WeaponEntity&) = delete;

  // Through the character's selection only.
  void SelectWeapon(game::Character* character);
  // Cancels the cool-down and a reload; a broken reload adds nothing.
  void DeselectWeapon();

  // The fire action started this frame; the direction need not be normalised.
  void Shot(glm::vec2 shotDirection);
  // The fire action is held: only an automatic weapon fires again.
  void ShotPressed(glm::vec2 shotDirection);
  // Refused while reloading, with a full magazine or an empty reserve, and
  // during the cool-down unless `ignoreShooting`.
  void Reload(bool ignoreShooting = false);
  // The owner's physics step, while selected: the scatter settles.
  void UpdateScatter();

  game::Character* Character() const { return character_.Get(); }
  engine::Animator* HandsAnimator() const { return handsAnimator_.Get(); }
  const GameBalance::WeaponItem* Weapon() const { return weapon_; }
  bool IsShooting() const { return isShooting_; }
  bool IsReloading() const { return isReloading_; }

  // Infinite for a magazine size of 0; writing stores the value as it is.
  int CartridgesInMagazine() const;
  void SetCartridgesInMagazine(int count) { cartridgesInMagazine_ = count; }
  // Infinite for a reserve maximum of 0 and for a computer-steered owner;
  // writing keeps at most the maximum.
  int CartridgesTotal() const;
  void SetCartridgesTotal(int count);
  bool CartridgesTotalIsEmpty() const { return CartridgesTotal() <= 0; }
  bool MagazineIsFull() const { return cartridgesInMagazine_ == weapon_->MaxCartridgesInMagazine(); }
  bool MagazineIsEmpty() const { return cartridgesInMagazine_ <= 0; }
  bool WeaponIsSelected() const;
  // The stored scatter, widened while the owner is in the air.
  float CurrentScatter() const;

 private:
  void TryShot(glm::vec2 shotDirection);
  // Turned by a random angle within the current scatter.
  glm::vec2 Scattered(glm::vec2 shotDirection) const;
  void ProjectileShot(glm::vec2 shotDirection);
  void GrenadeShot(glm::vec2 shotDirection);
  void FastRayShot(glm::vec2 shotDirection);
  void ShotAction();
  void GrowScatter();
  // Static, so that frames for them can be made before any weapon exists.
  static engine::Routine ShotRoutine(WeaponEntity* self);
  static engine::Routine ReloadRoutine(WeaponEntity* self);
  void RefillMagazine();
  glm::vec2 ShotStart() const;
  engine::LayerMask BulletCollidedMask() const;
  engine::LayerMask EnemyMask() const;

  engine::Ref<game::Character> character_;
  engine::Ref<engine::Animator> handsAnimator_;
  const GameBalance::WeaponItem* weapon_;
  float currentScatter_;
  int cartridgesInMagazine_;
  int totalCartridges_;
  bool isShooting_ = false;
  bool isReloading_ = false;
  engine::RoutineHandle shotRoutine_;
  engine::RoutineHandle reloadRoutine_;
};

}  // namespace game
