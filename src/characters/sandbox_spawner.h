#pragma once

#include "characters/character_description.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object.h"

namespace engine {
class Transform;
}

namespace game {

// The development scene's stand-in for a level spawner: before its first
// frame it starts a battle, creates one character at the spawn point and
// hands it to the input controller.
//   {"type": "SandboxSpawner", "Description": "resources/Hero1Description.json", "SpawnPoint": "#spawn"}
class SandboxSpawner : public engine::Behaviour {
 public:
  const GameBalance::CharacterDescription* Description = nullptr;
  engine::Ref<engine::Transform> SpawnPoint;

  static void DescribeFields(engine::Fields<SandboxSpawner>& f);

 protected:
  void OnStart() override;
};

}  // namespace game
