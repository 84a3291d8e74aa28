#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "characters/character_description.h"
#include "characters/damageable_behaviour.h"
#include "characters/ground_sensor.h"
#include "characters/input_base_class.h"
#include "characters/weapon_entity.h"
#include "characters/weapon_inventory.h"
#include "core/audio_clip_preset.h"
#include "platform/ads/interstitial.h"
#include "platform/event.h"
#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Animator;
class Collider2D;
class Renderer;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class GamePanel;
class Loot;

// A fighter's body, the player's and every enemy's alike: it runs and jumps,
// turns its arms and head to the aim point, and feels the ground under its
// feet. It does not know who steers it; it reads whatever provider is attached.
// The template provides the body (a physics body, an animator, colliders and a
// trigger area under the feet on the character's own object) and the parts.
class Character : public DamageableBehaviour {
 public:
  // Set on the template.
  engine::Ref<engine::Animator> HandsAnimator;
  engine::Ref<engine::SpriteRenderer> HeadTransform;
  engine::Ref<engine::Transform> HandsTransform;
  engine::Ref<engine::Transform> ShotStartTransform;
  float HandsOnDeathRotation = 0.0f;
  float HeadOnDeathRotation = 0.0f;
  float DeathTime = 0.0f;
  float DestroyCharacterAfterDeathTime = 0.0f;
  engine::Ref<engine::Transform> CameraTargetPoint;
  engine::Ref<engine::Renderer> MainRenderer;
  engine::Ref<engine::SpriteRenderer> FirstShoulder;
  engine::Ref<engine::SpriteRenderer> FirstForearm;
  engine::Ref<engine::SpriteRenderer> FirstForearmOutline;
  engine::Ref<engine::SpriteRenderer> SecondShoulder;
  engine::Ref<engine::SpriteRenderer> SecondForearm;
  engine::Ref<engine::SpriteRenderer> SecondForearmOutline;
  AudioClipPreset JumpSound;
  AudioClipPreset StepSound;
  // Footsteps take turns between the two; without a clip here, StepSound alone.
  AudioClipPreset OtherStepSound;
  AudioClipPreset DeathSound;
  AudioClipPreset HitSound;
  // A hit shows: the figure flashes white this long, and the player's own
  // hits jolt the camera by this much.
  float HitFlashTime = 0.1f;
  float HitShake = 0.08f;
  // The trigger pulled with nothing left to fire.
  AudioClipPreset DryFireSound;

  // A new character of `description` standing at `spawnPoint`; none (and one
  // error line) when the description or its template cannot make one.
  static Character* CreateCharacter(const glm::vec3& spawnPoint, const GameBalance::CharacterDescription* description);

  // The user's character shows its weapon on the HUD at once.
  void SetInput(InputBaseClass* input);
  // The walk animation calls it at each footstep.
  void PlayStepSound();
  // An unseen enemy whose AI has gone dormant, and so ignores its input, need
  // not move its figure nor run its hooks: its animators pause (keeping their
  // state, to go on from it) and its hooks rest until it is woken, or dies.
  // Its input must report EnabledControl() false while dormant.
  void SetDormant(bool dormant);

  engine::Renderer* GetRenderer() const override { return MainRenderer.Get(); }
  // Nothing once dead; health may go below 0.
  void SetDamage(float damage) override;
  // Up to the description's maximum health; it never kills and never revives.
  void AddHealth(float health);
  // Steered by the input controller's active provider: the player's character.
  bool IsUserControlled() const;
  // Steered by the computer's provider.
  bool IsBot() const;
  // Raised when the player's character dies, before its body shows it; the
  // end-of-level menu listens to show the lost level.
  static engine::Event<>& OnUserCharacterDeath();
  // Shows the advert this character requested at its start, once it has
  // finished loading; otherwise nothing happens.
  void ShowInterestitial();
  // The advert requested at the start; none without advert settings.
  const engine::Interstitial* GetInterstitial() const { return interstitial.get(); }

