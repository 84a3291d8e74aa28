#pragma once

#include <bitset>

#include "platform/input/key_code.h"

namespace engine {

// Held, went down and went up for every key. Presses and releases collect
// between frames; NewFrame publishes them, so a key's state is the same for the
// whole of a frame whenever its events arrive. A key pressed and released
// between two frames is down and up in the next frame, and not held.
class KeyStates {
 public:
  void Press(KeyCode key);
  void Release(KeyCode key);
  void NewFrame();

  bool Held(KeyCode key) const { return Valid(key) && frame_.held[Index(key)]; }
  bool WentDown(KeyCode key) const { return Valid(key) && frame_.down[Index(key)]; }
  bool WentUp(KeyCode key) const { return Valid(key) && frame_.up[Index(key)]; }
  bool AnyWentDown() const { return frame_.down.any(); }

 private:
  struct Bits {
    std::bitset<kKeyCodeLimit> held, down, up;
  };
  // None is the code of an unbound action, which never reports anything.
  static bool Valid(KeyCode key) {
    const auto n = static_cast<std::int32_t>(key);
    return n > 0 && static_cast<std::size_t>(n) < kKeyCodeLimit;
  }
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  Bits pending_;
  Bits frame_;
};

}  // namespace engine
