#pragma once

#include "control/key_binding.h"

namespace game {

// Loads the player's key bindings as the main menu's key binding window does
// when it initialises, for scenes that start without the menu (the Sandbox).
// It shows no rows and does not register as the window.
//   {"type": "KeyBindingLoader"}
class KeyBindingLoader : public KeyBinding {
 protected:
  void OnCreate() override { LoadKeys(); }
};

}  // namespace game
