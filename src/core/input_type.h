#pragma once

#include <cstdint>

namespace game {

// The human input device; stored in the profile as its number.
enum class InputType : std::int32_t { KeyboardAndMouse = 0, GamePad = 1, TouchScreen = 2 };

// The bindable actions; their member names form profile keys.
enum class ActionKey : std::int32_t {
  MoveToLeft = 0,
  MoveToRight = 1,
  Shot = 2,
  Jump = 3,
  Reload = 4,
  NextGun = 5,
  Interaction = 6,
};

}  // namespace game
