/*
 * Keeps a target chosen for the player's character and turns it into an aim point. Selecting this
 * input starts a routine that picks the best visible target at a fixed interval, and deselecting
 * stops it. Between picks AimAtTarget follows the stored target's current position, while AimFrom
 * aims by an offset from the character and needs no target.
 */
#include "control/auto_aim_input.h"

#include <algorithm>
#include <cmath>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/weapon_entity.h"
#include "characters/weapon_item.h"
#include "control/input_controller.h"
#include "platform/objects/transform.h"
#include "platform/render/renderer.h"
#include "platform/resources/type_registry.h"

namespace game {
namespace {

// The selected weapon's lift of the aim per unit of horizontal distance.
float OffsetAimByY(const Character& character) {
  const WeaponEntity* weapon = character.SelectedWeapon();
  const GameBalance::WeaponItem* item = weapon ? weapon->Weapon() : nullptr;
  // Without a weapon there is no lift, and the aim stays on the plain point.
  return item ? item->OffsetAimByY() : 0.0f;
}

}  // namespace

InputController* AutoAimInput::Controller() const { return controller_.Get(); }
void AutoAimInput::SetController(InputController* controller) { controller_ = controller; }

void AutoAimInput::SelectInput(InputController* controller) {
  InputBaseClass::SelectInput(controller);
  // Selecting twice in a row must not leave two loops choosing targets.
  StopCustomUpdate();
  customUpdateRoutine_ = StartRoutine(CustomUpdate());
}

void AutoAimInput::DeselectInput() {
  InputBaseClass::DeselectInput();
  StopCustomUpdate();
}

void AutoAimInput::StopCustomUpdate() {
  if (customUpdateRoutine_) StopRoutine(customUpdateRoutine_);
  customUpdateRoutine_ = {};
}

Character* AutoAimInput::SelectedCharacter() const {
  const InputController* controller = controller_.Get();
  return controller ? controller->SelectedCharacter() : nullptr;
}

float AutoAimInput::DistanceToAim() const {
  const InputController* controller = controller_.Get();
  return controller ? controller->DistanceToAim() : 0.0f;
}

bool AutoAimInput::AimAtTarget(const Character& character) {
  const engine::Transform* target = targetObject_.Get();
  if (!target) return false;
  const glm::vec2 t(target->Position());
  // The lift grows with horizontal distance: a target at (6, 1), a character at x = 2 and a lift
  // of 0.1 give an aim height of 1.4.
  aimPos_ = {t.x, t.y + std::fabs(character.Position().x - t.x) * OffsetAimByY(character)};
  return true;
}

void AutoAimInput::AimFrom(const Character& character, glm::vec2 offset) {
  aimPos_ = character.Position() + glm::vec2(offset.x, offset.y + std::fabs(offset.x) * OffsetAimByY(character));
}

engine::Routine AutoAimInput::CustomUpdate() {
  co_await engine::NextFrame{};
  co_await engine::WaitSeconds{CustomUpdateTickTime};
  for (;;) {
    ChooseTarget();
    co_await engine::WaitSeconds{CustomUpdateTickTime};
  }
}

void AutoAimInput::ChooseTarget() {
  BattleEntity* battle = BattleEntity::Instance();
  Character* character = SelectedCharacter();
  // Leaving here keeps the previous target.
  if (!battle || !character) return;
  // The player's own character is never a target.
  auto& damageable = battle->DamageableObjects();
  // This edits the battle's own list, not a copy, so the character stays removed after this call.
  std::erase_if(damageable, [&](const engine::Ref<IDamageable>& entry) { return entry.Get() == character; });

  const glm::vec2 c = character->Position();
  float best = StartingBest();
  engine::Transform* target = nullptr;
  for (const engine::Ref<IDamageable>& ref : damageable) {
    IDamageable* entry = ref.Get();
    if (!entry) continue;
    const glm::vec2 p = entry->Position();
    if (std::fabs(c.y - p.y) > AutoAimHeightOfset) continue;
    const glm::vec2 d = c - p;
    float s = glm::dot(d, d);
    // The factor acts on the squared distance: at 0.25, a character 4 units away scores 4, the
    // same as another object 2 units away.
    if (dynamic_cast<Character*>(entry)) s *= MultiplierToCharacterDistance;
    const engine::Renderer* renderer = entry->GetRenderer();
    // The comparison is strict, so the earlier entry wins a tie, and a score must beat
    // StartingBest to count at all.
    if (s < best && renderer && renderer->IsVisible()) {
      target = &entry->GetTransform();
      best = s;
    }
  }
  // Stays null when nothing qualifies, which makes AimAtTarget return false.
  targetObject_ = target;
}

void AutoAimInput::DescribeFields(engine::Fields<AutoAimInput>& f) {
  f.Add("CustomUpdateTickTime", &AutoAimInput::CustomUpdateTickTime)
      .Add("MultiplierToCharacterDistance", &AutoAimInput::MultiplierToCharacterDistance)
      .Add("AutoAimHeightOfset", &AutoAimInput::AutoAimHeightOfset);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<AutoAimInput, InputBaseClass>("AutoAimInput");
}

}  // namespace game
