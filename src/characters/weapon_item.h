#pragma once

#include <cstdint>

#include "core/audio_clip_preset.h"
#include "platform/color.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class AnimatorController;
class Sprite;
}  // namespace engine

namespace game::GameBalance {

// What one shot makes.
enum class ShotTypes : std::int32_t { Bullet = 0, BulletRay = 1, Grenade = 2, FastRay = 3 };

// How the trigger works: an automatic weapon keeps firing while the action is held.
enum class WeaponTypes : std::int32_t { MeleeWeapon = 0, SemiAutomaticWeapon = 1, AutomaticWeapon = 2 };

// One kind of weapon as the designers tune it: what it fires, how fast, how
// much ammunition it holds and how much it scatters.
//   {"type": "WeaponItem", "weaponType": "AutomaticWeapon", "shotType": "Bullet", "shotTime": 0.1,
//    "cartridgesInMagazine": 30, "maxCartridges": 180, "weaponIcon": "sprites/icon_rifle.png", ...}
class WeaponItem : public engine::Asset {
 public:
  // Put into the arms' animation while the weapon is selected.
  const engine::AnimatorController* Animator() const { return animator; }
  const engine::Sprite* WeaponIcon() const { return weaponIcon; }
  const AudioClipPreset& ShotSound() const { return shotSound; }
  const AudioClipPreset& ReloadSound() const { return reloadSound; }
  // Seconds after a shot before the next one.
  float ShotTime() const { return shotTime; }
  ShotTypes ShotType() const { return shotType; }
  WeaponTypes WeaponType() const { return weaponType; }
  // A fast ray hitting this near or nearer is no shot at all.
  float MinDistance() const { return minDistance; }
  float ShotDistance() const { return shotDistance; }
  float ReloadTime() const { return reloadTime; }
  // 0 reads as an infinite magazine.
  int MaxCartridgesInMagazine() const { return cartridgesInMagazine; }
  // 0 reads as an infinite reserve.
  int MaxCartridges() const { return maxCartridges; }
  // A projectile's push, a grenade's explosion power, the largest impulse of a fast ray.
  float PowerBullet() const { return powerBullet; }
  float DamageBullet() const { return damageBullet; }
  // For grenades the throw impulse.
  float SpeedBullet() const { return speedBullet; }
  // For grenades the fuse.
  float LifeTimeBullet() const { return lifeTimeBullet; }
  // Rise of the aim point per unit of horizontal distance, for aiming without a pointer.
  float OffsetAimByY() const { return offsetAimByY; }
  engine::Color RayColor() const { return rayColor; }
  // Scatters in degrees.
  float MinScatter() const { return minScatter; }
  float MaxScatter() const { return maxScatter; }
  float IncScatterInOneShot() const { return incScatterInOneShot; }
  float MoveToMinScatterSpeed() const { return moveToMinScatterSpeed; }
  float ScatterInAirOffset() const { return scatterInAirOffset; }

  bool IsMeleeWeapon() const { return weaponType == WeaponTypes::MeleeWeapon; }
  // A melee weapon strikes with a fast ray whatever its bullets are, except ray bullets.
  bool IsBulletType() const { return !IsMeleeWeapon() && shotType == ShotTypes::Bullet; }
  bool IsBulletRayShotType() const { return shotType == ShotTypes::BulletRay; }
  bool IsGrenadeType() const { return !IsMeleeWeapon() && shotType == ShotTypes::Grenade; }
  bool IsFastRayShotType() const { return shotType == ShotTypes::FastRay; }
  // The shot makes a moving projectile.
  bool IsDynamyc() const { return IsBulletType() || IsBulletRayShotType() || IsGrenadeType(); }

  static void DescribeFields(engine::Fields<WeaponItem>& f);

 private:
  const engine::AnimatorController* animator = nullptr;
  const engine::Sprite* weaponIcon = nullptr;
  AudioClipPreset shotSound;
  AudioClipPreset reloadSound;
  float shotTime = 0.0f;
  ShotTypes shotType = ShotTypes::Bullet;
  WeaponTypes weaponType = WeaponTypes::MeleeWeapon;
  float minDistance = 0.0f;
  float shotDistance = 0.0f;
  float reloadTime = 0.0f;
  int cartridgesInMagazine = 0;
  int maxCartridges = 0;
  float powerBullet = 0.0f;
  float damageBullet = 0.0f;
  float speedBullet = 0.0f;
  float lifeTimeBullet = 0.0f;
  float offsetAimByY = 0.0f;
  engine::Color rayColor;
  float minScatter = 0.0f;
  float maxScatter = 0.0f;
  float incScatterInOneShot = 0.0f;
  float moveToMinScatterSpeed = 0.0f;
  float scatterInAirOffset = 0.0f;
};

}  // namespace game::GameBalance
