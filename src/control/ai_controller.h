#pragma once

#include <glm/glm.hpp>

#include "characters/input_base_class.h"
#include "control/ai_config.h"
#include "platform/fields.h"

namespace game {

class Character;

// The computer's provider for an enemy: it patrols, looks for its opponent at
// a fixed tick, shoots on sight and pursues.
class AIController : public InputBaseClass {
 public:
  // Attaches itself to `controlledCharacter`; `config` is shared by the
  // spawn group and must outlive this provider.
  void Init(Character* controlledCharacter, Character* enemyCharacter, const AIConfig* config);
  // A hit alarms the AI and turns it towards the opponent.
  void SetAlarmed(glm::vec2 aimPos = {0.0f, 0.0f}, bool alarmed = true);

  InputController* Controller() const override { return nullptr; }
  glm::vec2 MoveAxis() const override { return {0.0f, 0.0f}; }
  glm::vec2 AimPos() const override { return {0.0f, 0.0f}; }
  bool Jump() const override { return false; }
  bool Shot() const override { return false; }
  bool ShotPressed() const override { return false; }
  bool Reload() const override { return false; }
  bool NextGun() const override { return false; }
  bool Interaction() const override { return false; }
  bool EnabledControl() const override { return false; }

  static void DescribeFields(engine::Fields<AIController>& f);

 protected:
  void SetController(InputController*) override {}
  void SetEnabledControl(bool) override {}
};

}  // namespace game
