#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/input/key_code.h"
#include "platform/input/key_states.h"

namespace engine {

enum class Stick { Left, Right };
// Axes of the two sticks, as named in project.json ("LeftX" ...).
enum class StickAxis { LeftX, LeftY, RightX, RightY };  // x then y of each Stick

// The connected pads, keyed by the back end's instance id. Buttons of every pad
// are the one set of joystick-button keys: a key is held while any pad holds it.
// A pad that goes away releases what it held, so no key stays stuck down.
class Gamepads {
 public:
  static constexpr std::size_t kMaxPads = 8;

  explicit Gamepads(KeyStates& keys) : keys_(keys) {}

  // `button` in pad order (JoystickButton0 + button). A pad is known from its
  // first event on; events beyond kMaxPads pads are dropped.
  void SetButton(std::int32_t pad, int button, bool down);
  // Deflection -1..1, with y up.
  void SetAxis(std::int32_t pad, StickAxis axis, float value);
  // True when the pad was the one in use: the last to press a button or push a stick.
  bool Remove(std::int32_t pad);

  // The stick of the pad that pushes it furthest, so a second idle pad does not
  // cancel the one being played.
  glm::vec2 StickValue(Stick stick) const;

 private:
  struct Pad {
    std::int32_t id = 0;
    bool connected = false;
    std::bitset<kJoystickButtonCount> buttons;
    std::array<float, 4> axes{};
  };

  Pad* Find(std::int32_t id);
  Pad* FindOrAdd(std::int32_t id);
  bool AnyPadHolds(int button) const;
  void MarkInUse(std::int32_t id);

  KeyStates& keys_;
  std::array<Pad, kMaxPads> pads_{};
  std::int32_t inUse_ = 0;
  bool anyInUse_ = false;
};

}  // namespace engine
