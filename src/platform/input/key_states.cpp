/*
 * Records presses and releases in pending_ and copies them to frame_ once per frame, where the
 * queries read them.
 */
#include "platform/input/key_states.h"

namespace engine {

void KeyStates::Press(KeyCode key) {
  if (!Valid(key) || pending_.held[Index(key)]) return;  // auto-repeat is not a new press
  pending_.held.set(Index(key));
  pending_.down.set(Index(key));
}

void KeyStates::Release(KeyCode key) {
  if (!Valid(key) || !pending_.held[Index(key)]) return;
  pending_.held.reset(Index(key));
  pending_.up.set(Index(key));
}

void KeyStates::NewFrame() {
  frame_ = pending_;
  // held is not reset, as a key stays held until its Release.
  pending_.down.reset();
  pending_.up.reset();
}

}  // namespace engine
