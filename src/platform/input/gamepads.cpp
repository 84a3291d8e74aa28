/*
 * Merges the events of several pads into one set of joystick-button keys in the shared KeyStates
 * and one reading per stick. Each event finds its pad's slot by id, with a new pad taking the
 * first free slot. Button changes reach the keys only when the first pad presses or the last one
 * lets go. The last pad used is remembered, so Remove can tell whether that one left.
 */
#include "platform/input/gamepads.h"

namespace engine {

Gamepads::Pad* Gamepads::Find(std::int32_t id) {
  for (Pad& pad : pads_)
    if (pad.connected && pad.id == id) return &pad;
  return nullptr;
}

Gamepads::Pad* Gamepads::FindOrAdd(std::int32_t id) {
  if (Pad* pad = Find(id)) return pad;
  for (Pad& pad : pads_)
    if (!pad.connected) {
      // The whole slot is overwritten because Remove leaves the old buttons and axes in it.
      pad = Pad{id, true, {}, {}};
      return &pad;
    }
  return nullptr;
}

bool Gamepads::AnyPadHolds(int button) const {
  for (const Pad& pad : pads_)
    if (pad.connected && pad.buttons[static_cast<std::size_t>(button)]) return true;
  return false;
}

void Gamepads::SetButton(std::int32_t id, int button, bool down) {
  if (button < 0 || button >= kJoystickButtonCount) return;
  Pad* pad = FindOrAdd(id);
  if (!pad) return;
  // With button 0 held on pads 1 and 2, letting go on pad 1 sends nothing; letting go on pad 2
  // then sends the Release.
  const bool wasHeld = AnyPadHolds(button);
  pad->buttons[static_cast<std::size_t>(button)] = down;
  if (down) MarkInUse(id);
  const bool isHeld = AnyPadHolds(button);
  if (isHeld && !wasHeld) keys_.Press(JoystickButtonKey(button));
  if (wasHeld && !isHeld) keys_.Release(JoystickButtonKey(button));
}

void Gamepads::SetAxis(std::int32_t id, StickAxis axis, float value) {
  Pad* pad = FindOrAdd(id);
  if (!pad) return;
  pad->axes[static_cast<std::size_t>(axis)] = glm::clamp(value, -1.0f, 1.0f);
  if (value != 0.0f) MarkInUse(id);
}

void Gamepads::MarkInUse(std::int32_t id) {
  inUse_ = id;
  anyInUse_ = true;
}

bool Gamepads::Remove(std::int32_t id) {
  Pad* pad = Find(id);
  if (!pad) return false;
  const auto held = pad->buttons;
  // Cleared before the loop so that AnyPadHolds counts the remaining pads only.
  pad->connected = false;
  for (int button = 0; button < kJoystickButtonCount; ++button)
    if (held[static_cast<std::size_t>(button)] && !AnyPadHolds(button)) keys_.Release(JoystickButtonKey(button));
  const bool wasInUse = anyInUse_ && inUse_ == id;
  if (wasInUse) anyInUse_ = false;
  return wasInUse;
}

glm::vec2 Gamepads::StickValue(Stick stick) const {
  glm::vec2 best{0.0f};
  for (const Pad& pad : pads_) {
    if (!pad.connected) continue;
    const std::size_t x = 2 * static_cast<std::size_t>(stick);  // LeftX, LeftY, RightX, RightY
    const glm::vec2 value{pad.axes[x], pad.axes[x + 1]};
    if (glm::dot(value, value) > glm::dot(best, best)) best = value;
  }
  return best;
}

}  // namespace engine
