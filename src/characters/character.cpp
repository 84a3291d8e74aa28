#include "characters/character.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "audio/sound_controller.h"
#include "characters/battle_entity.h"
#include "characters/loot.h"
#include "control/ai_controller.h"
#include "control/input_controller.h"
#include "core/b.h"
#include "core/c.h"
#include "core/extensions.h"
#include "core/float_math.h"
#include "flow/game_panel.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/instantiate.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/type_registry.h"
#include "world/camera_controller.h"

namespace game {
namespace {

// Room for every collider a character's feet overlap at once, so that ground
// counting never allocates during play.
constexpr std::size_t kReservedTriggeredObjects = 16;

// The body animation's state that shows the fall.
constexpr const char* kDeathState = "death";


// Signed angle in degrees from u to v, counterclockwise positive.
float SignedAngle(glm::vec2 u, glm::vec2 v) {
  const float lengths = glm::length(u) * glm::length(v);
  if (lengths < 1e-15f) return 0.0f;
  const float unsignedAngle = glm::degrees(std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)));
  return u.x * v.y - u.y * v.x < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::quat AboutScreenAxis(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

// The smallest angle in degrees (0 to 180) that turns the part's local
// rotation into `target`; 0 without a part.
float AngleTo(const engine::Transform* part, const glm::quat& target) {
  if (!part) return 0.0f;
  const float cosHalf = std::min(std::fabs(glm::dot(part->LocalRotation(), target)), 1.0f);
  return glm::degrees(2.0f * std::acos(cosHalf));
}

// Along the shorter way, landing exactly on `target` when nearer than `maxDegrees`.
void TurnTowards(engine::Transform* part, const glm::quat& target, float maxDegrees) {
  if (!part) return;
  const float angle = AngleTo(part, target);
  part->SetLocalRotation(angle <= maxDegrees ? target : glm::slerp(part->LocalRotation(), target, maxDegrees / angle));
}

engine::LayerMask GroundMask() {
  const LayersSettings* layers = B::Layers();
  return layers ? layers->GroundMask() : engine::LayerMask{};
}

}  // namespace

Character* Character::CreateCharacter(const glm::vec3& spawnPoint, const GameBalance::CharacterDescription* description) {
  if (!description || !description->CharacterTemplate()) {
    engine::Log::Error(description ? "CharacterDescription " + description->Name() + " has no characterTemplate"
                                   : "CreateCharacter needs a CharacterDescription");
    return nullptr;
  }
  engine::GameObject& object = engine::Instantiate(*description->CharacterTemplate());
  auto* character = object.GetComponent<Character>();
  if (!character) {
    engine::Log::Error("The characterTemplate of " + description->Name() + " has no Character");
    engine::Destroy(object);
    return nullptr;
  }
  object.GetTransform().SetPosition(spawnPoint);
  character->Initialize(*description);
  return character;
}

void Character::Initialize(const GameBalance::CharacterDescription& description) {
  description_ = &description;
  health_ = description.MaxHealth();
  rb_ = GetGameObject().GetComponent<engine::Rigidbody2D>();
  bodyAnimator_ = GetGameObject().GetComponent<engine::Animator>();
  if (const GameBalance::WeaponItem* started = description.StartedWeapon()) {
    // No provider yet, so the HUD is left alone.
    auto weapon = std::make_unique<WeaponEntity>(this, started);
    SetSelectedWeapon(weapon.get());
    weapon->SetCartridgesTotal(started->MaxCartridges());
    weapons_.push_back(std::move(weapon));
  }
  if (!rb_) engine::Log::Error("RigidBody2D not found", this);
  if (!bodyAnimator_) engine::Log::Error("Animator not found", this);
  if (bodyAnimator_) bodyAnimator_->SetController(description.Animator());

  const struct {
    const engine::Ref<engine::SpriteRenderer>& renderer;
    const engine::Sprite* picture;
  } arms[] = {
      {FirstShoulder, description.FirstShoulder()},   {FirstForearm, description.FirstForearm()},
      {FirstForearmOutline, description.FirstForearmOutline()}, {SecondShoulder, description.SecondShoulder()},
      {SecondForearm, description.SecondForearm()}, {SecondForearmOutline, description.SecondForearmOutline()},
  };
  for (const auto& arm : arms)
    if (arm.renderer) arm.renderer->SetSprite(arm.picture);
}

void Character::OnCreate() { triggeredObjects_.reserve(kReservedTriggeredObjects); }

void Character::OnStart() {
  AddInDamageableObjects();
  RequestInterstitial();
}

// Every character asks for its own advert, although only the player's is ever
// shown: a restart makes new characters, and so new requests.
void Character::RequestInterstitial() {
  const GameBalance::AdvertSettings* settings = B::Advert();
  if (!settings) return;
  interstitial = std::make_unique<engine::Interstitial>(settings->InterstitialUnitId());
  engine::AdRequest::Builder request;
  for (const std::string& device : settings->TestDevices()) request.AddTestDevice(device);
  interstitial->LoadAd(request.Build());
}

void Character::ShowInterestitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

// The weapons' cool-downs and reloads run on the launcher, which outlives this
// character and its weapons.
void Character::OnDestroy() {
  StopAllRoutines();
  for (const auto& weapon : weapons_) weapon->DeselectWeapon();
}

void Character::SetInput(InputBaseClass* input) {
  input_ = input;
  if (!IsUserControlled()) return;
  if (CameraController* camera = CameraController::Instance()) camera->SetTargetPoint(CameraTargetPoint.Get());
  UpdateGamePanel();
}

engine::Event<>& Character::OnUserCharacterDeath() {
  static engine::Event<> event;
  return event;
}

void Character::AddInDamageableObjects() {
  if (BattleEntity* battle = BattleEntity::Instance()) battle->DamageableObjects().emplace_back(this, this);
}

bool Character::IsUserControlled() const {
  const InputController* controller = InputController::Instance();
  return input_ && controller && controller->CurrentController() == input_.Get();
}

bool Character::IsBot() const { return dynamic_cast<const AIController*>(input_.Get()) != nullptr; }

float Character::MaxHealth() const { return description_ ? description_->MaxHealth() : 0.0f; }

void Character::UpdateHealthBar() const {
  if (!IsUserControlled()) return;
  game::GamePanel* panel = GamePanel();
  const float maxHealth = MaxHealth();
  if (panel) panel->UpdateHealth(maxHealth > 0.0f ? health_ / maxHealth : 0.0f);
}

void Character::AddHealth(float health) {
  // A NaN would stick: the character could then never die.
  if (std::isnan(health)) {
    engine::Log::Error("AddHealth needs a number; the healing is ignored", this);
    return;
  }
  health_ = std::max(0.0f, std::min(health_ + health, MaxHealth()));
  UpdateHealthBar();
}

void Character::SetDamage(float damage) {
  if (isDead_) return;
  if (std::isnan(damage)) {
    engine::Log::Error("SetDamage needs a number; the hit is ignored", this);
    return;
  }
  health_ -= damage;
  if (damage > 0.0f) ShowHit();
  if (health_ <= 0.0f) Death();
  UpdateHealthBar();
  // Also the killing hit: the AI turns to whoever it fights.
  if (auto* ai = dynamic_cast<AIController*>(input_.Get())) ai->SetAlarmed();
}

void Character::ShowHit() {
  if (MainRenderer && MainRenderer->IsVisible() && HitSound.Clip) SoundController::PlaySound(&HitSound);
  if (IsUserControlled())
    if (CameraController* camera = CameraController::Instance()) camera->Shake(HitShake);
  if (hitFlash_) StopRoutine(hitFlash_);
  hitFlash_ = StartRoutine(HitFlashRoutine());
}

engine::Routine Character::HitFlashRoutine() {
  SetFlash(1.0f);
  co_await engine::WaitSeconds{HitFlashTime};
  SetFlash(0.0f);
  hitFlash_ = {};
}

void Character::SetFlash(float flash) {
  GetGameObject().VisitTree([flash](engine::GameObject& part) {
    // Component by component: a list of them would allocate at every hit.
    for (std::size_t i = 0; i < part.ComponentCount(); ++i)
      if (auto* picture = dynamic_cast<engine::SpriteRenderer*>(&part.ComponentAt(i))) picture->SetFlash(flash);
  });
}

void Character::SetAnimationPaused(bool paused) {
  for (engine::Animator* animator : {bodyAnimator_.Get(), HandsAnimator.Get()})
    if (animator) animator->SetEnabled(!paused);
}

void Character::Death() {
  isDead_ = true;
  SetAnimationPaused(false);
  const bool user = IsUserControlled();
  // The player always hears its own fall.
  if (user || (MainRenderer && MainRenderer->IsVisible())) SoundController::PlaySound(&DeathSound);
  if (user) {
    ShowInterestitial();
    OnUserCharacterDeath().Invoke();
  }
  if (engine::Animator* animation = BodyAnimation()) animation->SetBool(C::IsDead, true);
  StartRoutine(DeathRoutine());
  engine::Destroy(GetGameObject(), DestroyCharacterAfterDeathTime);
  if (BattleEntity* battle = BattleEntity::Instance()) std::erase(battle->DamageableObjects(), this);
}

engine::Transform* Character::HeadPart() const { return HeadTransform ? &HeadTransform->GetTransform() : nullptr; }

engine::Routine Character::DeathRoutine() {
  if (engine::Animator* animation = BodyAnimation()) animation->Play(kDeathState);
  if (!(DeathTime > 0.0f)) co_return;
  const glm::quat headPose = AboutScreenAxis(HeadOnDeathRotation);
  const glm::quat handsPose = AboutScreenAxis(HandsOnDeathRotation);
  const float headSpeed = AngleTo(HeadPart(), headPose) / DeathTime;
  const float handsSpeed = AngleTo(HandsTransform.Get(), handsPose) / DeathTime;
  float elapsed = 0.0f;
  while (elapsed < DeathTime) {
    co_await engine::NextFrame{};
    const float frameTime = engine::Time::DeltaTime();
    TurnTowards(HeadPart(), headPose, headSpeed * frameTime);
    TurnTowards(HandsTransform.Get(), handsPose, handsSpeed * frameTime);
    elapsed += frameTime;
  }
}

glm::vec2 Character::Position() const { return glm::vec2(GetTransform().Position()); }

glm::vec2 Character::DirectionToAim() const { return input_->AimPos() - Position(); }

glm::vec2 Character::DirectionToAimFrom(const engine::Transform* origin) const {
  const glm::vec2 fromFeet = DirectionToAim();
  if (!origin || !input_->AimsThroughPoint()) return fromFeet;
  const glm::vec2 start(origin->Position());
  if (glm::length(fromFeet) <= glm::distance(start, Position())) return fromFeet;
  return input_->AimPos() - start;
}

engine::LayerMask Character::EnemyMask() const {
  const LayersSettings* layers = B::Layers();
  if (!layers) return {};
  return layers->AlliesMask().Contains(GetGameObject().Layer()) ? layers->EnemyMask() : layers->AlliesMask();
}

engine::Animator* Character::BodyAnimation() const {
  engine::Animator* animator = bodyAnimator_.Get();
  return animator && animator->Controller() ? animator : nullptr;
}

bool Character::IsGated() const {
  return isDead_ || !description_ || !input_ || !input_->EnabledControl() || BattleEntity::GameInPause();
}

void Character::OnPhysicsStep() {
  ForgetDestroyedColliders();
  if (IsGated()) return;
  UpdateMoveCharacter();
  if (selectedWeapon_) selectedWeapon_->UpdateScatter();
}

void Character::OnUpdate() {
  if (IsGated()) return;
  UpdateHands();
  UpdateInput();
}

void Character::UpdateMoveCharacter() {
  directionByX_ = DirectionToAim().x < 0.0f ? -1 : 1;
  engine::Rigidbody2D* rb = rb_.Get();
  engine::Animator* animation = BodyAnimation();
  const glm::vec2 velocity = rb ? rb->Velocity() : glm::vec2(0.0f);
  const float target = input_->MoveAxis().x * description_->MaxSpeed();
  const float a = MoveTowards(velocity.x, target, engine::Time::FixedDeltaTime() * description_->VelocityModifySpeed());

  // Asked again: a provider may compute its axis on every read.
  if (input_->MoveAxis().x != 0.0f) {
    if (rb) rb->SetVelocity({a, velocity.y});
    if (animation) {
      // A move started in the air does not start the run animation.
      if (!animation->GetBool(C::IsMove) && groundCollided_ != 0) animation->SetBool(C::IsMove, true);
      animation->SetFloat(C::MoveSpeed, a * static_cast<float>(directionByX_));
    }
  } else if (animation) {
    // No input leaves the velocity to friction and drag.
    if (animation->GetBool(C::IsMove) && (IsApproximatelyZero(a) || LastColisionIsDynamicProp()))
      animation->SetBool(C::IsMove, false);
    else
      animation->SetFloat(C::MoveSpeed, velocity.x * static_cast<float>(directionByX_));
  }
  GetTransform().SetLocalScale({static_cast<float>(directionByX_), 1.0f, 1.0f});
}

bool Character::LastColisionIsDynamicProp() const {
  const engine::Collider2D* last = lastColision_.Get();
  const LayersSettings* layers = B::Layers();
  return last && layers && layers->DynamicPropLayer().Contains(Extensions::Layer(*last));
}

void Character::UpdateHands() {
  const float facing = static_cast<float>(directionByX_);
  const float theta = SignedAngle(DirectionToAimFrom(HandsTransform.Get()), {facing, 0.0f});
  // The figure is mirrored by its scale, which mirrors the parts' rotations
  // too: facing left, the angle is turned the other way so the arms still
  // point at the aim.
  const float armsAngle = -theta * facing;
  if (HandsTransform) HandsTransform->SetRotation(AboutScreenAxis(armsAngle));
  if (HeadTransform)
    HeadTransform->GetTransform().SetRotation(AboutScreenAxis(armsAngle * description_->HeadDirectionMultiplier()));
}

void Character::UpdateInput() {
  if (selectedWeapon_) {
    const glm::vec2 shotDirection = DirectionToAimFrom(ShotStartTransform.Get());
    if (input_->Shot()) selectedWeapon_->Shot(shotDirection);
    if (input_->ShotPressed()) selectedWeapon_->ShotPressed(shotDirection);
    // No reloading by hand in the air.
    if (input_->Reload() && groundCollided_ != 0) selectedWeapon_->Reload(false);
  }
  if (input_->NextGun()) SelectNextWeapon();
  if (input_->Interaction()) Interaction();

  if (!input_->Jump() || groundCollided_ == 0) return;
  if (MainRenderer && MainRenderer->IsVisible()) SoundController::PlaySound(&JumpSound);
  if (engine::Animator* animation = BodyAnimation()) animation->SetTrigger(C::InAir);
  if (engine::Rigidbody2D* rb = rb_.Get()) {
    rb->SetVelocity({rb->Velocity().x, 0.0f});
    rb->AddForce({0.0f, description_->JumpForce()}, engine::ForceMode2D::Impulse);
  }
}

void Character::OnTriggerEnter(engine::Collider2D& other) {
  auto known = std::find_if(triggeredObjects_.begin(), triggeredObjects_.end(),
                            [&](const TriggeredObject& entry) { return entry.collider == &other; });
  if (known != triggeredObjects_.end()) {
    ++known->shapes;
    return;
  }
  const bool ground = GroundMask().Contains(Extensions::Layer(other));
  Loot* loot = !ground && LootMask().Contains(Extensions::Layer(other)) ? other.GetGameObject().GetComponent<Loot>()
                                                                         : nullptr;
  triggeredObjects_.push_back({engine::Ref<engine::Collider2D>(&other), 1, ground, engine::Ref<Loot>(loot)});
  if (ground) GroundEntered(other);
  else if (loot) TakeLoot(*loot);
}

void Character::OnTriggerExit(engine::Collider2D& other) {
  auto known = std::find_if(triggeredObjects_.begin(), triggeredObjects_.end(),
                            [&](const TriggeredObject& entry) { return entry.collider == &other; });
  if (known == triggeredObjects_.end() || --known->shapes > 0) return;
  const bool ground = known->ground;
  triggeredObjects_.erase(known);
  if (ground) GroundLeft();
}

Loot* Character::LootInInteractionZone() const {
  Loot* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (const TriggeredObject& entry : triggeredObjects_) {
    Loot* loot = entry.loot.Get();
    if (!loot) continue;
    const float distance = glm::distance(glm::vec2(loot->GetTransform().Position()), Position());
    if (nearest && distance >= nearestDistance) continue;
    nearest = loot;
    nearestDistance = distance;
  }
  return nearest;
}

void Character::ForgetLoot(const Loot& loot) {
  for (TriggeredObject& entry : triggeredObjects_)
    if (entry.loot == &loot) entry.loot = {};
}

void Character::ForgetDestroyedColliders() {
  for (std::size_t i = triggeredObjects_.size(); i-- > 0;) {
    if (triggeredObjects_[i].collider) continue;
    const bool ground = triggeredObjects_[i].ground;
    triggeredObjects_.erase(triggeredObjects_.begin() + static_cast<std::ptrdiff_t>(i));
    if (ground) GroundLeft();
  }
}

void Character::GroundEntered(engine::Collider2D& ground) {
  if (groundCollided_ == 0)
    if (engine::Animator* animation = BodyAnimation()) animation->SetBool(C::InAir, false);
  ++groundCollided_;
  lastColision_ = &ground;
}

void Character::GroundLeft() {
  --groundCollided_;
  if (groundCollided_ == 0)
    if (engine::Animator* animation = BodyAnimation()) animation->SetBool(C::InAir, true);
}

void Character::PlayStepSound() {
  if (BattleEntity::LevelIsOver() || !MainRenderer || !MainRenderer->IsVisible()) return;
  otherFoot_ = !otherFoot_ && OtherStepSound.Clip != nullptr;
  SoundController::PlaySound(otherFoot_ ? &OtherStepSound : &StepSound);
}

engine::LayerMask Character::LootMask() const {
  const LayersSettings* layers = B::Layers();
  return layers ? layers->LootMask() : engine::LayerMask{};
}

game::GamePanel* Character::GamePanel() const { return game::GamePanel::Instance(); }

void Character::UpdateGamePanel() {
  if (!IsUserControlled() || !selectedWeapon_) return;
  game::GamePanel* panel = GamePanel();
  if (!panel) return;
  panel->SetWeaponIcon(selectedWeapon_->Weapon()->WeaponIcon());
  panel->SetCartridgesInMagazine(selectedWeapon_->CartridgesInMagazine());
  panel->SetTotalCartridges(selectedWeapon_->CartridgesTotal());
}

void Character::SetSelectedWeapon(WeaponEntity* weapon) {
  if (selectedWeapon_) selectedWeapon_->DeselectWeapon();
  selectedWeapon_ = weapon;
  weapon->SelectWeapon(this);
}

void Character::SelectNextWeapon() {
  const int next = currentWeaponIndex_ + 1;
  SelectWeaponByIndex(next < static_cast<int>(weapons_.size()) ? next : 0);
}

void Character::SelectWeaponByIndex(int index) {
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

void Character::SelectWeaponByItem(const GameBalance::WeaponItem* item) {
  for (std::size_t slot = 0; slot < weapons_.size(); ++slot) {
    if (weapons_[slot]->Weapon() != item) continue;
    SetSelectedWeapon(weapons_[slot].get());
    currentWeaponIndex_ = static_cast<int>(slot);
    return;
  }
  engine::Log::Error(fmt::format("Weapon[{0}] not found", item ? item->Name() : std::string()));
}

WeaponEntity* Character::FindWeapon(const GameBalance::WeaponItem* item) const {
  for (const auto& weapon : weapons_)
    if (weapon->Weapon() == item) return weapon.get();
  return nullptr;
}

std::unique_ptr<WeaponEntity> Character::WeaponFromLoot(const Loot& loot) {
  auto weapon = std::make_unique<WeaponEntity>(this, loot.Weapon());
  weapon->SetCartridgesInMagazine(loot.CartridgesInMagazine());
  weapon->SetCartridgesTotal(loot.CartridgesTotal());
  return weapon;
}

void Character::TakeLoot(Loot& loot) {
  if (!loot.Weapon() || !description_) return;
  if (WeaponEntity* carried = FindWeapon(loot.Weapon())) {
    // An infinite reserve reads as full too: the loot stays for someone else.
    if (carried->CartridgesTotal() >= carried->Weapon()->MaxCartridges()) {
      ForgetLoot(loot);
      return;
    }
    const std::int64_t topped = static_cast<std::int64_t>(carried->CartridgesTotal()) + loot.CartridgesTotal() +
                                loot.CartridgesInMagazine();
    carried->SetCartridgesTotal(static_cast<int>(std::min<std::int64_t>(topped, WeaponEntity::kInfiniteCount)));
    UpdateGamePanel();
  } else {
    // A full inventory leaves the loot in the zone, ready for a swap.
    if (static_cast<int>(weapons_.size()) >= description_->WeaponsCount()) return;
    weapons_.push_back(WeaponFromLoot(loot));
  }
  loot.PlayLootSound();
  engine::Destroy(loot.GetGameObject());
  ForgetLoot(loot);
}

void Character::Interaction() {
  Loot* loot = LootInInteractionZone();
  if (!loot || !loot->Weapon() || !selectedWeapon_) return;
  const WeaponEntity& old = *selectedWeapon_;
  const GameBalance::WeaponItem* oldItem = old.Weapon();
  const int oldTotal = old.CartridgesTotal();
  const int oldInMagazine = old.CartridgesInMagazine();
  std::unique_ptr<WeaponEntity> taken = WeaponFromLoot(*loot);
  SetSelectedWeapon(taken.get());
  weapons_[static_cast<std::size_t>(currentWeaponIndex_)] = std::move(taken);
  loot->InitLoot(oldItem, oldTotal, oldInMagazine);
  loot->PlayLootSound();
}

void Character::DescribeFields(engine::Fields<Character>& f) {
  f.Add("HandsAnimator", &Character::HandsAnimator)
      .Add("HeadTransform", &Character::HeadTransform)
      .Add("HandsTransform", &Character::HandsTransform)
      .Add("ShotStartTransform", &Character::ShotStartTransform)
      .Add("HandsOnDeathRotation", &Character::HandsOnDeathRotation)
      .Add("HeadOnDeathRotation", &Character::HeadOnDeathRotation)
      .Add("DeathTime", &Character::DeathTime)
      .Add("DestroyCharacterAfterDeathTime", &Character::DestroyCharacterAfterDeathTime)
      .Add("CameraTargetPoint", &Character::CameraTargetPoint)
      .Add("MainRenderer", &Character::MainRenderer)
      .Add("FirstShoulder", &Character::FirstShoulder)
      .Add("FirstForearm", &Character::FirstForearm)
      .Add("FirstForearmOutline", &Character::FirstForearmOutline)
      .Add("SecondShoulder", &Character::SecondShoulder)
      .Add("SecondForearm", &Character::SecondForearm)
      .Add("SecondForearmOutline", &Character::SecondForearmOutline)
      .Add("JumpSound", &Character::JumpSound)
      .Add("StepSound", &Character::StepSound)
      .Add("OtherStepSound", &Character::OtherStepSound)
      .Add("DeathSound", &Character::DeathSound)
      .Add("HitSound", &Character::HitSound)
      .Add("HitFlashTime", &Character::HitFlashTime)
      .Add("HitShake", &Character::HitShake)
      .Add("DryFireSound", &Character::DryFireSound)
      .EventFunction("PlayStepSound", &Character::PlayStepSound);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Character>("Character");
}

}  // namespace game
