/*
 * Turns the fire action into shots and keeps count of what they cost. Shot and ShotPressed lead to
 * TryShot, which checks the weapon's state, turns the direction by the scatter and picks a
 * projectile, a grenade or an instant ray. Each of these, once it really fires, ends in
 * ShotAction, which starts the cool-down, spends a cartridge and reloads an emptied magazine.
 * isShooting_ and isReloading_ hold further shots back until the routine's end action or
 * DeselectWeapon clears them.
 */
#include "characters/weapon_entity.h"

#include <algorithm>
#include <cstdint>

#include "audio/sound_controller.h"
#include "characters/character.h"
#include "characters/i_damageable.h"
#include "core/b.h"
#include "core/c.h"
#include "core/extensions.h"
#include "core/float_math.h"
#include "core/routine_helper.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/runtime.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "world/world_effects.h"
#include "world/world_logic.h"

namespace game {
namespace {

// `v` itself when it is no longer than `length`, otherwise `v` cut to that length.
glm::vec2 LimitedTo(glm::vec2 v, float length) {
  // (6,8) limited to 5 has length 10 and becomes (3,4). A zero vector comes back as it is, without
  // a division, for a limit of 0 or more.
  const float size = glm::length(v);
  return size <= length ? v : v * (length / size);
}

}  // namespace

// `weapon` must not be null. The magazine starts full, but the reserve starts at 0 when the
// maximum is 0 or more; whoever makes the weapon sets the reserve afterwards.
WeaponEntity::WeaponEntity(game::Character* character, const GameBalance::WeaponItem* weapon)
    : character_(character),
      weapon_(weapon),
      currentScatter_(weapon->MinScatter()),
      cartridgesInMagazine_(weapon->MaxCartridgesInMagazine()),
      totalCartridges_(std::min(weapon->MaxCartridges(), 0)) {}

// The routine bodies read `self` as soon as they run, so the routines made here with null must not
// be resumed.
void WeaponEntity::PrewarmRoutines(std::size_t weapons) {
  engine::PrewarmRoutineFrames(weapons, [] { return ShotRoutine(nullptr); });
  engine::PrewarmRoutineFrames(weapons, [] { return ReloadRoutine(nullptr); });
  // Each inside the launcher's wrapper.
  RoutineHelper::PrewarmLaunches(2 * weapons);
}

// Caches the hands animator that later shots and reloads trigger, so a weapon has to be selected
// before its animations can play.
void WeaponEntity::SelectWeapon(game::Character* character) {
  character_ = character;
  handsAnimator_ = character->GetHandsAnimator();
  if (engine::Animator* hands = handsAnimator_.Get()) hands->SetController(weapon_->Animator());
  character->UpdateGamePanel();
}

// The flags and handles are reset here directly, so the weapon does not depend on a broken
// routine's end action to be ready for its next selection. On an idle weapon there is no routine
// to break, which lets WeaponInventory::PutAway call this for each weapon.
void WeaponEntity::DeselectWeapon() {
  if (reloadRoutine_) {
    SoundController::StopSound(&weapon_->ReloadSound());
    RoutineHelper::BreakRoutine(reloadRoutine_);
  }
  if (shotRoutine_) RoutineHelper::BreakRoutine(shotRoutine_);
  isShooting_ = false;
  isReloading_ = false;
  shotRoutine_ = {};
  reloadRoutine_ = {};
}

int WeaponEntity::CartridgesInMagazine() const {
  return weapon_->MaxCartridgesInMagazine() == 0 ? kInfiniteCount : cartridgesInMagazine_;
}

int WeaponEntity::CartridgesTotal() const {
  const game::Character* owner = character_.Get();
  return weapon_->MaxCartridges() == 0 || (owner && owner->IsBot()) ? kInfiniteCount : totalCartridges_;
}

// Caps from above and not from below: with a maximum of 90, 120 is stored as 90.
void WeaponEntity::SetCartridgesTotal(int count) { totalCartridges_ = std::min(weapon_->MaxCartridges(), count); }

bool WeaponEntity::WeaponIsSelected() const {
  const game::Character* owner = character_.Get();
  return owner && owner->SelectedWeapon() == this;
}

float WeaponEntity::CurrentScatter() const {
  const game::Character* owner = character_.Get();
  return owner && owner->InAir() ? currentScatter_ + weapon_->ScatterInAirOffset() : currentScatter_;
}

void WeaponEntity::Shot(glm::vec2 shotDirection) {
  game::Character* owner = character_.Get();
  // A press on an empty weapon clicks, so the player knows why nothing came out.
  if (owner && !owner->IsDead() && MagazineIsEmpty() && !isReloading_) SoundController::PlaySound(&owner->DryFireSound);
  // TryShot refuses an empty magazine itself, so the click and a shot exclude each other.
  TryShot(shotDirection);
}

void WeaponEntity::ShotPressed(glm::vec2 shotDirection) {
  if (weapon_->WeaponType() == GameBalance::WeaponTypes::AutomaticWeapon) TryShot(shotDirection);
}

void WeaponEntity::TryShot(glm::vec2 shotDirection) {
  const game::Character* owner = character_.Get();
  if (isReloading_ || isShooting_ || cartridgesInMagazine_ <= 0 || !owner || owner->IsDead()) return;
  // An aim point exactly on the character gives no direction to fire in.
  if (shotDirection == glm::vec2(0.0f)) return;
  // Turned before the kind of shot is chosen, so all kinds scatter alike, and the length of the
  // direction is kept for FastRayShot.
  const glm::vec2 direction = Scattered(shotDirection);
  if (weapon_->IsBulletType() || weapon_->IsBulletRayShotType())
    ProjectileShot(direction);
  else if (weapon_->IsGrenadeType())
    GrenadeShot(direction);
  else
    FastRayShot(direction);
}

// A plain rotation: a cosine of 0 and a sine of 1 turn (1,0) into (0,1). With no scatter or no
// math settings the direction goes out unturned.
glm::vec2 WeaponEntity::Scattered(glm::vec2 v) const {
  const float scatter = CurrentScatter();
  const GameBalance::MathSettings* math = B::Math();
  if (scatter == 0.0f || !math) return v;
  const float angle = engine::Random::Range(-scatter, scatter);
  const float c = math->GetCos(angle);
  const float n = math->GetSin(angle);
  return {v.x * c - v.y * n, v.y * c + v.x * n};
}

// Falls back to the character's own position when it has no muzzle transform. The owner is used
// unchecked here and in the shot methods, which rely on the check in TryShot.
glm::vec2 WeaponEntity::ShotStart() const {
  const engine::Transform* muzzle = character_->GetShotStartTransform();
  return glm::vec2(muzzle ? muzzle->Position() : character_->GetTransform().Position());
}

void WeaponEntity::ProjectileShot(glm::vec2 shotDirection) {
  WorldLogic* world = WorldLogic::Instance();
  // Leaving before ShotAction costs no cartridge and starts no cool-down.
  if (!world) {
    engine::Log::Error("WorldLogic not found; the shot is not fired");
    return;
  }
  const glm::vec2 direction = glm::normalize(shotDirection);
  const engine::LayerMask mask = EnemyMask() | BulletCollidedMask();
  if (weapon_->IsBulletRayShotType())
    world->CreateRayBullet(ShotStart(), direction, weapon_->SpeedBullet(), weapon_->PowerBullet(),
                           weapon_->DamageBullet(), weapon_->LifeTimeBullet(), mask, weapon_->RayColor());
  else
    world->CreateBullet(ShotStart(), direction, weapon_->SpeedBullet(), weapon_->PowerBullet(), weapon_->DamageBullet(),
                        weapon_->LifeTimeBullet(), mask);
  ShotAction();
}

void WeaponEntity::GrenadeShot(glm::vec2 shotDirection) {
  WorldLogic* world = WorldLogic::Instance();
  if (!world) {
    engine::Log::Error("WorldLogic not found; the grenade is not thrown");
    return;
  }
  world->CreateGrenade(ShotStart(), glm::normalize(shotDirection), weapon_->SpeedBullet(), weapon_->PowerBullet(),
                       weapon_->DamageBullet(), weapon_->LifeTimeBullet(), EnemyMask() | BulletCollidedMask());
  ShotAction();
}

void WeaponEntity::FastRayShot(glm::vec2 shotDirection) {
  // The ray that decides the hit starts at the character's position, while the trace drawn below
  // starts at the muzzle. A hit that is too close returns before ShotAction, so the shot costs
  // nothing.
  const glm::vec2 origin = character_->Position();
  const std::optional<engine::RaycastHit2D> hit = engine::Runtime::Current().GetPhysics().Raycast(
      origin, shotDirection, weapon_->ShotDistance(), BulletCollidedMask() | EnemyMask());
  // Too close: the blade or barrel is already inside what it would hit.
  if (hit && hit->distance <= weapon_->MinDistance()) return;

  const glm::vec2 muzzle = ShotStart();
  // Where the trace ends on a miss: from muzzle (2,1) along (3,4) with a distance of 10, that is
  // (8,9).
  glm::vec2 end = muzzle + glm::normalize(shotDirection) * weapon_->ShotDistance();
  if (hit) {
    end = hit->point;
    engine::Collider2D& target = *hit->collider;
    const int layer = Extensions::Layer(target);
    // Other layers of BulletCollidedMask stop the ray and end the trace, but take neither damage
    // nor a push.
    if ((B::Mask(&LayersSettings::DynamicPropLayer) | EnemyMask()).Contains(layer)) {
      if (auto* damageable = target.GetGameObject().GetComponent<IDamageable>())
        damageable->SetDamage(weapon_->DamageBullet());
      // The direction is not normalised here, so its length counts: with a power of 5, an aim
      // vector of length 3 pushes with 3 and one of length 10 with 5.
      if (engine::Rigidbody2D* body = target.AttachedRigidbody())
        body->AddForce(LimitedTo(shotDirection, weapon_->PowerBullet()), engine::ForceMode2D::Impulse);
      else
        engine::Log::Error("DynamicProp without rigidBody2D", &target.GetGameObject());
    }
  }
  if (WorldEffects* effects = WorldEffects::Instance()) effects->CreateTrace(muzzle, end, hit.has_value());
  ShotAction();
}

void WeaponEntity::ShotAction() {
  if (engine::Animator* hands = handsAnimator_.Get()) hands->SetTrigger(C::Shot);
  SoundController::PlaySound(&weapon_->ShotSound());
  isShooting_ = true;
  // The routine and its end action both hold a plain pointer to this weapon, so DeselectWeapon
  // must break them before the weapon is destroyed.
  shotRoutine_ = RoutineHelper::LaunchRoutineWithEndAction(ShotRoutine(this), [this] { isShooting_ = false; });
  // Grows after the shot has left, so it widens the next shot and not this one.
  GrowScatter();
  --cartridgesInMagazine_;
  character_->UpdateGamePanel();
  // The cool-down that has just begun would refuse a plain reload, hence `true`.
  if (cartridgesInMagazine_ <= 0) Reload(true);
}

// The air offset counts twice: once into the stored scatter and once more
// against the cap, so jumping shots spread fast.
void WeaponEntity::GrowScatter() {
  // From 2, with an air offset of 3 and a step of 1, the sum is 6 and then 9, or the maximum if
  // that is lower. On the ground the same shot gives 3.
  const float inAir = character_->InAir() ? weapon_->ScatterInAirOffset() : 0.0f;
  currentScatter_ += inAir + weapon_->IncScatterInOneShot();
  currentScatter_ = std::min(currentScatter_ + inAir, weapon_->MaxScatter());
}

engine::Routine WeaponEntity::ShotRoutine(WeaponEntity* self) {
  co_await engine::WaitSeconds{self->weapon_->ShotTime()};
  // Clearing the handle keeps DeselectWeapon from breaking a routine that has run its course;
  // isShooting_ is left to the end action.
  self->shotRoutine_ = {};
}

void WeaponEntity::Reload(bool ignoreShooting) {
  // Asks for the reserve's reading, not the stored count, so an infinite reserve does not block a
  // reload.
  if (isReloading_ || MagazineIsFull() || CartridgesTotal() <= 0 || (isShooting_ && !ignoreShooting)) return;
  SoundController::PlaySound(&weapon_->ReloadSound());
  if (engine::Animator* hands = handsAnimator_.Get()) hands->SetTrigger(C::Reload);
  isReloading_ = true;
  reloadRoutine_ = RoutineHelper::LaunchRoutineWithEndAction(ReloadRoutine(this), [this] { isReloading_ = false; });
}

engine::Routine WeaponEntity::ReloadRoutine(WeaponEntity* self) {
  co_await engine::WaitSeconds{self->weapon_->ReloadTime()};
  // Cartridges move after the wait, not at its start. The selection check also guarantees the
  // owner that RefillMagazine uses.
  if (self->WeaponIsSelected()) self->RefillMagazine();
  self->reloadRoutine_ = {};
}

// An infinite reserve refills the magazine every time; a finite one gives
// exactly what the magazine gains.
void WeaponEntity::RefillMagazine() {
  // Computed in 64 bits, because adding the magazine to an infinite reserve would overflow an int.
  // With a magazine size of 30 holding 10, a reserve of 50 loads 30 and leaves 30; a reserve of 5
  // loads 15 and leaves 0.
  const std::int64_t total = CartridgesTotal();
  const std::int64_t inMagazine = CartridgesInMagazine();
  const std::int64_t available = total == kInfiniteCount ? total : total + inMagazine;
  const std::int64_t loaded = std::min<std::int64_t>(weapon_->MaxCartridgesInMagazine(), available);
  SetCartridgesTotal(static_cast<int>(std::clamp<std::int64_t>(total - loaded + inMagazine, INT32_MIN, INT32_MAX)));
  cartridgesInMagazine_ = static_cast<int>(loaded);
  character_->UpdateGamePanel();
}

void WeaponEntity::UpdateScatter() {
  const float minScatter = weapon_->MinScatter();
  // Steps down without passing the minimum: a speed of 5 and a step of 0.02 seconds take off 0.1
  // at a time.
  if (currentScatter_ > minScatter)
    currentScatter_ =
        MoveTowards(currentScatter_, minScatter, engine::Time::FixedDeltaTime() * weapon_->MoveToMinScatterSpeed());
}

engine::LayerMask WeaponEntity::BulletCollidedMask() const { return B::Mask(&LayersSettings::BulletCollidedMask); }

engine::LayerMask WeaponEntity::EnemyMask() const { return character_->EnemyMask(); }

}  // namespace game
