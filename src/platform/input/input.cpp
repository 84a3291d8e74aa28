/*
 * Gathers device and script events as pending state and publishes it once per frame, with keys,
 * pads, touches and axes each kept by their own class.
 */
#include "platform/input/input.h"

#include "platform/input/scripted_input.h"

namespace engine {

Input::Input(const std::vector<InputAxisSettings>& axes) : axes_(axes) {}

Input::~Input() = default;

void Input::MoveMouse(glm::vec2 screenPosition) {
  pendingMouse_ = screenPosition;
  pendingMousePresent_ = true;
}

bool Input::SetAxisValue(std::string_view name, float value) {
  const int index = axes_.Find(name);
  if (index < 0) return false;
  axes_.Override(index, value);
  return true;
}

void Input::SetScript(std::unique_ptr<ScriptedInput> script) { script_ = std::move(script); }

void Input::NewFrame() {
  // Counting up first makes the first frame 1, the lowest number a script may name.
  ++frame_;
  if (script_) script_->Apply(frame_, *this);
  keys_.NewFrame();
  touches_.NewFrame();
  // Needs keys_.NewFrame first, as it reads the published held keys; otherwise axes would lag a
  // frame behind.
  axes_.Update(keys_, pads_);
  mouse_ = pendingMouse_;
  mousePresent_ = pendingMousePresent_;
  padInUseLost_ = pendingPadInUseLost_;
  pendingPadInUseLost_ = false;
  windowFocusLost_ = pendingWindowFocusLost_;
  pendingWindowFocusLost_ = false;
}

}  // namespace engine
