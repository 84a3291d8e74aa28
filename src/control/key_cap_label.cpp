/*
 * Turns a key code into the short text of a key cap, choosing by the key's offset from
 * JoystickButton0.
 */
#include "control/key_cap_label.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace game {
namespace {
// In pad order, from JoystickButton0.
constexpr std::array<std::string_view, 10> kPadLabels = {"A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LS", "RS"};
}  // namespace

std::string KeyCapLabel(engine::KeyCode key) {
  const int button = static_cast<int>(key) - static_cast<int>(engine::KeyCode::JoystickButton0);
  const int buttons =
      static_cast<int>(engine::KeyCode::JoystickButton19) - static_cast<int>(engine::KeyCode::JoystickButton0) + 1;
  // Offsets outside the joystick range fall back to the key's name; past the ten table labels the
  // offset itself is printed, so 12 gives "#12".
  if (button < 0 || button >= buttons) return std::string(engine::KeyCodeName(key));
  if (button < static_cast<int>(kPadLabels.size())) return std::string(kPadLabels[static_cast<std::size_t>(button)]);
  return fmt::format("#{}", button);
}

}  // namespace game
