#pragma once

#include <vector>

#include "characters/character_description.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Transform;
}

namespace game {

class BattleEntity;

// The development scene's stand-in for a level spawner: before its first
// frame it starts a battle, creates one character at the spawn point and
// hands it to the input controller, and puts a target to shoot at each target
// point: a character nobody steers.
//   {"type": "SandboxSpawner", "Description": "resources/Hero1Description.json", "SpawnPoint": "#spawn",
//    "TargetDescription": "resources/TargetDescription.json", "TargetPoints": ["#target1", "#target2"]}
class SandboxSpawner : public engine::Behaviour {
 public:
  const GameBalance::CharacterDescription* Description = nullptr;
  engine::Ref<engine::Transform> SpawnPoint;
  const GameBalance::CharacterDescription* TargetDescription = nullptr;
  std::vector<engine::Ref<engine::Transform>> TargetPoints;

  static void DescribeFields(engine::Fields<SandboxSpawner>& f);

 protected:
  void OnStart() override;

 private:
  void CreateTargets(BattleEntity& battle) const;
};

}  // namespace game
