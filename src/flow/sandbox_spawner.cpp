/*
 * Sets up a small battle in one pass at start: it opens a new battle registry, fills it with
 * targets, then creates the controlled character and gives it to both the registry and the input
 * controller. The registry has to come first because the later steps record their characters in
 * it.
 */
#include "flow/sandbox_spawner.h"

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/input_controller.h"
#include "platform/log.h"
#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"

namespace game {

void SandboxSpawner::OnStart() {
  BattleEntity& battle = BattleEntity::StartNew();
  CreateTargets(battle);
  // Without a SpawnPoint the character appears at the spawner's own position.
  const glm::vec3 spawnPoint = SpawnPoint ? SpawnPoint->Position() : GetTransform().Position();
  Character* character = Character::CreateCharacter(spawnPoint, Description);
  // Targets created above stay in the scene even when this character could not be made.
  if (!character) return;
  battle.SetControlledCharacter(character);
  if (InputController* controller = InputController::Instance())
    controller->SelectCharacter(character);
  else
    engine::Log::Error("SandboxSpawner found no InputController; the character stands still", this);
}

void SandboxSpawner::CreateTargets(BattleEntity& battle) const {
  if (!TargetDescription) return;
  for (const engine::Ref<engine::Transform>& point : TargetPoints) {
    if (!point) continue;
    // Only targets that were really created enter the registry, so it receives no null entries
    // from here.
    if (Character* target = Character::CreateCharacter(point->Position(), TargetDescription))
      battle.EnemiesCharacters().emplace_back(target);
  }
}

void SandboxSpawner::DescribeFields(engine::Fields<SandboxSpawner>& f) {
  f.Add("Description", &SandboxSpawner::Description)
      .Add("SpawnPoint", &SandboxSpawner::SpawnPoint)
      .Add("TargetDescription", &SandboxSpawner::TargetDescription)
      .Add("TargetPoints", &SandboxSpawner::TargetPoints);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SandboxSpawner>("SandboxSpawner");
}

}  // namespace game
