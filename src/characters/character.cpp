/*
 * Builds a character from its description and drives it from whatever input provider is attached.
 * The physics step moves the body and updates weapon scatter, while the frame update turns the
 * arms and head and then carries out shots, reloads, swaps and jumps. Both stop at IsGated, so the
 * code behind it uses input_ and description_ without null checks. Trigger contacts go to the
 * ground sensor, which settles whether the character is in the air, and loot goes on to the
 * inventory. Damage leads to a flash and, once health runs out, to Death, which starts the death
 * routine and schedules the object's destruction.
 */
#include "characters/character.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/sound_controller.h"
#include "characters/battle_entity.h"
#include "characters/loot.h"
#include "characters/part_rotation.h"
#include "core/b.h"
#include "core/c.h"
#include "core/extensions.h"
#include "core/float_math.h"
#include "flow/game_panel.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/scenes/template.h"
#include "platform/time/time.h"
#include "world/camera_controller.h"

namespace game {
namespace {

// The body animation's state that shows the fall.
constexpr const char* kDeathState = "death";

}  // namespace

Character* Character::CreateCharacter(const glm::vec3& spawnPoint,
                                      const GameBalance::CharacterDescription* description) {
  if (!description || !description->CharacterTemplate()) {
    engine::Log::Error(description ? "CharacterDescription " + description->Name() + " has no characterTemplate"
                                   : "CreateCharacter needs a CharacterDescription");
    return nullptr;
  }
  engine::GameObject& object = engine::Instantiate(*description->CharacterTemplate());
  auto* character = object.GetComponent<Character>();
  // The object already exists by now, so a template without a Character has to be destroyed again
  // or it would stay in the scene.
  if (!character) {
    engine::Log::Error("The characterTemplate of " + description->Name() + " has no Character");
    engine::Destroy(object);
    return nullptr;
  }
  object.GetTransform().SetPosition(spawnPoint);
  character->Initialize(*description);
  return character;
}

// A missing physics body or animator is logged but does not stop the setup; later code tests for
// both each time it uses them.
void Character::Initialize(const GameBalance::CharacterDescription& description) {
  description_ = &description;
  health_ = description.MaxHealth();
  rb_ = GetGameObject().GetComponent<engine::Rigidbody2D>();
  bodyAnimator_ = GetGameObject().GetComponent<engine::Animator>();
  inventory_.MakeRoom(description.WeaponsCount());
  // No provider yet, so the HUD is left alone.
  if (const GameBalance::WeaponItem* started = description.StartedWeapon()) inventory_.TakeStartingWeapon(started);
  if (!rb_) engine::Log::Error("RigidBody2D not found", this);
  if (!bodyAnimator_) engine::Log::Error("Animator not found", this);
  // BodyAnimation returns null until a controller is set, so a description without one leaves the
  // character playable but without body animation.
  if (bodyAnimator_) bodyAnimator_->SetController(description.Animator());

  const struct {
    const engine::Ref<engine::SpriteRenderer>& renderer;
    const engine::Sprite* picture;
  } arms[] = {
      {FirstShoulder, description.FirstShoulder()},
      {FirstForearm, description.FirstForearm()},
      {FirstForearmOutline, description.FirstForearmOutline()},
      {SecondShoulder, description.SecondShoulder()},
      {SecondForearm, description.SecondForearm()},
      {SecondForearmOutline, description.SecondForearmOutline()},
  };
  // A null picture is passed on too: a sprite the description lacks replaces the template's own
  // rather than leaving it in place.
  for (const auto& arm : arms)
    if (arm.renderer) arm.renderer->SetSprite(arm.picture);
}

void Character::OnCreate() {
  DamageableBehaviour::OnCreate();
  WatchPlacement(true);
  PlacementChanged();  // where it was made may be below the line already
}

void Character::PlacementChanged() {
  if (BattleEntity* battle = BattleEntity::Instance()) battle->CharacterMoved(*this);
}

void Character::OnStart() {
  DamageableBehaviour::OnStart();
  RequestInterstitial();
  // A hit's flash and the death, one of each at a time.
  engine::PrewarmRoutineFrames(1, [this] { return HitFlashRoutine(); });
  engine::PrewarmRoutineFrames(1, [this] { return DeathRoutine(); });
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

// Both routines resume into this object's members, so they must not outlive it.
void Character::OnDestroy() {
  StopAllRoutines();
  inventory_.PutAway();
}

// A null provider is accepted: IsGated then skips the character's steps. input_ is stored first
// because IsUserControlled reads it, and the hooks are woken in case the character was resting
// under its former provider.
void Character::SetInput(InputBaseClass* input) {
  input_ = input;
  WakeHooks();
  if (!IsUserControlled()) return;
  if (CameraController* camera = CameraController::Instance()) camera->SetTargetPoint(CameraTargetPoint.Get());
  UpdateGamePanel();
}

namespace {
// RunLocal finds its object by type alone, so the event gets a type of its own; a bare Event<>
// would be shared with anyone else asking for one.
struct UserCharacterDeath {
  engine::Event<> event;
};
}  // namespace

engine::Event<>& Character::OnUserCharacterDeath() {
  return engine::Runtime::Current().RunLocal<UserCharacterDeath>().event;
}

// Without a provider a character is neither the user's nor a bot, so these two are not opposites.
bool Character::IsUserControlled() const { return input_ && input_->SteersPlayer(); }

bool Character::IsBot() const { return input_ && input_->IsComputer(); }

// Zero until Initialize has run, which makes AddHealth clamp to 0 before then.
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
  // With a maximum of 100, 90 + 25 gives 100 and 10 - 30 gives 0. Neither end touches isDead_,
  // which is why healing a dead character does not revive it.
  health_ = std::max(0.0f, std::min(health_ + health, MaxHealth()));
  UpdateHealthBar();
}

void Character::SetDamage(float damage) {
  // Death must run once only: further hits on the body would otherwise raise the death event and
  // schedule the destruction again.
  if (isDead_) return;
  if (std::isnan(damage)) {
    engine::Log::Error("SetDamage needs a number; the hit is ignored", this);
    return;
  }
  health_ -= damage;
  // A hit of 0 shows nothing, yet the provider is still told of it below.
  if (damage > 0.0f) ShowHit();
  if (health_ <= 0.0f) Death();
  UpdateHealthBar();
  // Told last, when health_ and isDead_ already show the outcome, so the provider hears of the
  // killing hit as well. The reference is read only now because listeners of the death event have
  // run in between.
  if (InputBaseClass* input = input_.Get()) input->OnControlledCharacterHit();
}

void Character::ShowHit() {
  if (MainRenderer && MainRenderer->IsVisible() && HitSound.Clip) SoundController::PlaySound(&HitSound);
  if (IsUserControlled())
    if (CameraController* camera = CameraController::Instance()) camera->Shake(HitShake);
  // The old flash has to stop first, or its closing SetFlash(0) would cut the new one short. With
  // a HitFlashTime of 0.1, hits at 0 and 0.06 seconds keep the figure white until 0.16, not 0.1.
  if (hitFlash_) StopRoutine(hitFlash_);
  hitFlash_ = StartRoutine(HitFlashRoutine());
}

engine::Routine Character::HitFlashRoutine() {
  SetFlash(1.0f);
  co_await engine::WaitSeconds{HitFlashTime};
  SetFlash(0.0f);
  // The handle is cleared so that the next hit does not try to stop a routine that has ended.
  hitFlash_ = {};
}

void Character::SetFlash(float flash) {
  GetGameObject().VisitComponentsInTree<engine::SpriteRenderer>(
      [flash](engine::SpriteRenderer& picture) { picture.SetFlash(flash); });
}

void Character::SetDormant(bool dormant) {
  // Waking comes before the animators are enabled, so ground lost during the rest has already set
  // the air pose when they go on.
  if (!dormant) WakeHooks();
  SetAnimationPaused(dormant);
  // The dead keep their steps: the fall still counts the ground it leaves.
  if (dormant && !isDead_) SetHooksResting(true);
}

void Character::WakeHooks() {
  groundSensor_.ForgetDestroyed();
  SetHooksResting(false);
}

void Character::SetAnimationPaused(bool paused) {
  for (engine::Animator* animator : {bodyAnimator_.Get(), HandsAnimator.Get()})
    if (animator) animator->SetEnabled(!paused);
}

void Character::Death() {
  // Set before anything else, so that damage dealt by a listener of the death event is ignored by
  // SetDamage instead of starting a second death.
  isDead_ = true;
  // A dormant character's animators are paused and would not play the fall.
  SetDormant(false);
  const bool user = IsUserControlled();
  // The player always hears its own fall.
  if (user || (MainRenderer && MainRenderer->IsVisible())) SoundController::PlaySound(&DeathSound);
  if (user) {
    ShowInterestitial();
    OnUserCharacterDeath().Invoke();
  }
  if (engine::Animator* animation = BodyAnimation()) animation->SetBool(C::IsDead, true);
  StartRoutine(DeathRoutine());
  // The body stays for DestroyCharacterAfterDeathTime, but it leaves the damageable list at once,
  // so it is no target while it lies there.
  engine::Destroy(GetGameObject(), DestroyCharacterAfterDeathTime);
  LeaveDamageableObjects();
}

engine::Transform* Character::HeadPart() const { return HeadTransform ? &HeadTransform->GetTransform() : nullptr; }

engine::Routine Character::DeathRoutine() {
  if (engine::Animator* animation = BodyAnimation()) animation->Play(kDeathState);
  // Written as a negation so that NaN ends here along with zero and negative times. The fall
  // animation still plays; only the turning of the parts, which divides by DeathTime, is skipped.
  if (!(DeathTime > 0.0f)) co_return;
  const glm::quat headPose = AboutScreenAxis(HeadOnDeathRotation);
  const glm::quat handsPose = AboutScreenAxis(HandsOnDeathRotation);
  // The speeds are fixed once, from the angle left at the start: a head 90 degrees from its pose
  // with a DeathTime of 1.5 turns 60 degrees a second, or 1.2 in a frame of 0.02. The loop runs
  // until elapsed reaches DeathTime, so the steps add up to at least the whole angle.
  const float headSpeed = AngleTo(HeadPart(), headPose) / DeathTime;
  const float handsSpeed = AngleTo(HandsTransform.Get(), handsPose) / DeathTime;
  float elapsed = 0.0f;
  while (elapsed < DeathTime) {
    // The wait precedes the read of DeltaTime, so each turn uses the length of the frame it runs
    // in. The parts are fetched again after it, not held as pointers across frames.
    co_await engine::NextFrame{};
    const float frameTime = engine::Time::DeltaTime();
    TurnTowards(HeadPart(), headPose, headSpeed * frameTime);
    TurnTowards(HandsTransform.Get(), handsPose, handsSpeed * frameTime);
    elapsed += frameTime;
  }
}

// Needs a provider; the update methods get here only past IsGated.
glm::vec2 Character::DirectionToAim() const { return input_->AimPos() - Position(); }

glm::vec2 Character::DirectionToAimFrom(const engine::Transform* origin) const {
  const glm::vec2 fromFeet = DirectionToAim();
  if (!origin || input_->IsComputer()) return fromFeet;
  const glm::vec2 start(origin->Position());
  if (glm::length(fromFeet) <= glm::distance(start, Position())) return fromFeet;
  return input_->AimPos() - start;
}

engine::LayerMask Character::EnemyMask() const {
  const LayersSettings* layers = B::Layers();
  if (!layers) return {};
  // A character on an allied layer fights the enemy mask; one on any other layer fights the
  // allies.
  return layers->AlliesMask().Contains(GetGameObject().Layer()) ? layers->EnemyMask() : layers->AlliesMask();
}

engine::Animator* Character::BodyAnimation() const {
  engine::Animator* animator = bodyAnimator_.Get();
  return animator && animator->Controller() ? animator : nullptr;
}

bool Character::IsGated() const {
  // The order matters: input_ is tested before EnabledControl is called on it.
  return isDead_ || !description_ || !input_ || !input_->EnabledControl() || BattleEntity::GameInPause();
}

void Character::OnPhysicsStep() {
  // Done ahead of the gate, so a dead or paused character also notices that the ground under it
  // was destroyed.
  groundSensor_.ForgetDestroyed();
  if (IsGated()) return;
  UpdateMoveCharacter();
  if (WeaponEntity* weapon = SelectedWeapon()) weapon->UpdateScatter();
}

void Character::OnUpdate() {
  if (IsGated()) return;
  // The arms turn first, so a shot leaves with them already at this frame's aim.
  UpdateHands();
  UpdateInput();
}

void Character::UpdateMoveCharacter() {
  // An aim point straight above or below counts as right, so the facing is never 0 from here on
  // and the scale below cannot flatten the figure.
  directionByX_ = DirectionToAim().x < 0.0f ? -1 : 1;
  engine::Rigidbody2D* rb = rb_.Get();
  engine::Animator* animation = BodyAnimation();
  const glm::vec2 velocity = rb ? rb->Velocity() : glm::vec2(0.0f);
  const float target = input_->MoveAxis().x * description_->MaxSpeed();
  // With a MaxSpeed of 5 and a VelocityModifySpeed of 10, a step of 0.02 seconds changes the speed
  // by at most 0.2, so a start from rest takes 25 steps. Without input the target is 0 and the
  // result is not given to the body; it only tells whether the remaining speed is within one step
  // of stopping.
  const float a = MoveTowards(velocity.x, target, engine::Time::FixedDeltaTime() * description_->VelocityModifySpeed());

  // Asked again: a provider may compute its axis on every read.
  if (input_->MoveAxis().x != 0.0f) {
    // The vertical part is passed through, so running does not disturb a jump or a fall.
    if (rb) rb->SetVelocity({a, velocity.y});
    if (animation) {
      // A move started in the air does not start the run animation.
      if (!animation->GetBool(C::IsMove) && !InAir()) animation->SetBool(C::IsMove, true);
      // Multiplied by the facing, the speed is positive when moving forward and negative when
      // backing away: -5 while facing left becomes 5, while facing right it stays -5.
      animation->SetFloat(C::MoveSpeed, a * static_cast<float>(directionByX_));
    }
  } else if (animation) {
    // No input leaves the velocity to friction and drag.
    if (animation->GetBool(C::IsMove) && (IsApproximatelyZero(a) || LastColisionIsDynamicProp()))
      animation->SetBool(C::IsMove, false);
    else
      animation->SetFloat(C::MoveSpeed, velocity.x * static_cast<float>(directionByX_));
  }
  // This overwrites the whole scale, so a root scale set on the template does not last beyond the
  // first ungated step.
  GetTransform().SetLocalScale({static_cast<float>(directionByX_), 1.0f, 1.0f});
}

bool Character::LastColisionIsDynamicProp() const {
  const engine::Collider2D* last = LastColision();
  // On a moving prop the body may keep its speed without any input, so waiting for it to reach
  // zero could leave the run animation on; the caller ends the run at once instead.
  return last && B::Mask(&LayersSettings::DynamicPropLayer).Contains(Extensions::Layer(*last));
}

void Character::UpdateHands() {
  const float facing = static_cast<float>(directionByX_);
  // Measured against the horizontal on the side the figure faces. An aim 30 degrees above it gives
  // opposite signs for left and right, and the product with the facing below makes both the same
  // arms' angle.
  const float theta = SignedAngle(DirectionToAimFrom(HandsTransform.Get()), {facing, 0.0f});
  // The figure is mirrored by its scale, which mirrors the parts' rotations
  // too: facing left, the angle is turned the other way so the arms still
  // point at the aim.
  const float armsAngle = -theta * facing;
  if (HandsTransform) HandsTransform->SetRotation(AboutScreenAxis(armsAngle));
  // The head follows only part of the way: with a multiplier of 0.5, arms raised by 30 degrees
  // tilt it by 15.
  if (HeadTransform)
    HeadTransform->GetTransform().SetRotation(AboutScreenAxis(armsAngle * description_->HeadDirectionMultiplier()));
}

void Character::UpdateInput() {
  if (WeaponEntity* weapon = SelectedWeapon()) {
    const glm::vec2 shotDirection = DirectionToAimFrom(ShotStartTransform.Get());
    if (input_->Shot()) weapon->Shot(shotDirection);
    if (input_->ShotPressed()) weapon->ShotPressed(shotDirection);
    // No reloading by hand in the air.
    if (input_->Reload() && !InAir()) weapon->Reload(false);
  }
  // Switching and swapping come after the weapon block, so a shot asked for in the same frame goes
  // to the weapon held until now, and the pointer above is not used once the selection may have
  // changed.
  if (input_->NextGun()) SelectNextWeapon();
  if (input_->Interaction()) Interaction();

  if (!input_->Jump() || InAir()) return;
  if (MainRenderer && MainRenderer->IsVisible()) SoundController::PlaySound(&JumpSound);
  if (engine::Animator* animation = BodyAnimation()) animation->SetTrigger(C::InAir);
  if (engine::Rigidbody2D* rb = rb_.Get()) {
    // The vertical speed is cleared so that each jump starts alike: with a mass of 1 and a
    // JumpForce of 5, a body sinking at 2 would otherwise leave the ground at 3 instead of 5.
    rb->SetVelocity({rb->Velocity().x, 0.0f});
    rb->AddForce({0.0f, description_->JumpForce()}, engine::ForceMode2D::Impulse);
  }
}

void Character::OnTriggerEnter(engine::Collider2D& other) {
  const int layer = Extensions::Layer(other);
  const bool ground = B::Mask(&LayersSettings::GroundMask).Contains(layer);
  // Enter has to run first for every collider, whatever its layer, so that Exit can match it
  // later. It returns false for further shapes of a known collider, so the same loot is not
  // reported twice.
  if (!groundSensor_.Enter(other, ground) || ground || !B::Mask(&LayersSettings::LootMask).Contains(layer)) return;
  if (Loot* loot = other.GetGameObject().GetComponent<Loot>()) inventory_.LootReached(*loot, WeaponSlots());
}

void Character::OnTriggerExit(engine::Collider2D& other) {
  // True only when the collider's last shape has left, so loot that is still partly underfoot
  // stays available.
  if (!groundSensor_.Exit(other)) return;
  if (const Loot* loot = other.GetGameObject().GetComponent<Loot>()) inventory_.LootLeft(*loot);
}

void Character::ShowInAir(bool inAir) {
  if (engine::Animator* animation = BodyAnimation()) animation->SetBool(C::InAir, inAir);
}

int Character::WeaponSlots() const { return description_ ? description_->WeaponsCount() : 0; }

void Character::PlayStepSound() {
  if (BattleEntity::LevelIsOver() || !MainRenderer || !MainRenderer->IsVisible()) return;
  // With a second clip the steps go OtherStepSound, StepSound, OtherStepSound and so on; without
  // one the flag stays false. Steps that are not heard return above and do not advance the turn.
  otherFoot_ = !otherFoot_ && OtherStepSound.Clip != nullptr;
  SoundController::PlaySound(otherFoot_ ? &OtherStepSound : &StepSound);
}

game::GamePanel* Character::GamePanel() const { return game::GamePanel::Instance(); }

void Character::UpdateGamePanel() {
  const WeaponEntity* weapon = SelectedWeapon();
  // Without a selected weapon the panel is left showing what it last showed.
  if (!IsUserControlled() || !weapon) return;
  game::GamePanel* panel = GamePanel();
  if (!panel) return;
  panel->SetWeaponIcon(weapon->Weapon()->WeaponIcon());
  panel->SetCartridgesInMagazine(weapon->CartridgesInMagazine());
  panel->SetTotalCartridges(weapon->CartridgesTotal());
}

// The strings are the names template data and animation events use, so changing one breaks the
// data that refers to it, while a member can be renamed freely if its string stays.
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
// Registration happens as a side effect of initialising this constant, whose value is not read.
[[maybe_unused]] const bool registered = engine::RegisterComponent<Character>("Character");
}

}  // namespace game
