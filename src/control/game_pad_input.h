#pragma once

#include <glm/glm.hpp>

#include "control/auto_aim_input.h"
#include "control/key_bound_actions.h"

namespace game {

// Steering with a gamepad: the left stick moves, the right stick aims around
// the character, and with the right stick at rest the provider aims at the
// auto-aim target or straight ahead. The buttons are the gamepad bindings.
// Reads the axes "Horizontal", "Vertical", "SecondHorizontal" and "SecondVertical".
//   {"type": "GamePadInput", "CustomUpdateTickTime": 0.5, "MultiplierToCharacterDistance": 0.7,
//    "AutoAimHeightOfset": 5}
class GamePadInput : public KeyBoundActions<AutoAimInput> {
 public:
  glm::vec2 MoveAxis() const override { return moveAxis_; }

  // Stands still while the game is paused and until a level has spawned the
  // player's character.
  void UpdateInput() override;

 protected:
  // A squared distance of 100: props up to 10 units away, characters up to about 12.
  float StartingBest() const override { return 100.0f; }

 private:
  glm::vec2 moveAxis_{0.0f};
};

}  // namespace game
