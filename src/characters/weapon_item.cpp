/*
 * Describes the weapon asset to the engine in two parts. DescribeFields pairs a text name with
 * each tunable member, and the constant at the end registers the enums and the asset type under
 * the names that data uses, such as "AutomaticWeapon". The getters in the header then hand out
 * whatever these members hold.
 */
#include "characters/weapon_item.h"

#include "platform/animation/animator_controller.h"
#include "platform/render/sprite.h"
#include "platform/resources/type_registry.h"

namespace game::GameBalance {

void WeaponItem::DescribeFields(engine::Fields<WeaponItem>& f) {
  // The string is the outside name and the member pointer is the storage, so a C++ member can be
  // renamed freely, while changing a string cuts it off from data written with the old one.
  f.Add("animator", &WeaponItem::animator)
      .Add("weaponIcon", &WeaponItem::weaponIcon)
      .Add("shotSound", &WeaponItem::shotSound)
      .Add("reloadSound", &WeaponItem::reloadSound)
      .Add("shotTime", &WeaponItem::shotTime)
      .Add("shotType", &WeaponItem::shotType)
      .Add("weaponType", &WeaponItem::weaponType)
      .Add("minDistance", &WeaponItem::minDistance)
      .Add("shotDistance", &WeaponItem::shotDistance)
      .Add("reloadTime", &WeaponItem::reloadTime)
      .Add("cartridgesInMagazine", &WeaponItem::cartridgesInMagazine)
      .Add("maxCartridges", &WeaponItem::maxCartridges)
      .Add("powerBullet", &WeaponItem::powerBullet)
      .Add("damageBullet", &WeaponItem::damageBullet)
      .Add("speedBullet", &WeaponItem::speedBullet)
      .Add("lifeTimeBullet", &WeaponItem::lifeTimeBullet)
      .Add("offsetAimByY", &WeaponItem::offsetAimByY)
      .Add("rayColor", &WeaponItem::rayColor)
      .Add("minScatter", &WeaponItem::minScatter)
      .Add("maxScatter", &WeaponItem::maxScatter)
      .Add("incScatterInOneShot", &WeaponItem::incScatterInOneShot)
      .Add("moveToMinScatterSpeed", &WeaponItem::moveToMinScatterSpeed)
      .Add("scatterInAirOffset", &WeaponItem::scatterInAirOffset);
}

namespace {
// Nothing reads this constant; it exists for the calls in its initializer. The && chain runs left
// to right and stops at the first false, so the asset type is registered only after both enums.
[[maybe_unused]] const bool registered =
    engine::RegisterEnum<ShotTypes>({{"Bullet", ShotTypes::Bullet},
                                     {"BulletRay", ShotTypes::BulletRay},
                                     {"Grenade", ShotTypes::Grenade},
                                     {"FastRay", ShotTypes::FastRay}}) &&
    engine::RegisterEnum<WeaponTypes>({{"MeleeWeapon", WeaponTypes::MeleeWeapon},
                                       {"SemiAutomaticWeapon", WeaponTypes::SemiAutomaticWeapon},
                                       {"AutomaticWeapon", WeaponTypes::AutomaticWeapon}}) &&
    engine::RegisterAsset<WeaponItem>("WeaponItem");
}  // namespace

}  // namespace game::GameBalance
