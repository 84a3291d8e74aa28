/*
 * Gives an object health, shows its wear through sprites and clears it away when the health is
 * gone. OnCreate fills the health and checks that the chosen view is set up; from then on
 * SetDamage drives everything, updating the sprite on each hit and calling Empty on the one that
 * uses up the health.
 */
#include "world/damaged_props.h"

#include <vector>

#include "audio/sound_controller.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/objects/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/type_registry.h"

namespace game {

void DamagedProps::OnCreate() {
  renderer_ = GetGameObject().GetComponentInChildren<engine::Renderer>();
  health_ = HealthOnSatrt;
  CheckDamageView();
}

void DamagedProps::CheckDamageView() {
  // Each threshold is paired with the sprite at the same index, so the lists must have equal
  // lengths. A mismatch costs the whole object, which goes after DestroyDellay.
  if (DamageViewIsSprite() && HealthSteps.size() != Sprites.size()) {
    engine::Log::Error(
        "DamageView select DamageViewType.Animation and DamageViewType.Sprite HealthSteps.Length is not equal "
        "Sprites.Length",
        this);
    engine::Destroy(GetGameObject(), DestroyDellay);
  } else if (DamageViewIsAnimation() && !DamageAnimation) {
    engine::Log::Error("DamageView select DamageViewType.Animation and Animator is null", this);
    engine::Destroy(GetGameObject(), DestroyDellay);
  }
}

void DamagedProps::SetDamage(float damage) {
  // Hits after the health is gone stop here, so Empty runs no second time during the destruction
  // delay and the sound is not repeated.
  if (health_ <= 0.0f) return;
  health_ -= damage;
  // The sprite changes before Empty, so the last stage is on view while the delayed destruction
  // waits.
  if (DamageViewIsSprite()) ShowDamageSprite();
  if (health_ <= 0.0f) Empty();
}

void DamagedProps::ShowDamageSprite() {
  // From the lowest threshold up, so the sprite of the lowest one reached shows.
  for (std::size_t i = HealthSteps.size(); i-- > 0;) {
    // Thresholds are expected highest first. With 75, 50, 25 and health 40, the 25 is passed over
    // and 50 matches, showing sprite 1; at health 80 nothing matches and the current sprite stays.
    if (health_ > HealthSteps[i]) continue;
    // An object rejected by CheckDamageView can still be hit until its delay is over, so the index
    // is checked against the shorter list too.
    if (engine::SpriteRenderer* view = DamageSpriteView.Get(); view && i < Sprites.size()) view->SetSprite(Sprites[i]);
    return;
  }
}

void DamagedProps::Empty() {
  const engine::Renderer* look = renderer_.Get();
  // With PlayIfIsVisible off the sound plays regardless; with it on, an object without a renderer
  // stays silent.
  if (!PlayIfIsVisible || (look && look->IsVisible())) SoundController::PlaySound(&DestroySound);
  LeaveDamageableObjects();
  // Removing the whole object takes precedence, and the collider list counts only when that is
  // off. With both flags off the object stays in place with its health used up.
  if (destroyIfHealthEmpty) {
    engine::Destroy(GetGameObject(), DestroyDellay);
  } else if (destroyOnlyBoxCollider) {
    for (const engine::Ref<engine::BoxCollider2D>& collider : DestroyedBoxColliders)
      if (collider) engine::Destroy(*collider, DestroyDellay);
  }
}

void DamagedProps::DescribeFields(engine::Fields<DamagedProps>& f) {
  f.Add("destroyIfHealthEmpty", &DamagedProps::destroyIfHealthEmpty)
      .Add("HealthOnSatrt", &DamagedProps::HealthOnSatrt)
      .Add("DestroyDellay", &DamagedProps::DestroyDellay)
      .Add("destroyOnlyBoxCollider", &DamagedProps::destroyOnlyBoxCollider)
      .Add("DestroyedBoxColliders", &DamagedProps::DestroyedBoxColliders)
      .ShowIf(engine::ShowInInspectorCondition("destroyOnlyBoxCollider"))
      .Add("DamageView", &DamagedProps::DamageView)
      .Add("DamageAnimation", &DamagedProps::DamageAnimation)
      .Add("DamageSpriteView", &DamagedProps::DamageSpriteView)
      .Add("DestroySound", &DamagedProps::DestroySound)
      .Add("PlayIfIsVisible", &DamagedProps::PlayIfIsVisible)
      .Add("HealthSteps", &DamagedProps::HealthSteps)
      .Add("Sprites", &DamagedProps::Sprites);
}

namespace {
using DamageViewType = DamagedProps::DamageViewType;
[[maybe_unused]] const bool viewTypeRegistered = engine::RegisterEnum<DamageViewType>(
    {{"None", DamageViewType::None}, {"Animation", DamageViewType::Animation}, {"Sprite", DamageViewType::Sprite}});
[[maybe_unused]] const bool registered = engine::RegisterComponent<DamagedProps>("DamagedProps");
}  // namespace

}  // namespace game