  const GameBalance::CharacterDescription* Description() const { return description_; }
  engine::Rigidbody2D* RB() const { return rb_.Get(); }
  engine::Animator* BodyAnimator() const { return bodyAnimator_.Get(); }
  // -1 facing left, +1 right; 0 until the first physics step.
  int DirectionByX() const { return directionByX_; }
  bool IsDead() const { return isDead_; }
  // Ground colliders overlapping the trigger area under the feet.
  int GroundCollided() const { return groundSensor_.GroundCollided(); }
  bool InAir() const { return groundSensor_.InAir(); }
  engine::Collider2D* LastColision() const { return groundSensor_.LastColision(); }
  engine::Animator* GetHandsAnimator() const { return HandsAnimator.Get(); }
  engine::Transform* GetShotStartTransform() const { return ShotStartTransform.Get(); }
  // Whom this character's shots and sight count as enemies.
  engine::LayerMask EnemyMask() const;

  // Carried weapons in slot order; the inventory says more.
  const WeaponInventory::WeaponList& Weapons() const { return inventory_.Weapons(); }
  int CurrentWeaponIndex() const { return inventory_.CurrentWeaponIndex(); }
  WeaponEntity* SelectedWeapon() const { return inventory_.SelectedWeapon(); }
  // The nearest of the loots the character stands on and did not take: the
  // one a swap would take.
  Loot* LootInInteractionZone() const { return inventory_.LootInInteractionZone(); }
  game::GamePanel* GamePanel() const;
  // The selected weapon's icon and counts, for the user's character only.
  void UpdateGamePanel();
  void SelectNextWeapon() { inventory_.SelectNext(); }
  void SelectWeaponByIndex(int index) { inventory_.SelectByIndex(index); }
  void SelectWeaponByItem(const GameBalance::WeaponItem* item) { inventory_.SelectByItem(item); }
  // Into one of the description's slots.
  void TakeLoot(Loot& loot) { inventory_.TakeLoot(loot, WeaponSlots()); }
  // Swaps the selected weapon with the loot in the zone.
  void Interaction() { inventory_.Swap(); }

  static void DescribeFields(engine::Fields<Character>& f);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  void OnDestroy() override;
  // Tells the level's registry, for the fall check.
  void PlacementChanged() override;

 private:
  void Initialize(const GameBalance::CharacterDescription& description);
  // The provider is missing, switched off, the character is dead or not set
  // up, or the game stands still.
  bool IsGated() const;
  void SetAnimationPaused(bool paused);
  // Ends a rest: first what its resting steps let pass (ground destroyed
  // underfoot), as those steps would have done it.
  void WakeHooks();
  void UpdateMoveCharacter();
  void UpdateHands();
  void UpdateInput();
  // The body animation shows the air pose.
  void ShowInAir(bool inAir);
  int WeaponSlots() const;
  // The body animation once it has a controller to take parameters.
  engine::Animator* BodyAnimation() const;
  glm::vec2 DirectionToAim() const;
  // From `origin` (the arms' pivot, the muzzle) to the aim point, so the
  // barrel and its shots cross the reticle. An aim point nearer the character
  // than `origin` would turn the line back on the figure: the feet's vector
  // serves then.
  glm::vec2 DirectionToAimFrom(const engine::Transform* origin) const;
  bool LastColisionIsDynamicProp() const;

  float MaxHealth() const;
  void UpdateHealthBar() const;
  void Death();
  void RequestInterstitial();
  // What a hit looks, sounds and feels like.
  void ShowHit();
  engine::Routine HitFlashRoutine();
  void SetFlash(float flash);
  // Turns the head and arms to their death pose in local space, so both
  // facings of the mirrored figure end in the same pose.
  engine::Routine DeathRoutine();
  engine::Transform* HeadPart() const;

  const GameBalance::CharacterDescription* description_ = nullptr;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::Animator> bodyAnimator_;
  engine::Ref<InputBaseClass> input_;
  engine::RoutineHandle hitFlash_;
  bool isDead_ = false;
  int directionByX_ = 0;
  bool otherFoot_ = false;
  GroundSensor groundSensor_{[this](bool inAir) { ShowInAir(inAir); }};
  WeaponInventory inventory_{*this};
  std::unique_ptr<engine::Interstitial> interstitial;
};

}  // namespace game
