#pragma once

#include <limits>
#include <string>
#include <vector>

#include "characters/character_description.h"
#include "control/ai_config.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Transform;
}

namespace game {

class BattleEntity;
class Character;

// Every level scene's one spawner. On creation it opens the level's battle
// registry; before its first frame it creates the player's chosen character,
// the enemies at the markers laid out in the scene, each steered by the
// computer, and bounds the camera. After that it holds the level's one rule
// of space: a character that falls far below the camera's lowest border (through
// a gap in the ground, say) dies as in a kill zone, so a level always ends.
//   {"type": "SpawnController", "PlayerSpawn": "#spawn", "PlayerCharacter": ["resources/Hero1Description.json"],
//    "SpawnNPC": [{"Caption": "Guards", "Character": "resources/SoldierDescription.json", "AIConfig": {...},
//                  "FolderWithSpawnPoints": "#guards"}],
//    "CameraBorderPointA": "#borderA", "CameraBorderPointB": "#borderB"}
class SpawnController : public engine::Behaviour {
 public:
  // One group of enemies: every active marker below the folder, at any depth,
  // gets one enemy of `Character` tuned by `AIConfig`.
  struct SpawnNPCPreset {
    std::string Caption;  // the designer's label only
    const GameBalance::CharacterDescription* Character = nullptr;
    // The group's enemies read it for as long as they live.
    game::AIConfig AIConfig;
    engine::Ref<engine::Transform> FolderWithSpawnPoints;

    static void DescribeFields(engine::Fields<SpawnNPCPreset>& f);
  };

  // How far below the camera's lowest border a character may fall before it dies.
  static constexpr float kFallMargin = 10.0f;

  // Two opposite corners, in any order, of the rectangle the camera stays in.
  engine::Ref<engine::Transform> CameraBorderPointA;
  engine::Ref<engine::Transform> CameraBorderPointB;
  engine::Ref<engine::Transform> PlayerSpawn;
  // The playable characters in the order of the choice numbers 1, 2, 3 ...
  std::vector<const GameBalance::CharacterDescription*> PlayerCharacter;
  std::vector<SpawnNPCPreset> SpawnNPC;
  // The level's registry, started on creation; the next level's replaces it.
  BattleEntity* Battle = nullptr;
  // The stored choice counted from 0.
  int characterNo = 0;
  bool createEnemy = true;

  static void DescribeFields(engine::Fields<SpawnController>& f);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  // The chosen description; the first one when nothing valid was chosen (no
  // choice stored yet, or a number from a longer list of an older version).
  const GameBalance::CharacterDescription* ChosenDescription() const;
  Character* CreatePlayer();
  void CreateEnemies(Character& player);
  void CreateEnemiesBelow(const engine::Transform& folder, const SpawnNPCPreset& preset, Character& player);
  void CreateEnemy(const engine::Transform& marker, const SpawnNPCPreset& preset, Character& player);
  void UpdateCameraBorders() const;
  float LowestBorder() const;

  // The line of the last fall check; none before the first.
  float checkedDeathLine_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
