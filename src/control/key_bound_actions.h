#pragma once

#include "control/key_binding.h"

namespace game {

// The six actions of a provider whose buttons are bound keys: each is the
// state of its key in the selected map, read when asked. Shot holds in the
// frame the key goes down, ShotPressed while it is held.
template <class Base>
class KeyBoundActions : public Base {
 public:
  bool Jump() const override { return KeyBinding::GetKeyDown(ActionKey::Jump); }
  bool Shot() const override { return KeyBinding::GetKeyDown(ActionKey::Shot); }
  bool ShotPressed() const override { return KeyBinding::GetKey(ActionKey::Shot); }
  bool Reload() const override { return KeyBinding::GetKeyDown(ActionKey::Reload); }
  bool NextGun() const override { return KeyBinding::GetKeyDown(ActionKey::NextGun); }
  bool Interaction() const override { return KeyBinding::GetKeyDown(ActionKey::Interaction); }
};

}  // namespace game
