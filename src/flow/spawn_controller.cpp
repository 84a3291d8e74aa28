/*
 * Fills a level with its characters and then watches for those that fall out of it. Creation opens
 * the battle registry and reads the stored character choice; the start step creates the player,
 * then the enemies that are set on that player, and finally sets up the camera. Each physics step
 * compares characters from the same registry with a line below the camera borders. The registry
 * pointer is compared with the current instance before it is used, because a newer registry may
 * have replaced it.
 */
#include "flow/spawn_controller.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/ai_controller.h"
#include "control/input_controller.h"
#include "core/c.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "world/camera_controller.h"

namespace game {

void SpawnController::OnCreate() {
  Battle = &BattleEntity::StartNew();
  // Choices are stored from 1, so a stored 2 becomes index 1. With nothing stored the result is
  // -1, which ChosenDescription turns into the first character.
  characterNo = engine::Runtime::Current().GetStore().GetInt(C::CharacterNoKey, 0) - 1;
}

void SpawnController::OnStart() {
  // A second spawner in the level replaced (and freed) this one's registry.
  if (Battle != BattleEntity::Instance()) {
    engine::Log::Error("Another SpawnController opened a newer battle registry; this one creates no characters", this);
    return;
  }
  if (Character* player = CreatePlayer(); player && createEnemy) CreateEnemies(*player);
  UpdateCameraBorders();
  // The borders are passed on before the jump, so the camera already has them when it moves to its
  // target. Both steps run even if no player was created.
  if (CameraController* camera = CameraController::Instance()) camera->JumpToTarget();
}

const GameBalance::CharacterDescription* SpawnController::ChosenDescription() const {
  if (PlayerCharacter.empty()) return nullptr;
  // With two characters in the list, indexes 0 and 1 are accepted; a stored 3 becomes index 2,
  // fails the size test and falls back to 0.
  const bool chosen = characterNo >= 0 && static_cast<std::size_t>(characterNo) < PlayerCharacter.size();
  return PlayerCharacter[chosen ? static_cast<std::size_t>(characterNo) : 0];
}

Character* SpawnController::CreatePlayer() {
  const glm::vec3 spawnPoint = PlayerSpawn ? PlayerSpawn->Position() : GetTransform().Position();
  // Without a character there is nobody for the enemies to fight; the
  // creation has reported why.
  Character* player = Character::CreateCharacter(spawnPoint, ChosenDescription());
  if (!player) return nullptr;
  if (InputController* controller = InputController::Instance())
    controller->SelectCharacter(player);
  else
    engine::Log::Error("SpawnController found no InputController; the player's character stands still", this);
  Battle->SetControlledCharacter(player);
  return player;
}

void SpawnController::CreateEnemies(Character& player) {
  for (const SpawnNPCPreset& preset : SpawnNPC)
    if (preset.FolderWithSpawnPoints) CreateEnemiesBelow(*preset.FolderWithSpawnPoints, preset, player);
}

// Parents before children, and nothing below an inactive marker.
void SpawnController::CreateEnemiesBelow(const engine::Transform& folder, const SpawnNPCPreset& preset,
                                         Character& player) {
  // A marker is both a spawn point and a folder for its own children, while the top folder itself
  // gets no enemy. With an active marker A holding A1 and an inactive B holding B1, enemies appear
  // at A and then A1, and B's whole branch is skipped.
  for (std::size_t i = 0; i < folder.ChildCount(); ++i) {
    const engine::Transform& marker = folder.Child(i);
    if (!marker.GetGameObject().ActiveInHierarchy()) continue;
    CreateEnemy(marker, preset, player);
    CreateEnemiesBelow(marker, preset, player);
  }
}

void SpawnController::CreateEnemy(const engine::Transform& marker, const SpawnNPCPreset& preset, Character& player) {
  Character* enemy = Character::CreateCharacter(marker.Position(), preset.Character);
  if (!enemy) return;
  // The controller is given the address of the config inside SpawnNPC, so that vector must not be
  // resized or reordered while its enemies live.
  enemy->GetGameObject().AddComponent<AIController>().Init(enemy, &player, &preset.AIConfig);
  // Being in this list is also what brings the enemy under the fall check in OnPhysicsStep.
  Battle->EnemiesCharacters().emplace_back(enemy);
}

void SpawnController::UpdateCameraBorders() const {
  CameraController* camera = CameraController::Instance();
  if (!camera || !CameraBorderPointA || !CameraBorderPointB) return;
  const glm::vec3 a = CameraBorderPointA->Position();
  const glm::vec3 b = CameraBorderPointB->Position();
  // Sorting each axis lets the corners be placed in any order: points (10, -2) and (-5, 8) give x
  // from -5 to 10 and y from -2 to 8.
  camera->UpdateCameraBorders(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y));
}

float SpawnController::LowestBorder() const {
  // Reads both points without testing them, so the caller must have checked that they are set.
  return std::min(CameraBorderPointA->Position().y, CameraBorderPointB->Position().y);
}

void SpawnController::OnPhysicsStep() {
  if (!CameraBorderPointA || !CameraBorderPointB || Battle != BattleEntity::Instance()) return;
  // With border points at heights -2 and 8 the line lies at -12.
  const float deathLine = LowestBorder() - kFallMargin;
  // Only who moved can have crossed the line since the last step, unless the
  // line moved too (or this is the first step).
  const bool everyone = deathLine != checkedDeathLine_;
  checkedDeathLine_ = deathLine;
  auto killIfFallen = [&](const engine::Ref<Character>& ref) {
    // TakeMoved stands first so that it is called for each character even on a step that checks
    // everyone; with the operands swapped it would be skipped on those steps.
    if (!Battle->TakeMoved(ref) && !everyone) return;
    Character* character = ref.Get();
    // The IsDead test keeps a body already below the line from being damaged again at later
    // checks.
    if (character && !character->IsDead() && character->Position().y < deathLine)
      character->SetDamage(character->Health());
  };
  killIfFallen(Battle->ControlledCharacter());
  for (const engine::Ref<Character>& enemy : Battle->EnemiesCharacters()) killIfFallen(enemy);
}

void SpawnController::SpawnNPCPreset::DescribeFields(engine::Fields<SpawnNPCPreset>& f) {
  f.Add("Caption", &SpawnNPCPreset::Caption)
      .Add("Character", &SpawnNPCPreset::Character)
      .Add("AIConfig", &SpawnNPCPreset::AIConfig)
      .Add("FolderWithSpawnPoints", &SpawnNPCPreset::FolderWithSpawnPoints);
}

void SpawnController::DescribeFields(engine::Fields<SpawnController>& f) {
  f.Add("CameraBorderPointA", &SpawnController::CameraBorderPointA)
      .Add("CameraBorderPointB", &SpawnController::CameraBorderPointB)
      .Add("PlayerSpawn", &SpawnController::PlayerSpawn)
      .Add("PlayerCharacter", &SpawnController::PlayerCharacter)
      .Add("SpawnNPC", &SpawnController::SpawnNPC)
      .Add("createEnemy", &SpawnController::createEnemy);
}

namespace {
// Scene data selects this component by the registered name, so renaming it here means changing the
// "type" entries too.
[[maybe_unused]] const bool registered = engine::RegisterComponent<SpawnController>("SpawnController");
}

}  // namespace game
